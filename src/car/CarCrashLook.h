#pragma once
// How the car model shows a crash: the crash state of the body's state machine, steam and an
// explosion, the ride and crash shadows, and the wreck pose, in which the body sinks and the four
// wheels slide outwards, drop and turn a quarter turn. It sits on the car model's object beside
// the car model component and is given the model's parts; the run controller decides when each
// operation is called.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class CarCrashLook : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  // The values of the body state machine's integer "crash".
  enum Crash : int { kNoCrash = 0, kAhead = 1, kOffRoadLeft = 2, kOffRoadRight = 3, kFell = 4 };

  // --- parts of the model (content) ---
  engine::Transform* carBodyMeshBox = nullptr;
  // Left front, right front, left rear, right rear.
  std::array<engine::Transform*, 4> wheels{};
  engine::Ref<engine::Animator> otherBodyAnimator;  // int "crash", float "speed"
  engine::Ref<engine::Animator> wheelsAnimator;     // float "speed"
  ObjectRef shadowRide, shadowCrash, steamVFX, explosion, magnetObj, lessonObj;
  std::vector<ObjectRef> dirts, dirtsA, trails;  // dust and tyre trails, hidden on an instant wreck

  // --- poses ---
  bool animWheelKill = true;  // the wheels turn as well as slide
  engine::Vec3 bodyStartPos{0};
  std::array<engine::Vec3, 4> wheelStartPos{};
  engine::Vec3 bodyEndPos{0, -0.12f, 0};
  std::array<engine::Vec3, 4> wheelEndPos{};
  std::array<engine::Quat, 4> wheelEndRot{};

  // What the state machine was last told, kept for models without one.
  int crash = kNoCrash;

  CarCrashLook();
  CarCrashLook(const CarCrashLook&) = default;

  // Takes the driving pose from the parts as they are.
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Driving pose, wheels stopped, then the wreck pose is animated over about 1 / killSpeed s.
  void StartCarKill(float killSpeed);
  // Back to the driving look: the model's object is switched off and on, which restarts its
  // state machines and ends every sequence on it.
  void ResetCarRotations();
  void FrontCrash();
  void OffRoadCrash(bool right);
  void OffRoadFall();
  void CarCrashExplosion();
  void ExplosionOff();
  // The wreck look at once, without an explosion.
  void SetDestroyedInsta();

  // The pose at t (0 driving, 1 wrecked).
  void ApplyPose(float t);

 private:
  engine::Sequence KillCar(float killSpeed);
  void DrivingPose();
  void SetCrash(int value);
  void StopWheels();
  void ShowCrashShadow();
};
