/*
 * Turns accelerometer readings into a smoothed rotation around a calibrated neutral pose. Step
 * takes a reading through baseMatrix, LeanAngles, FollowRate and Nlerp, and calls Calibrate when
 * the lean has been away from neutral too long.
 */
#include "menu/DeviceTilt.h"

#include <algorithm>

void DeviceTilt::Calibrate(double now, const engine::Vec3& acceleration) {
  lastCalibration = now;
  const engine::Quat q = engine::FromToRotation(engine::Vec3(0, 0, -1), acceleration);
  // The inverse maps the calibrating reading back onto the -z axis, where x and y are 0 and the
  // lean is yaw -90, roll 0.
  baseMatrix = glm::inverse(glm::mat4_cast(q));
}

void DeviceTilt::LeanAngles(float ax, float ay, bool inverted, float& yaw, float& roll) {
  // Not inverted, an ax of 0.25 gives uu 0.25 and a yaw of -80; past 0.5 either way the lean stays
  // at its end.
  const float uu = (std::clamp(-2 * ax, -1.0f, 1.0f) + 1) / 2;
  const float vv = (std::clamp(2 * ay, -1.0f, 1.0f) + 1) / 2;
  yaw = inverted ? engine::Lerp(-110, -70, uu) : engine::Lerp(-70, -110, uu);
  roll = inverted ? engine::Lerp(-5, 5, vv) : engine::Lerp(5, -5, vv);
}

float DeviceTilt::FollowRate(float yaw) {
  if (yaw > -73) return engine::Lerp(90, 10, (yaw + 73) * 0.33f);
  if (yaw < -107) return engine::Lerp(90, 10, (-107 - yaw) * 0.33f);
  return 90;
}

engine::Quat DeviceTilt::Nlerp(const engine::Quat& a, const engine::Quat& b, float t) {
  t = engine::Clamp01(t);
  const float sign = glm::dot(a, b) < 0 ? -1.0f : 1.0f;
  engine::Quat q(a.w * (1 - t) + sign * b.w * t, a.x * (1 - t) + sign * b.x * t, a.y * (1 - t) + sign * b.y * t,
                 a.z * (1 - t) + sign * b.z * t);
  const float length = glm::length(q);
  return length > 0 ? q / length : b;
}

engine::Quat DeviceTilt::Step(double now, float dt, const engine::Vec3& acceleration, const engine::Quat& current) {
  const engine::Vec4 a = baseMatrix * engine::Vec4(acceleration, 0);
  currentAcceleration = engine::Vec2(a.x, a.y);
  u = (std::clamp(-2 * a.x, -1.0f, 1.0f) + 1) / 2;
  v = (std::clamp(2 * a.y, -1.0f, 1.0f) + 1) / 2;
  float yaw = 0, roll = 0;
  LeanAngles(a.x, a.y, directionInverted, yaw, roll);
  newRot = engine::Euler(0, yaw, roll);
  if (roll > -1 && roll < 1 && yaw > -94 && yaw < -86) lastCalibration = now;
  smooth = FollowRate(yaw);
  // The cap keeps a long frame from overshooting the target.
  const engine::Quat next = Nlerp(current, newRot, std::min(1.0f, dt * smooth));
  // The new neutral pose takes effect from the next call, as `next` is already worked out.
  if (now - lastCalibration > kRecalibrateSeconds) Calibrate(now, acceleration);
  return next;
}
