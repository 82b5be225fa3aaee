// The six timed powerups of the junkyard's boxes. Each is a named sequence: it applies its effect,
// shows its icon and car sign, blinks its icon before it ends and then undoes its effect. Stopping
// it by name skips the end, so whoever stops one (the end of a run, a revive, a run reset) clears
// what it left on.
#include "car/CarMotion.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/PowerupManager.h"
#include "catalogue/CarSetup.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "road/PlaneID.h"

namespace {
// The values index kPowerupNames and kDurations and are passed as bare numbers by HandleTrigger,
// so their order must not change on its own.
enum Kind { kDestruction = 0, kMoreCaps = 1, kGoSlower = 2, kMoreDistance = 3, kNoTraffic = 4, kCapMagnet = 5 };

// Seconds before the icon starts blinking.
constexpr float kDurations[] = {17, 17, 24, 17, 17};
// Eight steps of 0.25 s add 2 s to each duration: destruction lasts 19 s in all and the slower car
// 26 s.
constexpr int kBlinks = 8;
constexpr float kBlinkStep = 0.25f;

// 76 ticks of 0.25 s make 19 s; the icon blinks from tick 69, about 17.25 s in.
constexpr int kMagnetTicks = 76;
constexpr int kMagnetBlinkFrom = 69;
constexpr float kMagnetTick = 0.25f;
constexpr float kMagnetReach = 15;
constexpr float kSlowerCar = 0.7f;

// Either sign is enough. MagnetTick sets both where the components exist, which keeps a cap from
// being taken again in the second before it is deactivated.
bool Collected(const engine::GameObject& pickup) {
  const auto* animator = pickup.GetComponent<engine::Animator>();
  if (animator && animator->GetBool("collected")) return true;
  const auto* collider = pickup.GetComponent<engine::Collider>();
  return collider && !collider->enabled();
}
}  // namespace

void CarMovement::StartPowerup(int kind) {
  if (kind < 0 || kind >= kPowerupCount) {
    engine::Log::Warning("CarMovement: no powerup of kind ", kind);
    return;
  }
  const std::string_view name = kPowerupNames[kind];
  // A second run of the same kind replaces the first, so the first's end cannot undo the second.
  StopSequence(name);
  // The magnet must not go through TimedPowerupSequence, because kDurations has no entry for it.
  StartSequence(name, kind == kCapMagnet ? CapMagnetSequence() : TimedPowerupSequence(kind));
}

void CarMovement::StopPowerups() {
  for (std::string_view name : kPowerupNames) StopSequence(name);
}

void CarMovement::PowerupBegin(int kind) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  switch (kind) {
    case kDestruction:
      carDestroy = true;
      links.JunkyardColor(true);
      links.JunkMaterial(model);
      if (model) model->ShowShield(true, true);
      break;
    case kMoreCaps:
      links.RoadSetMoreCoins(true);
      break;
    case kGoSlower:
      powerMultiplier = kSlowerCar;
      if (model) model->ShowLesson(true, true);
      break;
    case kMoreDistance:
      // Computed from the setup rather than doubled in place, so restarting the powerup while it
      // runs cannot double it twice. With a multiplier of 1.5 and coolMulti 0.5 it is 4, and
      // PowerupEnd brings it back to 2.
      carMultiplier = ((currentCarSetup ? currentCarSetup->multiplier : 0.0f) + coolMulti) * 2;
      break;
    case kNoTraffic:
      links.TrafficSetNoTraffic(true);
      break;
    default:
      break;
  }
  links.ShowShield(true, kind);
}

// Must undo whatever PowerupBegin does for the same kind; a new effect needs its line in both.
void CarMovement::PowerupEnd(int kind) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  switch (kind) {
    case kDestruction:
      links.JunkyardColor(false);
      links.ResetMaterial(model, true);
      if (model) model->ShowShield(false, true);
      carDestroy = false;
      break;
    case kMoreCaps:
      links.RoadSetMoreCoins(false);
      break;
    case kGoSlower:
      powerMultiplier = 1;
      if (model) model->ShowLesson(false, true);
      break;
    case kMoreDistance:
      carMultiplier = (currentCarSetup ? currentCarSetup->multiplier : 0.0f) + coolMulti;
      break;
    case kNoTraffic:
      links.TrafficSetNoTraffic(false);
      break;
    default:
      break;
  }
  links.ShowShield(false, kind);
  links.GameOverSound();
}

