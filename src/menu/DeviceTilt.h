#pragma once
// The lean of the menu's tilting things (the key and achievement walls, the menu car) from the
// phone's accelerometer: the calibration that makes the way the phone is held the neutral pose,
// the target rotation with its yaw and roll ranges, the follow rate that slows near the ends of
// the range, and the recalibration after 15 s away from neutral. On the desktop the
// accelerometer reads a phone lying flat, so the lean rests at its neutral pose.
#include "engine/core/math.h"

class DeviceTilt {
 public:
  static constexpr double kRecalibrateSeconds = 15;

  float smooth = 20;
  engine::Quat newRot = engine::IdentityQuat();
  engine::Mat4 baseMatrix{1.0f};
  engine::Vec2 currentAcceleration{0};
  double lastCalibration = 0;
  bool directionInverted = false;
  // The tilt's share of its range on each axis, 0 to 1 (0.5 at neutral): u leans the yaw, v the roll.
  float u = 0.5f, v = 0.5f;

  // The device's acceleration of now becomes the neutral pose.
  void Calibrate(double now, const engine::Vec3& acceleration);
  // One frame: reads the acceleration, sets the target and its follow rate, and returns the
  // rotation `current` moves to over `dt`. Recalibrates after 15 s away from neutral.
  engine::Quat Step(double now, float dt, const engine::Vec3& acceleration, const engine::Quat& current);

  // The target angles in degrees for a calibrated acceleration (x, y).
  static void LeanAngles(float ax, float ay, bool inverted, float& yaw, float& roll);
  // The follow rate per second for a target yaw in signed degrees.
  static float FollowRate(float yaw);
  // Normalised linear interpolation between two rotations, by the shorter way.
  static engine::Quat Nlerp(const engine::Quat& a, const engine::Quat& b, float t);
};
