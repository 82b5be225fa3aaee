/*
 * Steers a robot from waypoint to waypoint in fixed steps. SetCar places it, aims it at the first
 * waypoint and switches it on; FixedUpdate then drives it until the route answers with the origin,
 * and switches it off. Being off is also what tells LearnerRobotsManager that the robot can be
 * sent again.
 */
#include "road/life/LearnerRobot.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/life/LearnerRobotsRoute.h"

void LearnerRobot::Awake() {
  // The first activation may come from SetCar itself; without the flag, Awake would switch the
  // robot straight off again.
  if (!starting_) gameObject()->SetActive(false);
}

void LearnerRobot::OnCloned(const engine::CloneMap& map) {
  map.Remap(route);
  map.Remap(audioSEngine);
  map.Remap(audioSHit);
}

void LearnerRobot::OnDisable() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
}

void LearnerRobot::SetCar(const engine::Vec3& position, LearnerRobotsRoute* pickedRoute) {
  currentPoint = 0;
  engine::Transform& t = transform();
  t.SetPosition(position);
  route = pickedRoute;
  // Without a route the target is the origin, which the first FixedUpdate takes as the end.
  directionOfMovement = (pickedRoute ? pickedRoute->GetWaypointPosition(0) : engine::Vec3(0)) - position;
  t.SetRotation(engine::LookRotation(directionOfMovement));
  if (engine::AudioSource* s = audioSHit.Get()) s->SetEnabled(false);
  const float pitch = engine::Random::U(0.9f, 1.05f);
  const float at = engine::Random::U(0.0f, 5.0f);
  if (engine::AudioSource* s = audioSEngine.Get()) {
    s->SetEnabled(true);
    s->SetPitch(pitch);
    s->SetTime(at);
  }
  starting_ = true;
  gameObject()->SetActive(true);
  starting_ = false;
}

void LearnerRobot::StopCar() {
  if (engine::AudioSource* s = audioSEngine.Get()) s->SetEnabled(false);
}

void LearnerRobot::FixedUpdate() {
  // 1. The origin marks the end of a route.
  const LearnerRobotsRoute* r = route.Get();
  const engine::Vec3 target = r ? r->GetWaypointPosition(currentPoint) : engine::Vec3(0);
  // The comparison is exact, so a waypoint standing right at the world origin would end the route
  // too.
  if (target == engine::Vec3(0)) {
    gameObject()->SetActive(false);
    return;
  }
  // 2.
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform& t = transform();
  // Moves along its current facing, not straight at the waypoint, so the gradual turn below rounds
  // the corners.
  t.SetPosition(t.position() + engine::Normalized(t.forward()) * speed * dt);
  t.SetRotation(engine::Slerp(t.rotation(), engine::LookRotation(directionOfMovement), dt * rot));
  // 3.
  directionOfMovement = target - t.position();
  // Within 1 unit counts as reached. A 0.02 second step at speed 8 covers 0.16, well inside that
  // radius.
  if (engine::Magnitude(directionOfMovement) < 1) currentPoint += 1;
}
