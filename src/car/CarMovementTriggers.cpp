// What the car does when it passes through a trigger volume, by the volume's trigger kind: fuel,
// repairs, section markers, caps, junkyard boxes, doughnuts, police posts, near misses, the road's
// edge, and the tutorial's and the achievements' markers.
#include <algorithm>

#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/CarSoundManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "road/PlaneID.h"

namespace {
// Seconds after lastBump during which a jump trigger is ignored.
constexpr float kDebounce = 0.15f;
constexpr float kChaseSpeed = 110;  // shown speed above which passing a police post starts a chase
constexpr int kBeachCar = 10;

// Returns 0 for an object without a PlaneID; callers act only on values above 0.
int PlaneOf(const engine::GameObject& object) {
  const PlaneID* plane = object.GetComponent<PlaneID>();
  return plane ? plane->index : 0;
}

void MarkCollected(engine::GameObject& object) {
  if (auto* animator = object.GetComponent<engine::Animator>()) animator->SetBool("collected", true);
}
}  // namespace

// Looks for the TriggerType on the collider's own object only; a volume without one is ignored
// silently.
void CarMovement::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* object = other.gameObject();
  const TriggerType* kind = object ? object->GetComponent<TriggerType>() : nullptr;
  if (!kind) return;
  HandleTrigger(kind->triggerType, *object, &other);
}

// Progress is added up here, while the town challenge in HandleTrigger calls ReportProgress itself
// with false to raise it to a total. Tutorial runs report nothing.
void CarMovement::Challenge(ChallengeType challenge, float value) {
  if (!isTutorial) CarLinks::Get().ReportProgress(challenge, value, true);
}

void CarMovement::TutorialSeen(int index) {
  CarLinks& links = CarLinks::Get();
  if (links.TutorialExists()) links.TutSeen(index);
}

void CarMovement::CollectPickup(engine::GameObject& pickup, engine::Collider* collider, bool superCap) {
  CarLinks& links = CarLinks::Get();
  // Used for both the coins and the challenge, so a super cap counts as three caps in each.
  const int caps = superCap ? 3 : 1;
  links.AddCoins(caps);
  if (!superCap) links.CapCollected(&pickup);
  links.ShowCollectVFX(&pickup);
  if (const int plane = PlaneOf(pickup); plane > 0) links.RoadDeletePowerupOnPickup(plane, &pickup);
  // The pickup stays active for another second; with its collider off the car cannot collect it
  // again, and the cap magnet's Collected test skips it.
  if (collider) collider->SetEnabled(false);
  MarkCollected(pickup);
  DeactivateDelayed(&pickup, 1);
  Challenge(ChallengeType::Caps, static_cast<float>(caps));
  links.RandomCoin();
}

