/*
 * Keeps the camera rig with the car and the view clear. After each physics step FollowStep moves
 * the rig towards followObj, turns it towards the yaw of rotationObj and eases the camera's offset
 * and field of view towards targets set by the chase calls, so SetupCamera has to supply the
 * follow point first. Shakes and the intro move camContainer instead, which leaves the rig's own
 * motion alone. The camera type is shared through a static and the preference store, which the
 * menu toggle writes too. RoofController works separately, on its own ray and triggers.
 */
#include "car/CarFollow.h"

#include "car/CarMovement.h"
#include "car/TriggerType.h"
#include "catalogue/Helpers.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/toggle.h"

CarFollow* CarFollow::Instance = nullptr;
int CarFollow::cameraType = 1;
bool CarFollow::cameraAddRot = false;

namespace {
engine::Transform* T(const engine::Ref<engine::GameObject>& ref) {
  engine::GameObject* o = ref.Get();
  return o ? &o->transform() : nullptr;
}
}  // namespace

// --- CarFollow ---

int CarFollow::StoredCameraType() {
  int type = engine::Prefs::GetInt(kCameraTypeKey, 1);
  // Only 0 is corrected here; another value out of range, such as 3, is returned as it is and
  // turned into 1 by the next ChangeCam.
  if (type == 0) {
    type = 1;
    engine::Prefs::SetInt(kCameraTypeKey, 1);
  }
  return type;
}

void CarFollow::Awake() {
  Instance = this;
  cameraType = StoredCameraType();
  if (isTutorial) cameraType = 1;
  // Type 1 follows tightly and type 2 loosely: with a 0.02 s step and the default values, 0.6 or
  // 0.16 of the remaining gap closes per step.
  followSmooth = cameraType == 1 ? followPosSmooth : followPosSmooth2;
  StartSequence(Follow());
}

void CarFollow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CarFollow::OnCloned(const engine::CloneMap& map) {
  for (ObjectRef* o : {&carFollower, &carFollowerClose, &roadMainFollower, &followObj, &rotationObj, &camContainer,
                       &helper, &camTrans})
    map.Remap(*o);
  map.Remap(cam);
}

void CarFollow::SetupCamera(engine::Transform* cf, engine::Transform* cfc) {
  carFollower = cf ? cf->gameObject() : nullptr;
  carFollowerClose = cfc ? cfc->gameObject() : carFollower;
  // A change of 0 keeps a valid type but points the follow at the new objects, so both references
  // have to be set before it.
  ChangeCam(0);
}

int CarFollow::ChangeCam(int changer) {
  cameraType += changer;
  // From 2 a change of +1 gives 3 and wraps to 1, while -1 from 1 gives 0 and ends at 1 again.
  if (cameraType > 2 || cameraType < 1) cameraType = 1;
  // The tutorial and the learner park drive with the camera behind the car, but the player's own
  // choice stays in the store for the next run.
  if (!isTutorial) engine::Prefs::SetInt(kCameraTypeKey, cameraType);
  followObj = carFollower;
  rotationObj = cameraType == 2 ? roadMainFollower : carFollower;
  ResetCamera();
  return cameraType;
}

void CarFollow::ResetCamera() {
  if (engine::Camera* c = cam.Get()) c->fieldOfView = cameraFOV;
  if (engine::Transform* f = T(followObj)) transform().SetPosition(f->position());
  // The next FollowStep puts the bend back at once, while the yaw eases from 0 towards its source.
  // The chase targets are left as they are, so during a chase the view widens again.
  transform().SetRotation(engine::IdentityQuat());
  if (engine::Transform* h = T(helper)) h->SetLocalRotation(engine::IdentityQuat());
}

void CarFollow::ReviveCamera(const engine::Vec3& pos, const engine::Quat& rot) {
  if (engine::Camera* c = cam.Get()) c->fieldOfView = cameraFOV;
  transform().SetPositionAndRotation(pos, rot);
}

void CarFollow::RenderCamera(bool camRender) {
  if (engine::Camera* c = cam.Get()) c->SetEnabled(camRender);
}

const engine::Vec3& CarFollow::NormalOffset() const {
  return cameraType == 2 ? cameraPosStandard2 : cameraPosStandard;
}

const engine::Vec3& CarFollow::ChaseOffset() const { return cameraType == 2 ? cameraPosChase2 : cameraPosChase; }

void CarFollow::ChaseCamOn() {
  // Sets targets only; FollowStep does the easing. cameraTargetPos is zero by default, so one of
  // the chase calls must come before the follow, or the camera drifts to the origin of its parent.
  cameraTargetFOV = cameraChaseFOV;
  cameraTargetPos = ChaseOffset();
}

void CarFollow::ChaseCamOff() {
  cameraTargetFOV = cameraFOV;
  cameraTargetPos = NormalOffset();
}

void CarFollow::ChaseCamReset() {
  if (engine::Camera* c = cam.Get()) c->fieldOfView = cameraFOV;
  if (engine::Transform* t = T(camTrans)) t->SetLocalPosition(NormalOffset());
  cameraTargetFOV = cameraFOV;
  cameraTargetPos = NormalOffset();
}

