#pragma once
// Shapes shared by the motion add-ons of special vehicles: a part swaying between two rotations,
// its phase paced by the car's speed, and the values they read from the player's car.
#include <cmath>

#include "car/CarMovement.h"
#include "engine/core/math.h"

namespace vehicle_motion {

// Normalised linear interpolation of rotations along the shorter way, fraction clamped to 0..1.
inline engine::Quat Nlerp(const engine::Quat& a, const engine::Quat& b, float t) {
  t = engine::Clamp01(t);
  engine::Quat to = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(engine::Quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                                     a.z + (to.z - a.z) * t));
}

// The rotation of a swaying part at `phase`: from `minRot` to `maxRot` and back as the sine turns.
inline engine::Quat Sway(const engine::Quat& minRot, const engine::Quat& maxRot, float phase) {
  return Nlerp(minRot, maxRot, (std::sin(phase) + 1) / 2);
}

// The run controller's car velocity, clamped to 0..30: the pace of speed-driven phases.
inline float PacedVelocity() {
  return CarMovement::Instance ? engine::Clamp(CarMovement::Instance->carVelocity, 0, 30) : 0.0f;
}

// The sign the swings use: 0 counts as positive.
inline float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace vehicle_motion