engine::Sequence CarMovement::TimedPowerupSequence(int kind) {
  PowerupBegin(kind);
  co_await engine::WaitSeconds(kDurations[kind]);
  for (int i = 0; i < kBlinks; ++i) {
    // Even steps show the icon and odd ones hide it, so the last step, 7, leaves it hidden for
    // PowerupEnd.
    CarLinks::Get().ShowShield(i % 2 == 0, kind);
    if (kind == kDestruction) CarLinks::Get().ToggleShield(carObject.Get());
    co_await engine::WaitSeconds(kBlinkStep);
  }
  PowerupEnd(kind);
}

engine::Sequence CarMovement::CapMagnetSequence() {
  if (CarObject* model = carObject.Get()) model->ShowMagnet(true, true);
  CarLinks::Get().ShowShield(true, kCapMagnet);
  for (int i = 0; i < kMagnetTicks; ++i) {
    MagnetTick(i);
    co_await engine::WaitSeconds(kMagnetTick);
  }
  if (CarObject* model = carObject.Get()) model->ShowMagnet(false, true);
  CarLinks::Get().ShowShield(false, kCapMagnet);
  CarLinks::Get().GameOverSound();
}

// Takes every uncollected cap within reach, not just the nearest; the nearest one only decides
// where the sign points.
void CarMovement::MagnetTick(int tick) {
  CarLinks& links = CarLinks::Get();
  PowerupManager* pools = PowerupManager::Instance;
  // The returned count splits the list: entries below it are caps worth 1 coin, the rest super
  // caps worth 3.
  const int caps = pools ? pools->GetCloseCoins(magnetCandidates_) : 0;
  // Without the pools the list would still hold the pointers of an earlier tick, and the loop
  // below would walk them.
  if (!pools) magnetCandidates_.clear();

  const engine::Vec3 car = carmotion::BodyPosition(*this);
  float best = kMagnetReach;
  engine::Vec3 nearest{0};
  bool took = false;
  for (size_t i = 0; i < magnetCandidates_.size(); ++i) {
    engine::GameObject* pickup = magnetCandidates_[i];
    const engine::Vec3 at = pickup->transform().position();
    const float d = engine::Distance(at, car);
    // Taken caps and super caps not yet revealed are left alone.
    if (!(d < kMagnetReach) || Collected(*pickup)) continue;
    const bool isCap = static_cast<int>(i) < caps;
    const PlaneID* plane = pickup->GetComponent<PlaneID>();
    const int index = plane ? plane->index : 0;
    if (isCap) {
      links.AddCoins(1);
      links.CapCollected(pickup);
    } else {
      links.AddCoins(3);
    }
    Challenge(ChallengeType::Caps, 1);
    links.ShowCollectVFX(pickup);
    // An index of 0 also stands for a pickup without a PlaneID, so only positive ones are removed
    // from the road's records.
    if (index > 0) links.RoadDeletePowerupOnPickup(index, pickup);
    if (auto* collider = pickup->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (auto* animator = pickup->GetComponent<engine::Animator>()) animator->SetBool("collected", true);
    DeactivateDelayed(pickup, 1);
    links.RandomCoin();
    took = true;
    if (d < best) {
      nearest = at;
      best = d;
    }
  }

  // The magnet sign turns towards the nearest cap taken.
  CarObject* model = carObject.Get();
  if (took) {
    if (engine::Transform* magnet = links.MagnetTransform(model)) {
      engine::Vec3 toCap = nearest - magnet->position();
      // Height is dropped so that only the turn around the vertical counts.
      toCap.y = 0;
      // A cap straight above or below the sign leaves no direction to look in, so the sign keeps
      // its last rotation.
      if (engine::SqrMagnitude(toCap) > 1e-12f) {
        const engine::Quat look = engine::LookRotation(toCap, magnet->forward());
        // Taken relative to the car's own heading: a look yaw of 120 with the car at 90 turns the
        // sign by 30.
        const float yaw = engine::EulerAngles(look).y - transform().eulerAngles().y;
        links.SetMagnetRot(model, {0, 0, yaw});
      }
    }
  }
  // Odd ticks hide the icon, so the last one, 75, ends hidden.
  if (tick >= kMagnetBlinkFrom) links.ShowShield(tick % 2 == 0, kCapMagnet);
}