void CarFollow::SetCamCont() {
  if (engine::Transform* c = T(camContainer)) {
    c->SetLocalPosition(engine::Vec3(0));
    c->SetLocalRotation(engine::IdentityQuat());
  }
}

// The container starts 9 units back and pitched by 15 degrees, holds for 3.5 real seconds, then
// takes 1 / 0.35, about 2.9 s of game time, to reach its rest pose.
void CarFollow::SetCamContIntro() {
  if (engine::Transform* c = T(camContainer)) {
    c->SetLocalPosition(engine::Vec3(0, 0, -9));
    c->SetLocalRotation(engine::Euler(15, 0, 0));
  }
  StartSequence(IntroPullIn());
}

void CarFollow::ShakeItBaby(float multiplier) { ShakeIt(0.2f * multiplier, 0.15f * multiplier); }

// The multiplier is ignored: compared with ShakeItBaby(1) this lasts 0.35 s instead of 0.2 s and
// has a third of the strength.
void CarFollow::SoClose(float /*multiplier*/) { ShakeIt(0.35f, 0.05f); }

void CarFollow::ShakeIt(float duration, float magnitude) { StartSequence(Shake(duration, magnitude)); }

engine::Color CarFollow::ToggleCam(bool turnOn) {
  engine::Camera* c = cam.Get();
  if (!c) return engine::colors::kBlack;
  c->gameObject()->SetActive(turnOn);
  return c->backgroundColor;
}

engine::Sequence CarFollow::Follow() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    FollowStep(engine::Time::fixedDeltaTime());
  }
}

void CarFollow::FollowStep(float dt) {
  engine::Transform* follow = T(followObj);
  if (!follow) return;
  engine::Transform& rig = transform();
  // 1
  rig.SetPosition(engine::Lerp(rig.position(), follow->position(), engine::Clamp01(followSmooth * dt)));
  // 2: without steering input the camera swings round a little faster.
  const CarMovement* car = CarMovement::Instance;
  // The boost builds up by a tenth of its gap per 0.02 s step, but drops at once when noControls
  // clears.
  if (car && car->noControls) rotLerp = engine::Lerp(rotLerp, 1.35f, engine::Clamp01(dt * 5));
  else rotLerp = 1;
  // 3-4
  const float yaw = rig.eulerAngles().y;
  const engine::Transform* yawSource = T(rotationObj);
  const float targetYaw = yawSource ? yawSource->eulerAngles().y : yaw;
  // Share of the yaw gap closed per 0.02 s step with the default values and no boost: 0.4 * 7 *
  // 0.02 = 0.056, or 0.07 with the handbrake on.
  const float k = car && car->handbrakeDir != 0 ? 0.5f : 0.4f;
  // LerpAngle goes the short way, so 350 to 10 passes through 0. Bend and roll are set outright,
  // which keeps the horizon level when the car tilts.
  rig.SetRotation(engine::Euler(cameraBend, engine::LerpAngle(yaw, targetYaw, k * rotLerp * followRotSmooth * dt), 0));
  // 5-6
  if (engine::Transform* t = T(camTrans))
    t->SetLocalPosition(engine::Lerp(t->localPosition(), cameraTargetPos, engine::Clamp01(dt)));
  // With 0.02 s steps each one closes 2 percent of the gap, so a chase widening from 52 to 60
  // stands near 57 after one second.
  if (engine::Camera* c = cam.Get()) c->fieldOfView = engine::Lerp(c->fieldOfView, cameraTargetFOV, dt);
}

engine::Sequence CarFollow::IntroPullIn() {
  co_await engine::WaitRealSeconds(3.5);
  float elapsed = 0;
  while (elapsed < 1) {
    const float e = Helpers::QuadraticEaseInOut(elapsed);
    if (engine::Transform* c = T(camContainer)) {
      c->SetLocalPosition(engine::Vec3(0, 0, engine::Lerp(-9, 0, e)));
      c->SetLocalRotation(engine::Euler(engine::Lerp(15, 0, e), 0, 0));
    }
    elapsed += engine::Time::deltaTime() * 0.35f;
    co_await engine::NextFrame();
  }
  // The loop ends before a pose at exactly 1 is applied, so the rest pose is set here.
  SetCamCont();
}