// Each case returns, so leaving the switch means an unknown kind and ends in the warning. A new
// case that breaks instead would log it too. otherCollider may be null; the cases that use it
// check first.
void CarMovement::HandleTrigger(ETriggerType type, engine::GameObject& other, engine::Collider* otherCollider) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  switch (type) {
    case ETriggerType::None:
    case ETriggerType::BorderChecker:
      return;

    case ETriggerType::Fuel:
      fuel = 100;
      links.GasRefuelled();
      links.DisableMissedChecker(&other);
      links.ShowSubtitle(2, 0.5f);
      // Lets the low-fuel warning in DisplayAndFuelFeed sound again the next time fuel drops below
      // 30.
      fuelAlarm = false;
      links.PickupGas(&other);
      links.ShowCollectVFX(&other);
      if (CarSoundManager::Instance) CarSoundManager::Instance->Refueled();
      links.DisplayRefueled();
      links.AddFuelColl();
      Challenge(ChallengeType::Refuel, 1);
      // The counter steps on every refuel, but the achievement advances only while the result is
      // at most 10.
      if (links.StepAchievementCounter(AchievementCounter::Fuel) <= 10) links.IncrementAch(car_achievements::kRefuel, 1);
      // Difficulties 0, 1 and 2 map to tutorial entries 1, 2 and 3.
      TutorialSeen(std::clamp(currentDiff + 1, 1, 3));
      return;

    case ETriggerType::Service:
      if (hitNR > 0) {
        hitNR = 0;
        links.SetDamageBar(0);
        if (model) model->SetExhaust(0);
      }
      links.GasRefuelled();
      links.ShowSubtitle(3, 0.5f);
      links.ShowCollectVFX(&other);
      links.AddServiceColl();
      Challenge(ChallengeType::Repair, 1);
      // Marked by its animator only when PickupGas returns false.
      if (!links.PickupGas(&other)) MarkCollected(other);
      TutorialSeen(5);
      return;

    case ETriggerType::Coffee: {
      // currentDiff cycles 0, 1, 2, 0, while roadDiff keeps counting and so tells how far the run
      // has come.
      currentDiff = (currentDiff + 1) % 3;
      roadDiff += 1;
      ChangeDiff(currentDiff);
      links.ChangeFog(currentDiff, model);
      const int plane = PlaneOf(other);
      if (otherCollider) otherCollider->SetEnabled(false);
      if (plane > 0) links.RoadDeletePowerupOnPickup(plane, &other);
      links.DisableMissedChecker(&other);
      if (!isTutorial) {
        if (roadDiff == 1) {
          // Reported at roadDiff 1; the towns follow at multiples of three: 0 gives 1, 3 gives 2
          // and 6 gives 3.
          links.ReportProgress(ChallengeType::OutsideCity, 1, true);
        } else if (roadDiff % 3 == 0) {
          // Progress is raised to the number of towns reached.
          links.ReportProgress(ChallengeType::Town, static_cast<float>(roadDiff / 3 + 1), false);
        }
      }
      DeactivateDelayed(&other, 1);
      return;
    }

    case ETriggerType::Coin:
    case ETriggerType::SuperCoin:
      CollectPickup(other, otherCollider, type == ETriggerType::SuperCoin);
      return;

    case ETriggerType::MissedCoffee:
      other.SetActive(false);
      links.ShowSubtitle(12, 0.5f);
      links.FuelAnimationOff();
      return;

    case ETriggerType::Jump:
      if (engine::Time::time() - lastBump > kDebounce) {
        CarJump();
        links.HitVibration(0.5f);
      }
      return;

    case ETriggerType::Junkyard: {
      links.Rocket();
      links.ShowSubtitle(13, 0.5f);
      links.PickupGas(&other);
      links.ShowCollectVFX(&other);
      // Boxes alternate: destruction, then one of the other five, then destruction again.
      int kind = 0;
      // A box after any other kind keeps 0, destruction. A run of boxes may give 0, 4, 0, 1; a
      // learner gets 0, 2, 0, 2.
      if (lastJunkType == 0) {
        kind = engine::Random::R(1, 6);
        if (links.IsLearner()) kind = 2;
      }
      // Stored in the tutorial as well, although the powerup started there is always 0.
      lastJunkType = kind;
      if (isTutorial) {
        StartPowerup(0);
      } else {
        Challenge(ChallengeType::Junkyard, 1);
        if (kind == 2) Challenge(ChallengeType::LearnDrive, 1);
        StartPowerup(kind);
      }
      TutorialSeen(6);
      return;
    }

    case ETriggerType::Doughnut:
      links.GasRefuelled();
      // Each chase uses up one doughnut: PoliceSequence takes it and ends the chase early.
      gotDonut += 1;
      links.AddDonut();
      links.ShowDonut(true);
      links.ShowSubtitle(8, 0.5f);
      links.ShowCollectVFX(&other);
      Challenge(ChallengeType::Donut, 1);
      links.AddDonutColl();
      if (links.StepAchievementCounter(AchievementCounter::Foodie) <= 10)
        links.IncrementAch(car_achievements::kDoughnuts, 1);
      if (!links.PickupGas(&other)) MarkCollected(other);
      TutorialSeen(4);
      return;

    case ETriggerType::Police:
      // bPolice is set by PoliceSequence and cleared when the chase ends or StopPolice runs, so
      // posts passed during a chase neither restart it nor count for a challenge.
      if (bPolice) return;
      if (isPoliceCar) {
        links.HornClose();
      } else if (currentSpeed > kChaseSpeed) {
        Challenge(ChallengeType::BreakLaw, 1);
        links.PoliceShowLights(&other);
        // Started by name because StopPolice stops it by that name.
        StartSequence("Police", PoliceSequence());
      } else {
        Challenge(ChallengeType::TrickPolice, 1);
      }
      return;

    case ETriggerType::Narrow:
      if (!isTutorial) links.TrafficSetLeft();
      links.ShowSubtitle(5, 0.5f);
      return;

    case ETriggerType::ToClose:
      links.ShakeIt(0.35f, 0.05f);
      links.HitVibration(0.25f);
      SoCloseDelayed();
      return;

    case ETriggerType::RoadFall:
      CarFallin();
      return;

    case ETriggerType::FirstTown:
      // A negative roadDiff means the first town has not been reached yet. Once it is 0 or more,
      // passing this marker changes nothing, so the count cannot be set back.
      if (roadDiff < 0) {
        roadDiff = 0;
        links.ChangeFog(currentDiff, model);
      }
      return;

    case ETriggerType::TutorialFail:
      links.BreakTutorial();
      return;

    case ETriggerType::BeachEnter:
      // The flag is set only together with the unlock, so entering the beach in another car leaves
      // it clear.
      if (!didCarEnterBeach && currentCarIndex == kBeachCar) {
        didCarEnterBeach = true;
        links.UnlockAch(car_achievements::kBeach);
      }
      return;

    case ETriggerType::PasoMacho:
      if (!didCarEnterBeach) {
        didCarEnterBeach = true;
        links.UnlockAch(car_achievements::kLandmarkPass);
      }
      return;
  }
  engine::Log::Warning("CarMovement: trigger '", other.name(), "' of unknown kind ", static_cast<int>(type),
                       "; ignored");
}
