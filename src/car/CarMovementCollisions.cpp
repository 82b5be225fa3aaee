// What a solid contact means for the car, by the other object's collision kind: break it for caps,
// bounce off and take damage, crash, jump, smash traffic under the destruction powerup, knock over
// cones and tyre stacks. A counted hit is debounced: at most one per 0.15 s of game time, while the
// bounce itself acts on every contact.
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "car/WreckChange.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "road/PlaneID.h"

namespace {
// The stamp it is measured against, lastBump, is shared by the debounced kinds, so a wall touched
// just after a traffic car adds no second hit. A refused contact does not renew the stamp: after a
// hit at 10.00 s, one at 10.10 s is dropped and one at 10.16 s counts.
constexpr float kDebounce = 0.15f;
constexpr float kFarBehind = -0.7f;  // contacts further back than this bounce harder
constexpr int kCrashDamage = 10;     // damage at which a hit ends the run
constexpr int kCoolWreckCar = 92;
const engine::Vec3 kDebrisLift{0, 1, 0};

// The object that says what was hit: the hit collider's own object, else its body's object.
CollisionType* KindOf(const engine::Collision& collision) {
  // The collider's object comes first so that one part of a larger body can carry a kind of its
  // own; the body's object is the fallback, and null makes the caller ignore the contact.
  if (collision.collider)
    if (auto* kind = collision.collider->gameObject()->GetComponent<CollisionType>()) return kind;
  if (collision.gameObject) return collision.gameObject->GetComponent<CollisionType>();
  return nullptr;
}
}  // namespace

void CarMovement::OnCollisionEnter(const engine::Collision& collision) {
  // front() below needs at least one contact; only that first one is used, however many were
  // reported.
  if (collision.contacts.empty()) return;
  CollisionType* kind = KindOf(collision);
  if (!kind) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  // The object carrying the kind is passed on as the one hit, so that is what Break later
  // deactivates, even where the body is a different object.
  HandleCollision(kind->collisionType, *kind->gameObject(), collision.collider, contact.point, contact.normal);
}

void CarMovement::HandleCollision(ECollisionType type, engine::GameObject& other, engine::Collider* otherCollider,
                                  const engine::Vec3& point, const engine::Vec3& normal) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = carObject.Get();
  const float now = static_cast<float>(engine::Time::time());
  const bool zen = links.ZenMode();

  // Contact geometry in the car's own frame.
  const float z = transform().InverseTransformPoint(point).z;
  // The model sets where its nose begins, measured along the car's own forward axis; 0.7 stands in
  // while no model is loaded.
  const bool frontal = z >= (model ? model->frontHit : 0.7f);
  const float bounce = z < kFarBehind ? 0.2f : 0.11f;
  const auto Bounce = [&] { currentVelocity += normal * bounce; };
  const auto HitVFX = [&] { links.CarHitVFX(model, point); };
  // Away from the obstacle, for what flies off.
  const engine::Vec3 away = currentVelocity - 2.0f * engine::Normalized(normal);

  switch (type) {
    case ECollisionType::None:
    case ECollisionType::Moveable:
    case ECollisionType::BorderChecker:
    case ECollisionType::Player:
      return;

    case ECollisionType::Breakable:
      HitVFX();
      Break(other, point, false);
      return;

    case ECollisionType::Coffin:
      HitVFX();
      Break(other, point, false);
      links.AddCoffin(1);
      return;

    case ECollisionType::RoadRobot:
      HitVFX();
      Break(other, point, true);
      Challenge(ChallengeType::DestroyDelivery, 1);
      return;

    case ECollisionType::Solid:
      HitVFX();
      // The destruction powerup does not protect against a solid obstacle straight ahead.
      if (frontal) {
        // CarCrashed returns at once when gameEnded is set, so further contacts after the fatal
        // one cannot end the run again.
        CarCrashed(true);
        return;
      }
      Bounce();
      DamageTail(now);
      return;

    case ECollisionType::BumpStrong:
      Bounce();
      DamageTail(now);
      return;

    case ECollisionType::Jump:
      if (now - lastBump > kDebounce) {
        CarJump();
        // A jump leaves hitNR as it is; the bump only gives its feedback and, without the
        // destruction powerup, shows the present damage again.
        CarBump(carDestroy);
        lastBump = now;
      }
      return;

    case ECollisionType::Bump:
      links.CarBumpSound(0.5f);
      links.HitVibration(0.5f);
      currentVelocity += normal * 0.1f;
      slide *= 0.25f;
      links.ShakeItBaby(1);
      return;

    case ECollisionType::RoadCar:
      HitVFX();
      if (carDestroy) {
        DestroyTrafficCar(other, point);
        return;
      }
      if (!isTutorial) links.StopTrafficCar(&other);
      if (frontal) {
        CarCrashed(true);
        return;
      }
      Bounce();
      slide *= 0.5f;
      if (now - lastBump > kDebounce) {
        // With hitLvl2 at its default of 2, a car at 8 reaches 10 here and crashes even though the
        // contact was not frontal. Zen mode adds nothing, so the hit normally ends as a bump.
        if (!zen) hitNR += hitLvl2;
        if (hitNR >= kCrashDamage) {
          CarCrashed(false);
        } else {
          // The destruction powerup has already returned above, so false is right here and the
          // damage display is updated.
          CarBump(false);
        }
        lastBump = now;
      }
      return;

    case ECollisionType::Destructible:
      HitVFX();
      if (carDestroy || zen) {
        Break(other, point, false);
        return;
      }
      if (frontal) {
        WreckCheck(other);
        CarCrashed(true);
        return;
      }
      Bounce();
      slide *= 0.15f;
      if (now - lastBump > kDebounce) {
        // Zen mode never gets this far, so no test for it is needed. The default step is 1, half
        // that of a traffic car.
        hitNR += hitLvl1;
        if (hitNR < kCrashDamage) {
          CarBump(false);
        } else {
          WreckCheck(other);
          CarCrashed(false);
        }
        lastBump = now;
      }
      return;

    case ECollisionType::PoliceCar:
      HitVFX();
      // Contact with a police car pushes and shakes the car but never touches hitNR, and it is not
      // debounced.
      currentVelocity += normal * 0.05f;
      slide *= 0.2f;
      links.CarBumpSound(0.4f);
      links.HitVibration(0.5f);
      links.ShakeItBaby(1);
      links.ShowSubtitle(4, 0.5f);
      return;

    case ECollisionType::Train:
      HitVFX();
      // A train ends the run wherever it touches the car, with neither the destruction powerup nor
      // zen mode consulted.
      CarCrashed(false);
      Challenge(ChallengeType::CrashTrain, 1);
      return;

    case ECollisionType::RoadCone: {
      engine::Vec3 moveDir = away * 5.0f;
      // Set after the scaling, so the upward part is the same at any speed. With velocity (0, 0,
      // 1) and normal (0, 0, -1), away is (0, 0, 3) and the cone gets (0, 4, 15).
      moveDir.y = 4;
      links.ConeFly(&other, moveDir);
      links.RandomBollard();
      links.HitVibration(0.25f);
      return;
    }

    case ECollisionType::TireStack:
      links.TiresFly(&other, away * 2.0f);
      currentVelocity += normal * 0.1f;
      slide *= 0.25f;
      links.ShakeItBaby(1);
      links.HitVibration(0.25f);
      // One hit per stack.
      if (otherCollider) otherCollider->SetEnabled(false);
      links.RandomBollard();
      return;
  }
  // Every case above returns, so only a value without a case arrives here.
  engine::Log::Warning("CarMovement: contact with '", other.name(), "' of unknown collision kind ",
                       static_cast<int>(type), "; ignored");
}

