// The learner park: its little robots, the routes they drive from the gate, and the exit back to
// the menu.
#include <string>

#include "car/CollisionType.h"
#include "content/audio/audio_content.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "road/life/LearnerBackMain.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsManager.h"
#include "road/life/LearnerRobotsRoute.h"

namespace content::roadlife {
namespace {
using namespace engine;

void BuildRobot(GameObject& root) {
  root.SetName("LearnerRobot");
  MeshBuilder mb;
  mb.Box({0, 0.35f, 0}, {0.5f, 0.4f, 0.6f}, Color(0.85f, 0.85f, 0.9f, 1));
  mb.Box({0, 0.7f, 0.05f}, {0.35f, 0.3f, 0.35f}, Color(0.3f, 0.6f, 0.9f, 1));
  mb.Box({-0.09f, 0.74f, 0.23f}, {0.08f, 0.08f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
  mb.Box({0.09f, 0.74f, 0.23f}, {0.08f, 0.08f, 0.02f}, Color(0.1f, 0.1f, 0.1f, 1));
  mb.Cylinder({0, 0.95f, 0.05f}, 0.02f, 0.2f, 4, Color(0.2f, 0.2f, 0.2f, 1));
  root.AddComponent<MeshRenderer>(mb.Build("robot"), M(kLit));
  Shape(root, "Lamp", BoxMesh(Vec3(0.07f), Color(1, 0.2f, 0.1f, 1), {0, 1.07f, 0.05f}), kGlow);
  auto wheel = WheelMesh(0.15f, 0.1f, Color(0.1f, 0.1f, 0.1f, 1));
  for (float x : {-0.28f, 0.28f})
    for (float z : {-0.2f, 0.2f}) Shape(root, "Wheel", wheel, kLit, {x, 0.15f, z});
  root.AddComponent<CollisionType>()->collisionType = ECollisionType::RoadRobot;
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize({0.55f, 1.0f, 0.65f});
  box->SetCenter({0, 0.5f, 0});
  auto* rb = root.AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  auto* robot = root.AddComponent<LearnerRobot>();
  robot->audioSEngine = Sound(root, content::audio::kTrafficEngine, true, true, 0.3f);
  GameObject* hit = Child(root, "Hit");
  robot->audioSHit = Sound(*hit, content::audio::kHit, false, false);
}

// Three loops out from the gate beside the road and back: one across the road ahead of the
// learner and along the far verge, one out along the near verge, and one across and back towards
// the oncoming learner. The gate stands on the right of the road (the road lies towards -x).
void BuildRobots(GameObject& root) {
  root.SetName("LearnerRobots");
  auto* manager = root.AddComponent<LearnerRobotsManager>();
  const Vec3 loops[3][5] = {
      {{-3, 0, 8}, {-18, 0, 16}, {-20, 0, 34}, {-6, 0, 40}, {-1, 0, 2}},
      {{3, 0, 10}, {5, 0, 36}, {14, 0, 44}, {12, 0, 12}, {2, 0, 1}},
      {{-6, 0, 4}, {-16, 0, -10}, {-17, 0, -30}, {-4, 0, -22}, {-1, 0, -1}},
  };
  for (int r = 0; r < 3; ++r) {
    GameObject* routeObject = Child(root, "Route" + std::to_string(r));
    for (int w = 0; w < 5; ++w) Child(*routeObject, "Waypoint" + std::to_string(w), loops[r][w]);
    manager->routes.push_back(routeObject->AddComponent<LearnerRobotsRoute>());
  }
  for (int i = 0; i < 4; ++i) {
    GameObject* robot = World::Get().Instantiate(AssetRegistry::Template(kLearnerRobotPath), &root.transform());
    robot->SetName("Robot" + std::to_string(i));
    manager->robots.push_back(robot->GetComponent<LearnerRobot>());
  }
  // The gate they leave from.
  Shape(root, "Gate", BoxMesh({3, 0.1f, 0.4f}, Color(0.9f, 0.75f, 0.1f, 1), {0, 2.2f, 0}), kLit);
}

void BuildExit(GameObject& root) {
  root.SetName("LearnerExit");
  MeshBuilder arch;
  arch.Box({-3, 1.5f, 0}, {0.3f, 3, 0.3f}, Color(0.8f, 0.8f, 0.8f, 1));
  arch.Box({3, 1.5f, 0}, {0.3f, 3, 0.3f}, Color(0.8f, 0.8f, 0.8f, 1));
  arch.Box({0, 3.1f, 0}, {6.3f, 0.4f, 0.3f}, Color(0.15f, 0.55f, 0.2f, 1));
  root.AddComponent<MeshRenderer>(arch.Build("exit arch"), M(kLit));
  auto* trigger = root.AddComponent<BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({5.5f, 3, 1});
  trigger->SetCenter({0, 1.5f, 0});
  root.AddComponent<LearnerBackMain>();
}

}  // namespace

void RegisterLearnerPark() {
  AssetRegistry::RegisterTemplate(kLearnerRobotPath, BuildRobot);
  AssetRegistry::RegisterTemplate(kLearnerRobotsPath, BuildRobots);
  AssetRegistry::RegisterTemplate(kLearnerExitPath, BuildExit);
}

}  // namespace content::roadlife
