/*
 * Drives a mover along a line beside the road's plane markers. SetCar picks side, speed and
 * starting plane and switches the object on; each fixed step then moves it along its facing, aims
 * it at the next plane's point and advances `currentPlane`. It switches itself off once the road
 * no longer holds the markers it needs, and OnDisable silences the engine sound.
 */
#include "road/life/ObjectAI.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/LaneFollower.h"
#include "road/RoadManager.h"

using engine::Vec3;

// Looked up on each call, so a mover without its own road follows whatever the shared instance is
// at that moment.
RoadManager* ObjectAI::Road() const { return road ? road : RoadManager::Instance; }

bool ObjectAI::SidePoint(int plane, Vec3& out) const {
  const RoadManager* r = Road();
  return r && lane::LanePoint(*r, plane, offset, direction, sideSign, out);
}

void ObjectAI::Awake() {
  // Movers start off the road; one first woken by its own start stays on.
  if (!carSet) gameObject()->SetActive(false);
}

void ObjectAI::OnCloned(const engine::CloneMap& map) {
  map.Remap(audioSEngine);
  map.Remap(audioSHit);
}

void ObjectAI::OnDisable() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
  carSet = false;
}

bool ObjectAI::SetCar(int plane, bool isLeft, bool leftTraffic) {
  // 1.
  direction = isLeft ? -1 : 1;
  moveCar = false;
  sideSign = leftTraffic ? -1 : 1;
  // Subtracted for both directions: started on plane 20, the mover begins at plane 15.
  currentPlane = plane - kStartBehind;
  // 2.
  offset = engine::Random::U(2.1f, 2.2f);
  speed = isLeft ? 4.0f : 10.0f;
  // The turn rate follows the speed: 4 gives 2, 10 gives 5.
  rot = speed * 0.5f;
  // 3.
  Vec3 position, target;
  if (!SidePoint(currentPlane, position)) {
    engine::Log::Warning("ObjectAI '", gameObject()->name(), "': no marker for plane ", currentPlane, "; not started");
    return false;
  }
  // Must be set before the object is switched on below, since a first activation runs Awake, which
  // switches off a mover whose `carSet` is false.
  carSet = true;
  engine::Transform& t = transform();
  t.SetPosition(position);
  // If the next plane has no point yet, the mover keeps the heading it already has.
  directionOfMovement = SidePoint(currentPlane + direction, target) ? target - position : t.forward();
  t.SetRotation(engine::LookRotation(directionOfMovement));
  // 4.
  lastChange = 0;
  moveCar = true;
  if (engine::AudioSource* s = audioSHit.Get()) s->SetEnabled(false);
  const float pitch = engine::Random::U(0.9f, 1.05f);
  const float at = engine::Random::U(0.0f, 5.0f);
  if (engine::AudioSource* s = audioSEngine.Get()) {
    s->SetEnabled(true);
    s->SetPitch(pitch);
    s->SetTime(at);
  }
  gameObject()->SetActive(true);
  return true;
}

void ObjectAI::StopCar() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
  // The object stays visible where it stopped; FixedUpdate still checks the markers before this
  // flag, so it goes off when they do.
  moveCar = false;
}

void ObjectAI::FixedUpdate() {
  RoadManager* r = Road();
  // 1.
  if (!r || !lane::MarkersHeld(*r, currentPlane, direction)) {
    gameObject()->SetActive(false);
    return;
  }
  // 2.
  if (!moveCar || speed == 0) return;
  const float dt = engine::Time::fixedDeltaTime();
  // 3.
  if (lastChange > 1) {
    // About once a second the mover picks a new distance from the marker line, so it drifts
    // slightly instead of running dead straight.
    offset = engine::Random::U(2.1f, 2.2f);
    lastChange = 0;
  }
  // 4.
  engine::Transform& t = transform();
  t.SetPosition(t.position() + engine::Normalized(t.forward()) * speed * dt);
  t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(directionOfMovement), dt * rot));
  // 5.
  Vec3 target;
  // When there is no point the last direction is kept and the mover carries on.
  if (SidePoint(currentPlane + direction, target)) directionOfMovement = target - t.position();
  // 6.
  if (lane::ShouldAdvance(*r, t.position(), currentPlane, direction)) currentPlane += direction;
  // 7.
  lastChange += dt;
}