void CarMovement::Break(engine::GameObject& other, const engine::Vec3& point, bool robot) {
  CarLinks& links = CarLinks::Get();
  other.SetActive(false);
  // Objects of plane 0 are on no recycle list.
  if (const PlaneID* plane = other.GetComponent<PlaneID>(); plane && plane->index > 0)
    links.RoadDeleteRock(plane->index, &other);
  links.CarHit(0.5f);
  links.HitVibration(0.5f);
  links.CrashRock(carObject.Get(), point + kDebrisLift, 2);
  links.AddCoins(5);
  if (robot) links.AddRobots(1);
  links.CoinCollected();
  links.ShakeItBaby(1);
}

// Shared by glancing solid hits and strong bumps. The slide is damped on every contact, before the
// debounce can return; damage and feedback come at most once per interval.
void CarMovement::DamageTail(float now) {
  slide *= 0.5f;
  if (now - lastBump <= kDebounce) return;
  // The destruction powerup and zen mode both keep hitNR unchanged, yet the bump below still
  // plays.
  if (!carDestroy && !CarLinks::Get().ZenMode()) hitNR += hitLvl2;
  if (hitNR >= kCrashDamage) {
    CarCrashed(false);
  } else {
    CarBump(carDestroy);
  }
  lastBump = now;
}

void CarMovement::DestroyTrafficCar(engine::GameObject& other, const engine::Vec3& point) {
  CarLinks& links = CarLinks::Get();
  if (!isTutorial) links.StopTrafficCar(&other);
  other.SetActive(false);
  links.CarHit(0.5f);
  links.HitVibration(0.5f);
  links.CrashRock(carObject.Get(), point + kDebrisLift, 5);
  links.AddCoins(15);
  links.CoinCollected();
  links.ShakeItBaby(1);
  // The tutorial gives the same caps and effects but leaves before the challenge and achievement
  // are counted.
  if (isTutorial) {
    links.TutorialDestroyed(&other);
    return;
  }
  Challenge(ChallengeType::Destroy, 1);
  // The counter is stepped on each kill outside the tutorial, but the achievement is advanced only
  // while the returned count is 10 or less.
  if (links.StepAchievementCounter(AchievementCounter::Destroy) <= 10)
    links.IncrementAch(car_achievements::kDestroyTraffic, 1);
}

void CarMovement::WreckCheck(const engine::GameObject& other) {
  if (!other.CompareTag("wreck")) return;
  CarLinks& links = CarLinks::Get();
  if (currentCarIndex == kCoolWreckCar && links.CurrentTrack() == 0 && StoredCoolFlag(currentCarIndex) == 1)
    links.UnlockAch(car_achievements::kCoolWreck);
  links.ChangeWreck(wreckChange.Get());
}

void CarMovement::CarBump(bool destroyer) {
  CarLinks& links = CarLinks::Get();
  links.CarBumpSound(0.8f);
  links.ShakeItBaby(1);
  links.HitVibration(0.5f);
  links.ShowSubtitle(0, 0.5f);
  // Under the destruction powerup only the feedback above applies; the exhaust and damage bar keep
  // their state.
  if (destroyer) return;
  links.RoadPlaceServiceNow();
  if (CarObject* model = carObject.Get()) model->SetExhaust(hitNR);
  links.SetDamageBar(hitNR);
}
