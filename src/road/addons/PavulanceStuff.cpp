/*
 * Drives two model parts from one speed-scaled time step: Awake takes the sway's two end rotations
 * from the first part's starting pose, and Update advances the phase and the spin.
 */
#include "road/addons/PavulanceStuff.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "road/addons/VehicleMotion.h"

void PavulanceStuff::Awake() {
  if (const engine::GameObject* o = part1.Get()) {
    const engine::Vec3 e = o->transform().localEulerAngles();
    minRot = engine::Euler(e + minMove);
    maxRot = engine::Euler(e + maxMove);
  }
}

void PavulanceStuff::Update() {
  if (!CarMovement::Instance) return;
  const float s = engine::Time::deltaTime() * vehicle_motion::PacedVelocity();
  // At velocity 30 the phase gains 10.5 radians per second, a full sway about every 0.6 seconds.
  currentTime += s * 0.35f;
  if (engine::GameObject* o = part2.Get()) o->transform().Rotate(speed * s, engine::Space::Self);
  if (engine::GameObject* o = part1.Get())
    o->transform().SetLocalRotation(vehicle_motion::Sway(minRot, maxRot, currentTime));
}