engine::Sequence CarFollow::Shake(float duration, float magnitude) {
  // Real time: a shake runs its course while the game is slowed or paused.
  engine::Transform* c = T(camContainer);
  // p0 is read before the jitter begins and put back after it; meanwhile x and y swing around 0
  // and z is held.
  const engine::Vec3 p0 = c ? c->localPosition() : engine::Vec3(0);
  float elapsed = 0;
  while (elapsed < duration) {
    const float r1 = engine::Random::U(-1, 1);
    const float r2 = engine::Random::U(-1, 1);
    if (engine::Transform* now = T(camContainer)) now->SetLocalPosition(engine::Vec3(r1 * magnitude, r2 * magnitude, p0.z));
    elapsed += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  if (engine::Transform* now = T(camContainer)) now->SetLocalPosition(p0);
}

// --- IntroFollow ---

void IntroFollow::OnEnable() {
  // Snaps to the target first, so the shot does not open with a glide. With no target nothing
  // starts, and one set later takes effect at the next enabling.
  engine::GameObject* target = followObj.Get();
  if (!target) return;
  transform().SetPosition(target->transform().position() + difference);
  transform().LookAt(target->transform().position());
  StartSequence(kSequenceName, FollowSequence());
}

void IntroFollow::OnDisable() { StopSequence(kSequenceName); }

engine::Sequence IntroFollow::FollowSequence() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    engine::GameObject* target = followObj.Get();
    // A missing target is waited for; the wait at the top of the loop keeps this from spinning.
    if (!target) continue;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vec3 goal = target->transform().position() + difference;
    transform().SetPosition(engine::Lerp(transform().position(), goal, engine::Clamp01(dt * 30)));
    transform().LookAt(target->transform().position());
  }
}

// --- CameraType ---

void CameraType::OnEnable() {
  const int type = CarFollow::StoredCameraType();
  engine::ui::Toggle* toggle = GetComponent<engine::ui::Toggle>();
  if (toggle) toggle->SetIsOnWithoutNotify(type == 2);
  if (engine::Animator* a = anim.Get()) a->SetBool("isOn", toggle ? toggle->isOn() : type == 2);
}

void CameraType::ChangeSetting(bool value) {
  // Only the store changes: CarFollow reads it in Awake, so a rig already running keeps its type.
  engine::Prefs::SetInt(CarFollow::kCameraTypeKey, value ? 2 : 1);
  if (engine::Animator* a = anim.Get()) a->SetBool("isOn", value);
}

// --- CameraToggle ---

void CameraToggle::Start() { ShowSprite(); }

void CameraToggle::ToggleCamera() {
  CarFollow::cameraAddRot = !CarFollow::cameraAddRot;
  ShowSprite();
}

void CameraToggle::ShowSprite() {
  if (engine::ui::Image* i = img.Get()) i->SetSprite(imgs[CarFollow::cameraAddRot ? 1 : 0]);
}

// --- CarCameraSetup ---

float CarCameraSetup::DistanceFor(float aspect) const {
  // With the default values an aspect of 1.28 or less gives 6.5, 1.42 gives 5 and 1.56 or more
  // gives 3.5; minDistance is thus the larger number, for narrow screens.
  if (aspect >= 1.56f) return maxDistance;
  return engine::Lerp(minDistance, maxDistance, engine::Clamp01((aspect - 1.28f) / 0.28f));
}

void CarCameraSetup::Awake() {
  const int h = engine::Screen::height();
  const float aspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 1.0f;
  engine::Vec3 p = transform().localPosition();
  p.x = DistanceFor(aspect);
  transform().SetLocalPosition(p);
}

// --- RoofController ---

RoofController* RoofController::Instance = nullptr;

void RoofController::Awake() { Instance = this; }

void RoofController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RoofController::SetMaterial(engine::GameObject* object, const std::shared_ptr<engine::Material>& material) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(material);
}

void RoofController::Update() {
  engine::RaycastHit hit;
  const bool found = engine::Physics::Raycast(transform().position(), transform().forward(), engine::kInfiniteDistance,
                                              hit, kRoofLayerMask);
  engine::GameObject* roof = found ? hit.gameObject() : nullptr;
  if (roof) {
    // The old roof gets its material back before hitObject moves on, since nothing else here
    // remembers it.
    if (engine::GameObject* previous = hitObject.Get(); previous && previous != roof) SetMaterial(previous, standardMaterial);
    hitObject = roof;
    SetMaterial(roof, roofMaterial);
  } else if (engine::GameObject* previous = hitObject.Get()) {
    SetMaterial(previous, standardMaterial);
    hitObject = nullptr;
  }
}

void RoofController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* zone = other.gameObject();
  const TriggerType* kind = zone->GetComponent<TriggerType>();
  if (!kind || kind->triggerType != ETriggerType::ToClose) return;
  if (engine::GameObject* previous = collisionObject.Get(); previous && previous != zone) previous->SetActive(false);
  collisionObject = zone;
  zone->SetActive(false);
}

void RoofController::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* zone = other.gameObject();
  const TriggerType* kind = zone->GetComponent<TriggerType>();
  if (!kind || kind->triggerType != ETriggerType::ToClose) return;
  // Hiding a zone takes it out of the physics, which reports it as left: that is not leaving it,
  // and showing it again would have it entered and hidden again on the next step.
  if (!zone->activeInHierarchy()) return;
  if (collisionObject.Get() == zone) collisionObject = nullptr;
  zone->SetActive(true);
}

// hitObject is kept, so the next Update whose ray still meets the roof applies roofMaterial again.
void RoofController::ClearForPhoto() { SetMaterial(hitObject.Get(), standardMaterial); }
