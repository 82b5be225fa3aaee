/*
 * Moves one traffic car from plane marker to plane marker. SetCar chooses side, speed and heading
 * and switches the object on; FixedUpdate then steps it forward, turns it towards the next lane
 * point and advances currentPlane, until the markers run out and it switches itself off. OnDisable
 * clears carSet, which frees the car for another release. LookAhead runs before the move in each
 * step and can slow the car or halt it through StopCar.
 */
#include "road/life/CarAI.h"

#include "car/CollisionType.h"
#include "catalogue/ScoresManager.h"
#include "car/CarMovement.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "road/life/CarAIVisual.h"
#include "road/LaneFollower.h"
#include "road/life/RoadLifeLinks.h"
#include "road/RoadManager.h"

using engine::Vec3;

namespace {
constexpr const char* kBreakState = "AICarBreak";
const int kSpeedHash = engine::Animator::StringToHash("speed");
const int kBrokenHash = engine::Animator::StringToHash("broken");
}  // namespace

RoadManager* CarAI::Road() const { return road ? road : RoadManager::Instance; }

bool CarAI::LanePoint(int plane, Vec3& out) const {
  const RoadManager* r = Road();
  return r && lane::LanePoint(*r, plane, offset, direction, sideSign, out);
}

// Oncoming cars are drawn from a narrower band than cars going the player's way; sideOffset shifts
// either band.
float CarAI::DrawOffset() const {
  return (direction > 0 ? engine::Random::U(0.95f, 1.15f) : engine::Random::U(0.98f, 1.03f)) + sideOffset;
}

void CarAI::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
  breakHash = engine::Animator::StringToHash(kBreakState);
  // Traffic starts off the road; a car first woken by its own release stays on.
  if (!carSet) gameObject()->SetActive(false);
}

void CarAI::OnCloned(const engine::CloneMap& map) {
  map.Remap(anim);
  map.Remap(audioSEngine);
  map.Remap(audioSHit);
}

void CarAI::OnEnable() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(true);
}

// Every switch-off passes through here, so a car that ended up stopped comes back free and without
// its broken look.
void CarAI::OnDisable() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
  carSet = false;
  if (engine::Animator* a = anim.Get()) a->SetBool(kBrokenHash, false);
}

// The marker is looked up before any field changes, so a refused release leaves the car's state as
// it was.
bool CarAI::SetCar(int plane, bool isLeft, bool leftTraffic) {
  RoadManager* r = Road();
  engine::Transform* marker = r ? r->PlaneMarker(plane) : nullptr;
  if (!marker) {
    engine::Log::Warning("CarAI '", gameObject()->name(), "': no marker for plane ", plane, "; not released");
    return false;
  }
  // 1.
  direction = isLeft ? -1 : 1;
  moveCar = false;
  // The product with direction picks the side of the road: a car going the player's way in
  // left-hand traffic gets 1 * -1 = -1, the marker's left.
  sideSign = leftTraffic ? -1 : 1;
  currentPlane = plane;
  // Must be set before the object is switched on below: if that first activation runs Awake, a
  // false value would make it switch the car off again.
  carSet = true;
  // 2. One unit sideways before any offset is drawn.
  engine::Transform& t = transform();
  t.SetPosition(marker->position() + marker->right() * static_cast<float>(direction * sideSign));
  // 3.
  offset = DrawOffset();
  // 4.
  if (direction > 0) {
    speed = engine::Random::U(7.0f, 10.0f);
    if (ScoresManager::isZenMode) speed *= 0.7f;
  } else {
    // Oncoming speed grows with the stage: currentDiff 2 gives 4.5 to 5.5 units per second.
    const float diff = CarMovement::Instance ? static_cast<float>(CarMovement::Instance->currentDiff) : 0.0f;
    speed = engine::Random::U(diff + 2.5f, diff + 3.5f);
  }
  // Taken from the release speed only, so later braking leaves the turning rate alone. A speed of
  // 8 gives 2, which with a step of 0.02 seconds closes 4% of the turn.
  rot = speed * 0.25f;
  // 5.
  Vec3 target;
  // When the next plane has no lane point, the marker's own direction serves, reversed for
  // oncoming cars, so the rotation below still has a heading.
  directionOfMovement = LanePoint(currentPlane + direction, target)
                            ? target - t.position()
                            : marker->forward() * static_cast<float>(direction);
  t.SetRotation(engine::LookRotation(directionOfMovement));
  // 6.
  lastChange = 0;
  moveCar = true;
  if (engine::AudioSource* s = audioSHit.Get()) s->SetEnabled(false);
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(true);
  // 7. A car joining a dirt stretch (or one turning to dirt) comes dirty.
  if (CarAIVisual* visual = GetComponent<CarAIVisual>())
    visual->currentColor = (r->roadType != 0 && r->roadTypeChange >= 0) ? 1.0f : 0.0f;
  // 8.
  gameObject()->SetActive(true);
  if (engine::Animator* a = anim.Get()) a->Play(breakHash, 0);
  // Both flags last for one release, so a reused car can report an overtake and sound its horn
  // again.
  overtaken = false;
  horned = false;
  return true;
}

