#pragma once
// Small parts of car models that move one transform every frame (or step) from one value: an
// aerial swaying with the car's speed, a part rocking on a sine, a body part lagging behind the
// car's turns, a wheel copying its neighbour's suspension, mud flaps flapping, a battery gauge
// showing the fuel; and an interface graphic that draws an upward arrow.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {
class Transform;
}

// Normalised linear interpolation of rotations along the shorter arc, fraction clamped to 0..1.
// From the all-zero quaternion it gives the target at once.
engine::Quat NlerpRotation(const engine::Quat& from, const engine::Quat& to, float t);

class AntenaWobble : public engine::Component {
 public:
  engine::Transform* antena = nullptr;
  engine::Vec3 minMove{0}, maxMove{0};  // Euler offsets, degrees
  engine::Quat minRot{1, 0, 0, 0}, maxRot{1, 0, 0, 0};
  float speed = 0;
  float currentTime = 0;  // the sway's phase

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class SinRotator : public engine::Component {
 public:
  engine::Vec3 minMove{0}, maxMove{0};
  engine::Quat minRot{1, 0, 0, 0}, maxRot{1, 0, 0, 0};
  float speed = 10;

  void Awake() override;
  void Update() override;
};

class SmoothRotation : public engine::Component {
 public:
  float smoothFactor1 = 10;
  float smoothFactor2 = 20;
  engine::Transform* parentTransform = nullptr;
  engine::Quat parentRotation{0, 0, 0, 0};
  engine::Quat previousRotation{0, 0, 0, 0};

  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class CloneSuspension : public engine::Component {
 public:
  engine::Transform* otherWheel = nullptr;
  engine::Vec3 tempPos{0};

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// Keeps a part in another's local pose, after everything else has moved it this frame: a second
// wheel set standing in for the one the car model steers and wrecks.
class FollowPose : public engine::Component {
 public:
  engine::Transform* source = nullptr;

  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class Mudguards : public engine::Component {
 public:
  std::array<engine::Transform*, 4> mudgs{};  // two front, then two rear
  engine::Vec3 rotationF{0}, rotationR{0};
  float speed = 0;
  float value = 0;  // the flapping phase

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool warned_ = false;
};

class CarBatteryVis : public engine::Component {
 public:
  static constexpr const char* kMarsScene = "scene_mars_day";
  engine::Transform* batteryLife = nullptr;
  engine::Vec3 batteryScale{1, 1, 1};

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class UpArrow : public engine::ui::Graphic {
 public:
  float size = 0;
  bool shouldDraw = true;
  float halfSize = 0, quarterSize = 0;

  void Awake() override;
  void OnPopulateMesh(engine::ui::UiMesh& mesh) const override;
};
