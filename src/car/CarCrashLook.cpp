// The car model's crash look: the crash state of the body's state machine, steam and the
// explosion, the ride and crash shadows, and the wreck pose, in which the body sinks and the four
// wheels slide outwards, drop and turn a quarter turn. The run controller decides when each is
// shown.
#include "car/CarObject.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& part, bool show) {
  if (engine::GameObject* object = part.Get()) object->SetActive(show);
}
void ShowOwner(engine::Component* part, bool show) {
  if (part) part->gameObject()->SetActive(show);
}

// Normalised linear blend between two rotations, along the shorter way.
engine::Quat Nlerp(const engine::Quat& a, engine::Quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

constexpr float kMinWheelSlide = 0.05f;
constexpr float kMaxWheelSlide = 0.25f;
constexpr float kKillWait = 0.15f;
}  // namespace

void CarObject::SetCrash(int value) {
  if (engine::Animator* body = otherBodyAnimator.Get()) body->SetInteger("crash", value);
}

void CarObject::ApplyKillPose(float t) {
  t = engine::Clamp01(t);
  if (carBodyMeshBox) carBodyMeshBox->SetLocalPosition(engine::Lerp(bodyStartPos, bodyEndPos, t));
  for (int i = 0; i < 4; ++i) {
    engine::Transform* wheel = Wheel(i);
    if (!wheel) continue;
    wheel->SetLocalPosition(engine::Lerp(wheelStartPos[i], wheelEndPos[i], t));
    if (animWheelKill) wheel->SetLocalRotation(Nlerp(engine::IdentityQuat(), wheelEndRot[i], t));
  }
}

void CarObject::DrivingPose() {
  // Start positions and no rotation, whatever animWheelKill says.
  if (carBodyMeshBox) carBodyMeshBox->SetLocalPosition(bodyStartPos);
  for (int i = 0; i < 4; ++i) {
    engine::Transform* wheel = Wheel(i);
    if (!wheel) continue;
    wheel->SetLocalPosition(wheelStartPos[i]);
    wheel->SetLocalRotation(engine::IdentityQuat());
  }
  SetAnimatorFloat(wheelsAnimator.Get(), "speed", 0);
}

void CarObject::StartCarKill(float killSpeed) {
  DrivingPose();
  // A kill already running is not stopped: both write the pose until each has ended.
  StartSequence("KillCar", KillCarSequence(killSpeed));
}

engine::Sequence CarObject::KillCarSequence(float killSpeed) {
  co_await engine::WaitSeconds(kKillWait);
  // Left wheels (0, 2) go further left, right wheels (1, 3) further right, by a fresh amount each.
  for (int i = 0; i < 4; ++i) {
    const float u = engine::Random::U(kMinWheelSlide, kMaxWheelSlide);
    wheelEndPos[i].x = wheelStartPos[i].x + (i % 2 == 0 ? -u : u);
  }
  const float duration = 1;
  float time = 0;
  ApplyKillPose(0);
  co_await engine::NextFrame();
  for (;;) {
    time += engine::Time::deltaTime() * killSpeed;
    if (time < duration) {
      ApplyKillPose(time / duration);
      co_await engine::NextFrame();
    } else {
      ApplyKillPose(1);
      co_await engine::NextFrame();
      break;
    }
  }
}

void CarObject::ResetCarRotations() {
  SetCrash(kNoCrash);
  if (engine::GameObject* model = gameObject(); model && model->activeSelf()) {
    model->SetActive(false);
    model->SetActive(true);
  }
  Show(shadowRide, true);
  Show(shadowCrash, false);
  StopSequence("KillCar");
  StopSequence("CarJumpOn");
  DrivingPose();
}

void CarObject::FrontCrash() { SetCrash(kCrashAhead); }

void CarObject::OffRoadCrash(bool right) {
  Show(shadowRide, false);
  Show(shadowCrash, true);
  SetCrash(right ? kOffRoadRight : kOffRoadLeft);
}

void CarObject::OffRoadFall() {
  Show(shadowRide, false);
  Show(shadowCrash, true);
  SetCrash(kFellOff);
}

void CarObject::CarCrashExplosion() {
  Show(steamVFX, true);
  SetAnimatorFloat(wheelsAnimator.Get(), "speed", 0);
  SetCrash(kCrashAhead);
  ShowOwner(explosion.Get(), true);
}

void CarObject::ExplosionOff() { ShowOwner(explosion.Get(), false); }

void CarObject::SetDestroyedInsta() {
  ResetBodyAnimation();
  Show(magnetObj, false);
  Show(lessonObj, false);
  SetCrash(kCrashAhead);
  StartCarKill(30);
  SetAnimatorFloat(otherBodyAnimator.Get(), "speed", 0);
  SetExhaust(-1);
  Show(steamVFX, true);
  SetAnimatorFloat(wheelsAnimator.Get(), "speed", 0);
  for (const auto& dust : dirts) ShowOwner(dust.Get(), false);
  for (const auto& dust : dirtsA) ShowOwner(dust.Get(), false);
  for (const auto& trail : trails) ShowOwner(trail.Get(), false);
}
