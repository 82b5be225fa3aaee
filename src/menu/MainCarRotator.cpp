#include "menu/MainCarRotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The rotation that turns direction `from` into direction `to`.
engine::Quat FromTo(engine::Vec3 from, engine::Vec3 to) {
  if (glm::length(to) < 1e-6f) return engine::IdentityQuat();
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float d = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  engine::Vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) {
    if (d > 0) return engine::IdentityQuat();
    axis = engine::Vec3(0, 1, 0);  // half a turn about any axis across `from`
  }
  return engine::AngleAxis(glm::degrees(std::acos(d)), glm::normalize(axis));
}
}  // namespace

void MainCarRotator::OnEnable() { Calibrate(); }

void MainCarRotator::Calibrate() {
  lastCalibration = engine::Time::time();
  baseMatrix = glm::inverse(glm::mat3_cast(FromTo(engine::Vec3(0, 0, -1), engine::Input::acceleration())));
}

engine::Vec2 MainCarRotator::TargetAngles(const engine::Vec3& a) const {
  const float ty = (std::clamp(-2 * a.x, -1.0f, 1.0f) + 1) / 2;
  const float tr = (std::clamp(2 * a.y, -1.0f, 1.0f) + 1) / 2;
  const float yaw = directionInverted ? Lerp(-110, -70, ty) : Lerp(-70, -110, ty);
  const float roll = directionInverted ? Lerp(-5, 5, tr) : Lerp(5, -5, tr);
  return {yaw, roll};
}

float MainCarRotator::FollowRate(float yaw) {
  if (yaw > -73) return Lerp(90, 10, (yaw + 73) * 0.33f);
  if (yaw < -107) return Lerp(90, 10, (-107 - yaw) * 0.33f);
  return 90;
}

void MainCarRotator::Update() {
  currentAcceleration = baseMatrix * engine::Input::acceleration();
  const engine::Vec2 angles = TargetAngles(currentAcceleration);
  const float yaw = angles.x, roll = angles.y;
  newRot = engine::Euler(0, yaw, roll);
  const double now = engine::Time::time();
  if (roll > -1 && roll < 1 && yaw > -94 && yaw < -86) lastCalibration = now;
  smooth = FollowRate(yaw);
  // Normalised linear interpolation towards the target, the short way round.
  engine::Quat from = transform().localRotation();
  engine::Quat to = newRot;
  if (glm::dot(from, to) < 0) to = -to;
  const float t = std::min(1.0f, engine::Time::deltaTime() * smooth);
  transform().SetLocalRotation(glm::normalize(from * (1 - t) + to * t));
  if (now - lastCalibration > kRecalibrateSeconds) Calibrate();
}
