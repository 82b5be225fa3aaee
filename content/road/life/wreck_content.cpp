// The rival wrecks: the pooled wreck with its label (score, avatar, an opening animation), and the
// generic wrecked car used when a rival's own model is missing.
#include "car/CollisionType.h"
#include "content/carmodels/car_builder.h"
#include "content/carmodels/car_table.h"
#include "content/road/life/roadlife_parts.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "road/life/CarWreck.h"
#include "road/life/WreckedCar.h"
#include "road/life/WreckedCarPlacer.h"

namespace content::roadlife {
namespace {
using namespace engine;

// Closed: folded flat; opened: springs up to full size and stays.
const std::shared_ptr<const AnimatorController>& LabelController() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>("wreck label");
    c->AddParameter("opened", AnimatorParameterType::Bool, 0);
    auto closed = std::make_shared<AnimationClip>("closed", 0.1f, false);
    closed->Scale("Board", {{0.0f, Vec3(1, 0.05f, 1)}});
    auto opened = std::make_shared<AnimationClip>("opened", 0.35f, false);
    opened->Scale("Board", {{0.0f, Vec3(1, 0.05f, 1)}, {0.25f, Vec3(1, 1.15f, 1)}, {0.35f, Vec3(1)}},
                  TweenEase::Smooth);
    c->AddState("Closed", closed);
    c->AddState("Opened", opened);
    c->AddTransition("Closed", "Opened").When(*c, "opened", ConditionMode::If);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

void BuildWreck(GameObject& root) {
  root.SetName("CarWreck");
  GameObject* label = Child(root, "Label", {0, 1.6f, 0});
  GameObject* board = Child(*label, "Board");
  Shape(*board, "Back", BoxMesh({1.3f, 0.55f, 0.04f}, Color(0.1f, 0.1f, 0.12f, 1), {0, 0, 0.03f}), kLit);
  Shape(*board, "Post", BoxMesh({0.05f, 1.2f, 0.05f}, Color(0.4f, 0.4f, 0.42f, 1), {0, -0.75f, 0.06f}), kLit);
  GameObject* avatar = Shape(*board, "Avatar", MakeQuadMesh(0.42f, 0.42f), kLabel, {-0.38f, 0, -0.01f}, {-90, 0, 0});
  GameObject* score = Child(*board, "Score", {0.2f, 0, -0.02f});
  auto* text = score->AddComponent<ui::WorldText>();
  text->SetSize(0.28f);
  text->SetColor(Color(1, 0.85f, 0.2f, 1));
  text->SetBold(true);
  label->AddComponent<Animator>(LabelController());
  label->SetActive(false);

  auto* wreck = root.AddComponent<CarWreck>();
  wreck->canvasObject = label;
  wreck->enemyScore = text;
  wreck->enemyAvatar = avatar->GetComponent<MeshRenderer>();
}

// A flattened, dented hatchback; the paint takes the rival's colour.
void BuildGenericWreck(GameObject& root) {
  root.SetName("Golf");
  root.SetTag("wreck");
  GameObject* body = Child(root, "Body", {0, 0, 0}, {0, 0, 4});
  MeshBuilder paint;
  paint.Box({0, 0.35f, 0}, {0.9f, 0.32f, 1.7f});
  paint.Box({0, 0.62f, -0.2f}, {0.8f, 0.24f, 0.9f});
  paint.Wedge({0, 0.55f, 0.55f}, {0.86f, 0.12f, 0.4f});
  body->AddComponent<MeshRenderer>(paint.Build("wreck paint"), M(kTrafficPaint));
  MeshBuilder trim;
  const Color dark(0.1f, 0.1f, 0.1f, 1), rust(0.45f, 0.25f, 0.12f, 1);
  trim.Box({0, 0.62f, 0.26f}, {0.7f, 0.18f, 0.02f}, Color(0.25f, 0.3f, 0.3f, 1));
  trim.Box({0.3f, 0.52f, 0.6f}, {0.25f, 0.05f, 0.3f}, rust);
  trim.Box({0, 0.18f, 0.87f}, {0.9f, 0.1f, 0.05f}, dark);
  Shape(*body, "Trim", trim.Build("wreck trim"), kLit);
  auto wheel = WheelMesh(0.19f, 0.13f, dark);
  Shape(root, "WheelFL", wheel, kLit, {-0.43f, 0.19f, 0.5f}, {0, 20, 0});
  Shape(root, "WheelFR", wheel, kLit, {0.43f, 0.12f, 0.5f}, {0, 0, 25});
  Shape(root, "WheelBL", wheel, kLit, {-0.43f, 0.19f, -0.55f});
  auto* kind = root.AddComponent<CollisionType>();
  kind->collisionType = ECollisionType::Destructible;
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize({0.9f, 0.75f, 1.75f});
  box->SetCenter({0, 0.4f, 0});
  auto* car = root.AddComponent<WreckedCar>();
  car->carRenderers.push_back(body->GetComponent<MeshRenderer>());
}

}  // namespace

void RegisterWrecks() {
  AssetRegistry::RegisterTemplate(kWreckPath, BuildWreck);
  AssetRegistry::RegisterTemplate(kWreckModelPath, BuildGenericWreck);
  // Every car of the catalogue has its own wreck, built from its own shape the first time a rival
  // drove it; the generic one stays the fallback for an id the catalogue does not know. The
  // catalogue's first car is the fallback's namesake and takes its path over.
  for (const cars::CarRow& row : cars::CarRows()) {
    AssetRegistry::RegisterTemplate(std::string(kEnemyCarsRoot) + std::string(row.assetName), [&row](GameObject& root) {
      cars::BuildWreckedCarModel(root, row, M(kTrafficPaint));
    });
  }
}

void AttachWreckPlacer(GameObject& road) {
  auto* placer = road.GetComponent<WreckedCarPlacer>();
  if (!placer) placer = road.AddComponent<WreckedCarPlacer>();
  placer->wreckedCarPrefab = AssetRegistry::Template(kWreckPath);
}

}  // namespace content::roadlife
