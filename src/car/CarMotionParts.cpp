/*
 * Moves single transforms of a car model, and draws one arrow besides. The aerial and the rocking
 * part build two end rotations around the pose they wake in and blend between them by a sine,
 * while the following parts copy another transform or ease towards it. Parts driven by the car
 * read CarMovement::Instance afresh on each update and hold still while it is null. After cloning,
 * the parts that keep pointers redirect them through MapPoint.
 */
#include "car/CarMotionParts.h"

#include <cmath>

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"

namespace {
// A target that was not cloned along has no copy in the map, so the old pointer is kept and the
// clone goes on following the shared object.
engine::Transform* MapPoint(const engine::CloneMap& map, engine::Transform* t) {
  if (!t) return nullptr;
  engine::GameObject* copy = map.Map(t->gameObject());
  return copy ? &copy->transform() : t;
}

// Maps the sine's -1..1 to a blend share of 0..1; phase 0 gives 0.5, the middle of the swing.
float Swing(float phase) { return (std::sin(phase) + 1) * 0.5f; }
}  // namespace

engine::Quat NlerpRotation(const engine::Quat& a, const engine::Quat& to, float t) {
  t = engine::Clamp01(t);
  // A quaternion and its negative are the same rotation. A negative dot product means the blend
  // would go the long way round, so the target's sign is flipped first.
  engine::Quat b = glm::dot(a, to) < 0 ? -to : to;
  engine::Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  const float len = glm::length(q);
  // The length is zero when an all-zero start is blended with t = 0; the identity stands in rather
  // than a division by zero.
  return len > 0 ? q / len : engine::IdentityQuat();
}

// --- AntenaWobble ---

void AntenaWobble::Awake() {
  if (!antena) return;
  const engine::Vec3 e = antena->localEulerAngles();
  minRot = engine::Euler(e + minMove);
  maxRot = engine::Euler(e + maxMove);
}

void AntenaWobble::Update() {
  const CarMovement* car = CarMovement::Instance;
  if (!car || !antena) return;
  const float r = engine::Random::U(speed, 1.2f * speed);
  // The phase is summed frame by frame, so a change of car speed alters the pace without a jump in
  // the pose. At carVelocity 0 the aerial stops where it is.
  currentTime += engine::Time::deltaTime() * engine::Clamp(car->carVelocity, 0, 30) * r;
  antena->SetLocalRotation(NlerpRotation(minRot, maxRot, Swing(currentTime)));
}

void AntenaWobble::OnCloned(const engine::CloneMap& map) { antena = MapPoint(map, antena); }

// --- SinRotator ---

void SinRotator::Awake() {
  const engine::Vec3 e = transform().localEulerAngles();
  minRot = engine::Euler(e + minMove);
  maxRot = engine::Euler(e + maxMove);
}

void SinRotator::Update() {
  const float phase = static_cast<float>(engine::Time::time()) * speed;
  transform().SetLocalRotation(NlerpRotation(minRot, maxRot, Swing(phase)));
}

// --- SmoothRotation ---

void SmoothRotation::FixedUpdate() {
  if (!parentTransform) return;
  const float dt = engine::Time::fixedDeltaTime();
  // Two filters in a row: parentRotation trails the parent, and this part trails parentRotation.
  // With a step of 0.02 s and the default factors the shares are 0.2 and 0.4.
  parentRotation = NlerpRotation(parentRotation, parentTransform->rotation(), dt * smoothFactor1);
  transform().SetRotation(NlerpRotation(previousRotation, parentRotation, dt * smoothFactor2));
  previousRotation = transform().rotation();
}

void SmoothRotation::OnCloned(const engine::CloneMap& map) { parentTransform = MapPoint(map, parentTransform); }

// --- CloneSuspension ---

void CloneSuspension::Update() {
  if (!otherWheel) return;
  engine::Transform& t = transform();
  tempPos = t.localPosition();
  tempPos.y = otherWheel->localPosition().y;
  // The two positions differ only in height, so x and z stay this wheel's own. A frame of 0.05 s
  // closes half the gap, one of 0.1 s or more closes it fully.
  t.SetLocalPosition(engine::Lerp(t.localPosition(), tempPos, engine::Clamp01(engine::Time::deltaTime() * 10)));
  t.SetLocalRotation(otherWheel->localRotation());
}

void CloneSuspension::OnCloned(const engine::CloneMap& map) { otherWheel = MapPoint(map, otherWheel); }

// --- FollowPose ---

void FollowPose::LateUpdate() {
  if (!source) return;
  engine::Transform& t = transform();
  if (t.localPosition() != source->localPosition()) t.SetLocalPosition(source->localPosition());
  if (t.localRotation() != source->localRotation()) t.SetLocalRotation(source->localRotation());
}

void FollowPose::OnCloned(const engine::CloneMap& map) { source = MapPoint(map, source); }

// --- Mudguards ---

void Mudguards::Update() {
  const CarMovement* car = CarMovement::Instance;
  if (!car) return;
  for (engine::Transform* flap : mudgs) {
    // One missing flap stops the whole set, because the writes below use all four pointers.
    if (flap) continue;
    if (!warned_) engine::Log::Warning("Mudguards: needs four mud flaps; \"", gameObject()->name(), "\" stays still");
    warned_ = true;
    return;
  }
  speed = car->currentSpeed;
  value += car->currentSpeed * 0.08f * engine::Time::deltaTime();
  rotationF.x = 10 * std::sin(value);
  // The front flaps swing between -10 and 10 degrees; the added 10 shifts the rear ones to 0..20.
  rotationR.x = 10 + 10 * std::sin(value);
  const engine::Quat front = engine::Euler(rotationF), rear = engine::Euler(rotationR);
  mudgs[0]->SetLocalRotation(front);
  mudgs[1]->SetLocalRotation(front);
  mudgs[2]->SetLocalRotation(rear);
  mudgs[3]->SetLocalRotation(rear);
}

void Mudguards::OnCloned(const engine::CloneMap& map) {
  for (engine::Transform*& flap : mudgs) flap = MapPoint(map, flap);
}

// --- CarBatteryVis ---

void CarBatteryVis::Awake() {
  // The gauge belongs to the Mars road only.
  if (engine::SceneManager::GetActiveScene().name != kMarsScene) gameObject()->SetActive(false);
}

void CarBatteryVis::Update() {
  const CarMovement* car = CarMovement::Instance;
  if (!car || !batteryLife) return;
  batteryScale.y = car->fuel * 0.01f;
  batteryLife->SetLocalScale(batteryScale);
}

void CarBatteryVis::OnCloned(const engine::CloneMap& map) { batteryLife = MapPoint(map, batteryLife); }

// --- UpArrow ---

void UpArrow::Awake() {
  halfSize = 0.5f * size;
  quarterSize = 0.25f * size;
}

void UpArrow::OnPopulateMesh(engine::ui::UiMesh& mesh) const {
  if (!shouldDraw) return;
  mesh.Clear();
  const float h = halfSize, q = quarterSize;
  const engine::Vec2 points[7] = {{0, h}, {-h, 0}, {-q, 0}, {-q, -h}, {q, -h}, {q, 0}, {h, 0}};
  for (const engine::Vec2& p : points) mesh.AddVertex(p, engine::Vec2(0), color_);
  // The head is points 0, 1 and 6; the shaft is the rectangle 2-3-4-5 split in two. With size 40
  // the head is 40 wide and 20 high, the shaft 20 by 20.
  mesh.AddTriangle(0, 1, 6);
  mesh.AddTriangle(2, 3, 4);
  mesh.AddTriangle(4, 5, 2);
}
