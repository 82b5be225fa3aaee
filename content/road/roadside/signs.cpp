// Signs: the welcome gantry over a town's entrance, the speed signs at a section change, and the
// arrows painted on the road before a stop.
#include "content/road/roadside/models.h"

#include <string>

#include "car/TriggerType.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "road/PlaneID.h"
#include "road/life/ChangeAIVisual.h"
#include "road/roadside/WelcomeSign.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

void BuildTownSign(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  // The sign stands on the road's centre line: a gantry the car drives under.
  Shapes s;
  for (float x : {-7.5f, 7.5f}) {
    s.Block(x, 0, 0, Vec3(0.5f, 7, 0.5f), p.metal);
    s.Block(x, 0, 0, Vec3(1.2f, 0.6f, 1.2f), p.rock);
  }
  s.Box(Vec3(0, 6.6f, 0), Vec3(12, 2.0f, 0.35f), p.signBoard);
  s.Box(Vec3(0, 6.6f, 0), Vec3(12.4f, 2.3f, 0.2f), p.trim);
  s.Box(Vec3(0, 7.9f, 0), Vec3(3, 0.5f, 0.3f), p.accent);
  kit.Draw(root, s, "town sign");
  // Driving under the first sign of a run starts the count of sections.
  GameObject* entry = kit.Trigger(root, "FirstTownTrigger", Vec3(0, 1, 0), Vec3(15, 2, 1));
  entry->AddComponent<TriggerType>()->triggerType = ETriggerType::FirstTown;
  auto* sign = root.AddComponent<WelcomeSign>();
  // One label: text in the world shows through the board, so a second one on the back would be
  // read mirrored over the first.
  sign->townText = kit.Label(root, "Text", "", Vec3(0, 6.6f, -0.25f), 1.1f, p.signText);
  for (std::string_view n : kit.loc.townNames) sign->townNames.emplace_back(n);
  for (std::string_view w : kit.loc.firstWords) sign->townFirstWord.emplace_back(w);
  for (std::string_view w : kit.loc.secondWords) sign->townSecondWord.emplace_back(w);
}

void BuildSpeedSign(const Kit& kit, GameObject& root, int kind) {
  static const char* kLimits[] = {"50", "90", "70"};  // town, country road, dirt road
  root.AddComponent<PlaneID>();
  // The road turns its speed signs by (-90, yaw, 180) as it places them: the model stands inside
  // a child that undoes that turn, so it is upright and faces the car.
  GameObject* upright = GameObject::Create("Sign", &root.transform());
  upright->transform().SetLocalRotation(glm::inverse(engine::Euler(-90, 0, 180)));
  Shapes s;
  s.Block(0, 0, 0, Vec3(0.14f, 2.4f, 0.14f), kit.pal.metal);
  s.Place(Vec3(0, 2.8f, 0), Vec3(90, 0, 0));
  s.Cylinder(Vec3(0, -0.05f, 0), 0.62f, 0.08f, 16, Color(0.85f, 0.12f, 0.12f, 1));
  s.Cylinder(Vec3(0, -0.1f, 0), 0.48f, 0.08f, 16, Color(0.97f, 0.97f, 0.97f, 1));
  s.ResetPlace();
  kit.Draw(*upright, s, "speed sign");
  kit.Label(*upright, "Limit", kLimits[kind % 3], Vec3(0, 2.8f, -0.12f), 0.45f, Color(0.05f, 0.05f, 0.05f, 1));
  // Traffic passing the sign takes on the look of the section it begins: dusty on a dirt road,
  // clean again in a town or on a country road. Wide enough to reach across the road from either
  // verge.
  GameObject* paint = kit.Trigger(*upright, "TrafficLook", Vec3(0, 1, 0), Vec3(16, 2, 1));
  paint->AddComponent<ChangeAIVisual>()->nextColor = kind % 3 == 2 ? 1.0f : 0.0f;
}

void BuildArrow(GameObject& root, int kind) {
  static const Color kColours[] = {
      {0.98f, 0.85f, 0.15f, 1},  // fuel
      {0.25f, 0.55f, 0.95f, 1},  // service
      {0.95f, 0.5f, 0.72f, 1},   // doughnut
      {0.75f, 0.45f, 0.25f, 1},  // junkyard
  };
  const Color c = kColours[kind % 4];
  // Painted on the asphalt, pointing back along -z: the road turns it towards the stop.
  Shapes s;
  s.Box(Vec3(0, 0.04f, 0.6f), Vec3(0.5f, 0.02f, 2.2f), c);
  s.Place(Vec3(0, 0.03f, -0.5f), Vec3(0, 90, 0));
  s.Cone(Vec3(0), 0.9f, 0.025f, 3, c);
  s.ResetPlace();
  root.AddComponent<engine::MeshRenderer>(s.Build("stop arrow"), RoadsideMaterial());
}

}  // namespace content::roadside
