/*
 * Awake turns the resting angles of three parts into pairs of end rotations, and Update sways each
 * part between its pair on a running phase of its own. The end rotations must therefore be set
 * before the first Update. The canon takes no part in the swaying: it starts at identity and is
 * then turned against the car's heading.
 */
#include "road/addons/ExoWobble.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/addons/VehicleMotion.h"

namespace {
// Measures the offsets from the part's present local angles, so it has to run before any swaying:
// a rest angle of 10 with offsets -5 and 5 gives ends at 5 and 15. A missing part leaves both
// rotations as they were.
void Bounds(const engine::Ref<engine::GameObject>& part, const engine::Vec3& minMove, const engine::Vec3& maxMove,
            engine::Quat& minRot, engine::Quat& maxRot) {
  const engine::GameObject* o = part.Get();
  if (!o) return;
  const engine::Vec3 e = o->transform().localEulerAngles();
  minRot = engine::Euler(e + minMove);
  maxRot = engine::Euler(e + maxMove);
}

// Advances one part's phase by a fresh share of its rate and sways it.
void Step(const engine::Ref<engine::GameObject>& part, float& phase, float rate, float pace, const engine::Quat& minRot,
          const engine::Quat& maxRot) {
  // Adding up small steps keeps the phase continuous when the pace changes, where multiplying the
  // clock by the pace would make it jump. With rate 1, pace 2 and a frame of 0.02 s, the step lies
  // between 0.04 and 0.048.
  phase += engine::Time::deltaTime() * pace * engine::Random::U(rate, 1.2f * rate);
  if (engine::GameObject* o = part.Get())
    o->transform().SetLocalRotation(vehicle_motion::Sway(minRot, maxRot, phase));
}
}  // namespace

void ExoWobble::OnCloned(const engine::CloneMap& map) {
  map.Remap(antena);
  map.Remap(bulb);
  map.Remap(radar);
  map.Remap(canon);
}

void ExoWobble::Awake() {
  Bounds(antena, minMoveAntena, maxMoveAntena, minRotAntena, maxRotAntena);
  Bounds(bulb, minMoveBulb, maxMoveBulb, minRotBulb, maxRotBulb);
  Bounds(radar, minMoveRadar, maxMoveRadar, minRotRadar, maxRotRadar);
  if (engine::GameObject* c = canon.Get()) c->transform().SetLocalRotation(engine::IdentityQuat());
}

void ExoWobble::Update() {
  CarMovement* car = CarMovement::Instance;
  // Without a car the phases stand still too, so the sway later resumes where it stopped.
  if (!car) return;
  // Read once, so the three parts share one pace within a frame.
  const float pace = vehicle_motion::PacedVelocity();
  Step(antena, currentTimeAntena, speedAntena, pace, minRotAntena, maxRotAntena);
  Step(bulb, currentTimeBulb, speedBulb, pace, minRotBulb, maxRotBulb);
  Step(radar, currentTimeRadar, speedRadar, pace, minRotRadar, maxRotRadar);
  // The turret turns back by the car's heading.
  if (engine::GameObject* c = canon.Get()) {
    const float heading = car->transform().eulerAngles().y;
    // A heading of 90 degrees gives a local z angle of -90, which cancels the car's turn.
    c->transform().SetLocalRotation(engine::Euler(0, 0, -heading));
  }
}
