// The signs of the town roads: the town's exit gantry, the big gas sign and the one painted on the
// road before a fuel station, the cap billboards out of town, and the dirt-road gantry that stands
// over the centre line where a dirt section begins.
#include "content/road/roadside/models.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "road/PlaneID.h"
#include "road/life/ChangeAIVisual.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {
// The road shows these signs turned by (-90, yaw, 180): the model stands in a child that undoes
// that turn, upright and facing the car.
GameObject* Upright(GameObject& root) {
  GameObject* upright = GameObject::Create("Upright", &root.transform());
  upright->transform().SetLocalRotation(glm::inverse(engine::Euler(-90, 0, 180)));
  return upright;
}

// A gantry over the road: two posts outside the road and a board between them, `label` on it.
void Gantry(const Kit& kit, GameObject& root, const Color& board, const std::string& label, bool crossed) {
  const Palette& p = kit.pal;
  Shapes s;
  for (float x : {-7.5f, 7.5f}) {
    s.Block(x, 0, 0, Vec3(0.5f, 7, 0.5f), p.metal);
    s.Block(x, 0, 0, Vec3(1.2f, 0.6f, 1.2f), p.rock);
  }
  s.Box(Vec3(0, 6.6f, 0), Vec3(12, 2.0f, 0.35f), board);
  s.Box(Vec3(0, 6.6f, 0), Vec3(12.4f, 2.3f, 0.2f), p.trim);
  if (crossed) {
    // The town's name struck through: the town ends here.
    s.Place(Vec3(0, 6.6f, -0.22f), Vec3(0, 0, 9));
    s.Box(Vec3(0), Vec3(11.6f, 0.22f, 0.06f), Color(0.85f, 0.1f, 0.1f, 1));
    s.ResetPlace();
  }
  kit.Draw(root, s, crossed ? "town exit sign" : "dirt road sign");
  kit.Label(root, "Text", label, Vec3(0, 6.6f, -0.3f), 1.0f, p.signText);
}
}  // namespace

void BuildTownSignEnd(const Kit& kit, GameObject& root) {
  Gantry(kit, root, kit.pal.signBoard, "GOODBYE", true);
}

void BuildDirtRoadSign(const Kit& kit, GameObject& root) {
  root.AddComponent<PlaneID>();
  Gantry(kit, root, Color(0.92f, 0.72f, 0.15f, 1), "DIRT ROAD  70", false);
  // Traffic passing under it takes on the dusty look of the dirt road, as at the speed signs.
  GameObject* paint = kit.Trigger(root, "TrafficLook", Vec3(0, 1, 0), Vec3(16, 2, 1));
  paint->AddComponent<ChangeAIVisual>()->nextColor = 1.0f;
}

void BuildGasSign(const Kit& kit, GameObject& root) {
  root.AddComponent<PlaneID>();
  GameObject* up = Upright(root);
  const Palette& p = kit.pal;
  // A tall pole at the road's edge, its board over the verge.
  Shapes s;
  s.Block(0, 0, 0, Vec3(0.3f, 6, 0.3f), p.metal);
  s.Box(Vec3(0, 6.4f, 0), Vec3(3.2f, 2.2f, 0.3f), Color(0.98f, 0.85f, 0.15f, 1));
  s.Box(Vec3(0, 6.4f, 0), Vec3(3.5f, 2.5f, 0.2f), p.trim);
  // A fuel pump on the board.
  s.Box(Vec3(-0.9f, 6.4f, -0.2f), Vec3(0.7f, 1.2f, 0.1f), Color(0.15f, 0.15f, 0.18f, 1));
  kit.Draw(*up, s, "gas sign");
  kit.Label(*up, "Text", "FUEL", Vec3(0.5f, 6.7f, -0.25f), 0.8f, Color(0.1f, 0.1f, 0.1f, 1));
  kit.Label(*up, "Distance", "500 m", Vec3(0.5f, 5.8f, -0.25f), 0.5f, Color(0.1f, 0.1f, 0.1f, 1));
}

void BuildGasSignRoad(const Kit& kit, GameObject& root) {
  (void)kit;
  GameObject* up = Upright(root);
  // Painted on the asphalt of the lane the station is on: a yellow pump and an arrow after it.
  Shapes s;
  const Color paint(0.98f, 0.85f, 0.15f, 1);
  s.Box(Vec3(0, 0.02f, 0), Vec3(0.9f, 0.02f, 1.3f), paint);
  s.Box(Vec3(0, 0.03f, 0.1f), Vec3(0.5f, 0.02f, 0.5f), Color(0.1f, 0.1f, 0.1f, 1));
  s.Box(Vec3(0, 0.02f, 1.6f), Vec3(0.25f, 0.02f, 1.2f), paint);
  s.Place(Vec3(0, 0.02f, 2.3f), Vec3(0, 0, 0));
  s.Cone(Vec3(0), 0.5f, 0.02f, 3, paint);
  s.ResetPlace();
  up->AddComponent<engine::MeshRenderer>(s.Build("gas sign on road"), RoadsideMaterial());
}

void BuildCapBillboard(const Kit& kit, GameObject& root, int variant) {
  static const char* kTexts[] = {"CAPS AHEAD", "COLLECT 5", "SUPER CAP!"};
  static const Color kBoards[] = {{0.2f, 0.45f, 0.85f, 1}, {0.85f, 0.25f, 0.25f, 1}, {0.2f, 0.65f, 0.35f, 1}};
  const int v = ((variant % 3) + 3) % 3;
  GameObject* up = Upright(root);
  const Palette& p = kit.pal;
  // Built for the right-hand side (the board reaches away from the road, +x); the road mirrors it
  // for the left.
  Shapes s;
  for (float x : {0.6f, 4.6f}) s.Block(x, 0, 0.2f, Vec3(0.25f, 3.2f, 0.25f), p.wood);
  s.Box(Vec3(2.6f, 4.2f, 0), Vec3(5.6f, 2.6f, 0.25f), kBoards[v]);
  s.Box(Vec3(2.6f, 4.2f, 0.05f), Vec3(5.9f, 2.9f, 0.2f), p.trim);
  kit.Draw(*up, s, "cap billboard");
  GameObject* cap = GameObject::Create("Cap", &up->transform());
  cap->transform().SetLocalPosition(Vec3(0.9f, 4.2f, -0.3f));
  BuildCapModel(kit, *cap, 1.6f, 0);
  kit.Label(*up, "Text", kTexts[v], Vec3(3.2f, 4.2f, -0.2f), 0.6f, Color(1, 1, 1, 1));
}

}  // namespace content::roadside
