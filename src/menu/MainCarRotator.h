#pragma once
// The main menu's stage follows the phone's tilt: a turn of up to 20 degrees either way about the
// car's calibrated three-quarter view and a slight roll, quick in the middle of the range and slow
// at its ends. The resting pose is learnt anew when enabled, whenever the phone rests near it and
// at the latest every 15 s.
#include "engine/core/component.h"
#include "engine/core/math.h"

class MainCarRotator : public engine::Component {
 public:
  static constexpr float kRecalibrateSeconds = 15;

  float smooth = 20;
  engine::Quat newRot = engine::IdentityQuat();
  glm::mat3 baseMatrix{1.0f};
  engine::Vec3 currentAcceleration{0};
  double lastCalibration = 0;
  bool directionInverted = false;

  void OnEnable() override;
  void Update() override;
  void Calibrate();
  // The stage's yaw and roll, in degrees, for an adjusted acceleration.
  engine::Vec2 TargetAngles(const engine::Vec3& a) const;
  // The follow rate at a yaw.
  static float FollowRate(float yaw);
};