// Only moveCar halts the car; speed keeps its value. FixedUpdate still checks the markers first,
// so a stopped car leaves the road once they are recycled.
void CarAI::StopCar() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
  if (engine::Animator* a = anim.Get()) a->SetBool(kBrokenHash, true);
  moveCar = false;
}

// A stopped car is skipped, otherwise ending a pause would restart the engine sound that StopCar
// switched off.
void CarAI::PauseSound(bool pauseIt) {
  if (!moveCar) return;
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(!pauseIt);
}

void CarAI::FixedUpdate() {
  RoadManager* r = Road();
  // 1. The markers around the car are gone: it has left the road.
  if (!r || !lane::MarkersHeld(*r, currentPlane, direction)) {
    gameObject()->SetActive(false);
    return;
  }
  // 2.
  if (!moveCar) return;
  // 3.
  if (engine::Animator* a = anim.Get()) a->SetFloat(kSpeedHash, speed * 0.1f * speedAnimMulti);
  if (speed == 0) return;
  const float dt = engine::Time::fixedDeltaTime();
  // 4.
  if (direction > 0 && !overtaken && currentPlane + 2 < r->closestPlane) {
    // A car on plane 10 counts as passed once closestPlane reaches 13; the flag keeps it to one
    // report per release.
    overtaken = true;
    RoadLifeLinks::Get().ReportProgress(ChallengeType::Overtake, 1, true);
  }
  // 5.
  LookAhead();
  // 6.
  if (lastChange > 1) {
    // About once a second the car draws a new place in its lane; the next lane point picks it up,
    // so it drifts over instead of jumping.
    offset = DrawOffset();
    lastChange = 0;
  }
  // 7-8.
  engine::Transform& t = transform();
  // The car moves along its present heading, not straight at the target, so its path bends as the
  // rotation catches up.
  t.SetPosition(t.position() + engine::Normalized(t.forward()) * speed * dt);
  // The target heading was found in the previous step, or in SetCar for the first one; it is
  // refreshed below from the new position.
  t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(directionOfMovement), dt * rot));
  // 9.
  Vec3 target;
  if (LanePoint(currentPlane + direction, target)) directionOfMovement = target - t.position();
  // 10.
  if (lane::ShouldAdvance(*r, t.position(), currentPlane, direction)) currentPlane += direction;
  // 11.
  lastChange += dt;
}

// Casts two rays in turn. Any hit on the traffic layer ends the look, so brake obstacles are
// tested only when the first ray finds nothing.
void CarAI::LookAhead() {
  const engine::Transform& t = transform();
  const Vec3 origin = t.TransformPoint(rayOrigin);
  const Vec3 forward = t.forward();
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, forward, kRayLength, hit, 1u << kTrafficLayer)) {
    engine::GameObject* other = hit.collider ? hit.collider->gameObject() : nullptr;
    switch (CollisionKindOf(other)) {
      case ECollisionType::RoadCar: {
        const CarAI* ahead = other->GetComponentInParent<CarAI>();
        if (!ahead) break;  // a car body without a driver counts like any other object
        // Closer than 0.25 counts as a collision: the hit sound plays and this car stops for good.
        if (hit.distance < 0.25f) {
          if (engine::AudioSource* s = audioSHit.Get()) {
            s->SetEnabled(true);
            if (audioC) s->PlayOneShot(audioC);
          }
          StopCar();
        } else if (hit.distance < 3 && speed > ahead->speed && speed != 0) {
          // Closes 4% of the difference per step: 10 behind a car doing 7 becomes 9.88. A slower
          // car is never sped up to match.
          speed = engine::Lerp(speed, ahead->speed, 0.04f);
        }
        break;
      }
      case ECollisionType::Player:
        // Only oncoming cars react to the player.
        if (direction < 0 && hit.distance < 4) {
          if (!horned) {
            RoadLifeLinks::Get().HornClose();
            horned = true;
          }
          // Eases towards 2 and not to a halt: 4 becomes 3.84 after one step.
          if (speed > 2) speed = engine::Lerp(speed, 2.0f, 0.08f);
        }
        break;
      default:
        break;
    }
    return;
  }
  // Within 6 units each step takes off 8% of the speed, so 10 becomes 9.2.
  if (engine::Physics::Raycast(origin, forward, kRayLength, hit, 1u << kBrakeLayer) && hit.distance < 6)
    speed = engine::Lerp(speed, 0.0f, 0.08f);
}
