// The pickups the car's pools lay on the road: caps, the super cap at the end of a cap run, and
// the section marker with its miss detector.
#include "content/road/roadside/models.h"

#include "car/TriggerType.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/roadside/HiddenCap.h"
#include "road/PlaneID.h"
#include "road/roadside/VisibleCap.h"

namespace content::roadside {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {
void PickupTrigger(GameObject& root, const Vec3& center, const Vec3& size, ETriggerType kind, const Color& effect) {
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(true);
  root.AddComponent<TriggerType>()->triggerType = kind;
  root.AddComponent<PlaneID>();
  root.AddComponent<CollectFX>()->vfx = AddCollectEffect(root, effect);
}
}  // namespace

void BuildCap(const Kit& kit, GameObject& root) {
  BuildCapModel(kit, root, 1, 1);
  PickupTrigger(root, Vec3(0, 1, 0), Vec3(1.4f, 2, 1.4f), ETriggerType::Coin, Color(0.95f, 0.8f, 0.3f, 1));
  root.AddComponent<VisibleCap>();
}

void BuildSuperCap(const Kit& kit, GameObject& root) {
  BuildCapModel(kit, root, 1.8f, 1.2f);
  PickupTrigger(root, Vec3(0, 1.2f, 0), Vec3(2, 2.4f, 2), ETriggerType::SuperCoin, Color(1, 0.9f, 0.4f, 1));
  // Hidden (shrunk to nothing) until the run's caps are taken, then it grows into view.
  auto hidden = std::make_shared<engine::AnimationClip>("super cap hidden", 0.1f);
  hidden->Scale("", {{0, Vec3(0.01f)}});
  auto grow = std::make_shared<engine::AnimationClip>("super cap shows", 0.4f);
  grow->Scale("", {{0, Vec3(0.01f)}, {0.4f, Vec3(1)}}, engine::TweenEase::Smooth);
  AddPrizeAnimator(root, grow, hidden);
  root.AddComponent<HiddenCap>();
}

void BuildSectionMarker(const Kit& kit, GameObject& root) {
  const Palette& p = kit.pal;
  // A big cup of coffee hovering in a lane.
  Shapes s;
  s.Cylinder(Vec3(0, 0.8f, 0), 0.55f, 1.1f, 12, Color(0.97f, 0.96f, 0.93f, 1), 0.7f);
  s.Cylinder(Vec3(0, 1.86f, 0), 0.66f, 0.06f, 12, Color(0.35f, 0.2f, 0.1f, 1));
  s.Box(Vec3(0.8f, 1.35f, 0), Vec3(0.18f, 0.55f, 0.14f), Color(0.97f, 0.96f, 0.93f, 1));
  s.Cylinder(Vec3(0, 0.05f, 0), 1.1f, 0.05f, 16, p.accent);
  kit.Draw(root, s, "section marker");
  PickupTrigger(root, Vec3(0, 1, 0), Vec3(2.2f, 2, 2.2f), ETriggerType::Coffee, Color(0.7f, 0.5f, 0.3f, 1));
  // Beyond the cup, across the road: the car went past without taking it.
  GameObject* checker = kit.Trigger(root, "MissedChecker", Vec3(0, 1, 6), Vec3(24, 2, 1));
  checker->AddComponent<TriggerType>()->triggerType = ETriggerType::MissedCoffee;
  checker->SetActive(false);
  root.AddComponent<CoffeeMissed>()->missedChecker = checker;
}

void BuildSectionMarkerExit(const Kit& kit, GameObject& root) {
  BuildSectionMarker(kit, root);
  // Out of town the road is wide enough for oncoming cars again (met just before the cup).
  GameObject* narrow = kit.Trigger(root, "NarrowTrigger", Vec3(0, 1, -2), Vec3(24, 2, 1));
  narrow->AddComponent<TriggerType>()->triggerType = ETriggerType::Narrow;
}

}  // namespace content::roadside
