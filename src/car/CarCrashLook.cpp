#include "car/CarCrashLook.h"

#include "car/CarObject.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
void Show(const CarCrashLook::ObjectRef& part, bool show) {
  if (engine::GameObject* object = part.Get()) object->SetActive(show);
}

engine::Transform* MapPoint(const engine::CloneMap& map, engine::Transform* t) {
  if (!t) return nullptr;
  engine::GameObject* copy = map.Map(t->gameObject());
  return copy ? &copy->transform() : t;
}

// Normalised linear blend between two rotations, along the shorter way.
engine::Quat Nlerp(const engine::Quat& a, engine::Quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}

constexpr float kWheelDropHeight = 0.05f;
constexpr float kMinWheelSlide = 0.05f;
constexpr float kMaxWheelSlide = 0.25f;
}  // namespace

CarCrashLook::CarCrashLook()
    : wheelEndRot{engine::Euler(0, 0, -90), engine::Euler(0, 0, 90), engine::Euler(0, 0, -90),
                  engine::Euler(0, 0, 90)} {}

void CarCrashLook::Awake() {
  if (carBodyMeshBox) bodyStartPos = carBodyMeshBox->localPosition();
  for (size_t i = 0; i < wheels.size(); ++i) {
    wheelStartPos[i] = wheels[i] ? wheels[i]->localPosition() : engine::Vec3(0);
    wheelEndPos[i] = {wheelStartPos[i].x, kWheelDropHeight, wheelStartPos[i].z};
  }
}

void CarCrashLook::OnCloned(const engine::CloneMap& map) {
  carBodyMeshBox = MapPoint(map, carBodyMeshBox);
  for (engine::Transform*& wheel : wheels) wheel = MapPoint(map, wheel);
  map.Remap(otherBodyAnimator);
  map.Remap(wheelsAnimator);
  for (ObjectRef* part : {&shadowRide, &shadowCrash, &steamVFX, &explosion, &magnetObj, &lessonObj}) map.Remap(*part);
  for (std::vector<ObjectRef>* list : {&dirts, &dirtsA, &trails})
    for (ObjectRef& part : *list) map.Remap(part);
}

void CarCrashLook::SetCrash(int value) {
  crash = value;
  if (engine::Animator* body = otherBodyAnimator.Get()) body->SetInteger("crash", value);
}

void CarCrashLook::StopWheels() {
  if (engine::Animator* animator = wheelsAnimator.Get()) animator->SetFloat("speed", 0);
}

void CarCrashLook::ShowCrashShadow() {
  Show(shadowRide, false);
  Show(shadowCrash, true);
}

void CarCrashLook::ApplyPose(float t) {
  t = engine::Clamp01(t);
  if (carBodyMeshBox) carBodyMeshBox->SetLocalPosition(engine::Lerp(bodyStartPos, bodyEndPos, t));
  for (size_t i = 0; i < wheels.size(); ++i) {
    engine::Transform* wheel = wheels[i];
    if (!wheel) continue;
    wheel->SetLocalPosition(engine::Lerp(wheelStartPos[i], wheelEndPos[i], t));
    if (animWheelKill) wheel->SetLocalRotation(Nlerp(engine::IdentityQuat(), wheelEndRot[i], t));
  }
}

void CarCrashLook::DrivingPose() {
  // Start positions and no rotation, whatever animWheelKill says.
  if (carBodyMeshBox) carBodyMeshBox->SetLocalPosition(bodyStartPos);
  for (size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i]) continue;
    wheels[i]->SetLocalPosition(wheelStartPos[i]);
    wheels[i]->SetLocalRotation(engine::IdentityQuat());
  }
  StopWheels();
}

void CarCrashLook::StartCarKill(float killSpeed) {
  DrivingPose();
  StartSequence("KillCar", KillCar(killSpeed));
}

engine::Sequence CarCrashLook::KillCar(float killSpeed) {
  co_await engine::WaitSeconds(0.15);
  // Left wheels (0, 2) go further left, right wheels (1, 3) further right.
  for (size_t i = 0; i < wheels.size(); ++i) {
    const float u = engine::Random::U(kMinWheelSlide, kMaxWheelSlide);
    wheelEndPos[i].x = wheelStartPos[i].x + (i % 2 == 0 ? -u : u);
  }
  const float duration = 1;
  float time = 0;
  ApplyPose(0);
  co_await engine::NextFrame();
  for (;;) {
    time += engine::Time::deltaTime() * killSpeed;
    if (time < duration) {
      ApplyPose(time / duration);
      co_await engine::NextFrame();
    } else {
      ApplyPose(1);
      co_await engine::NextFrame();
      break;
    }
  }
}

void CarCrashLook::ResetCarRotations() {
  SetCrash(kNoCrash);
  if (engine::GameObject* model = gameObject(); model && model->activeSelf()) {
    model->SetActive(false);
    model->SetActive(true);
  }
  Show(shadowRide, true);
  Show(shadowCrash, false);
  StopSequence("KillCar");
  if (CarObject* car = GetComponent<CarObject>()) car->StopSequence("CarJumpOn");
  DrivingPose();
}

void CarCrashLook::FrontCrash() { SetCrash(kAhead); }

void CarCrashLook::OffRoadCrash(bool right) {
  ShowCrashShadow();
  SetCrash(right ? kOffRoadRight : kOffRoadLeft);
}

void CarCrashLook::OffRoadFall() {
  ShowCrashShadow();
  SetCrash(kFell);
}

void CarCrashLook::CarCrashExplosion() {
  Show(steamVFX, true);
  StopWheels();
  SetCrash(kAhead);
  Show(explosion, true);
}

void CarCrashLook::ExplosionOff() { Show(explosion, false); }

void CarCrashLook::SetDestroyedInsta() {
  CarObject* car = GetComponent<CarObject>();
  if (car) car->ResetBodyAnimation();
  Show(magnetObj, false);
  Show(lessonObj, false);
  SetCrash(kAhead);
  StartCarKill(30);
  if (engine::Animator* body = otherBodyAnimator.Get()) body->SetFloat("speed", 0);
  if (car) car->SetExhaust(-1);
  Show(steamVFX, true);
  StopWheels();
  for (const std::vector<ObjectRef>* list : {&dirts, &dirtsA, &trails})
    for (const ObjectRef& part : *list) Show(part, false);
}
