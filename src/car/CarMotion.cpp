#include "car/CarMotion.h"

#include <cmath>

#include "car/CarLinks.h"
#include "car/CarMovement.h"
#include "car/CarObject.h"
#include "catalogue/Helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace carmotion {

namespace {
constexpr float kRideHeight = 0.65f;

float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

// The yaw of a rotation, in degrees.
float Yaw(const engine::Quat& q) { return engine::EulerAngles(q).y; }
engine::Quat YawRotation(float yawDegrees) { return engine::Euler(0, yawDegrees, 0); }

// Spherical blend of rotations, the fraction clamped to 0..1.
engine::Quat TurnTowards(const engine::Quat& from, const engine::Quat& to, float t) {
  return engine::Slerp(from, to, engine::Clamp01(t));
}

// The surface weight of the steps: 0 on a road found tagged as asphalt, else the road's dirt.
float SurfaceDirt(const CarMovement& car) { return car.onAsphalt ? 0.0f : car.carOnDirt; }

void TyreFeed(CarMovement& car, CarLinks& links) {
  CarObject* model = car.carObject.Get();
  if (!model) return;
  const float hb = std::fabs(static_cast<float>(car.handbrakeDir));
  float size, dirt, amount;
  if (car.startDelay) {
    const bool dirtStart = links.RoadDirtStart();
    size = dirtStart ? 0.4f * car.dirtSizeMulti : 0.0f;
    amount = dirtStart ? 30.0f : 0.0f;
    dirt = car.carOnDirt;
  } else {
    bool clean = car.onAsphalt || car.carOnDirt == 0;
    if (car.dirtMirror) clean = !clean;
    const float s = clean ? 0.0f : car.carOnDirt;
    size = (engine::Lerp(0, 0.4f, s) + engine::Lerp(0.3f, 0.2f, s) * hb) * car.dirtSizeMulti;
    amount = 50 * engine::Clamp(2 * engine::Magnitude(car.currentVelocity), 0, 1) *
             (s + hb + (car.bBrake ? 2.0f : 0.0f));
    dirt = s;
  }
  if (car.gameEnded && !car.carStillGoing) amount = 0;
  model->SetTireVFX(size, dirt, amount, std::fabs(CarMovement::slide), car.carOnDirt);
}

void OtherBodyAnimation(CarMovement& car, float t) {
  if (CarObject* model = car.carObject.Get()) {
    model->SetOBodyAnimation(engine::Clamp(car.currentSpeed * 0.01f, 0, 1) * engine::Lerp(0.2f, 1, t));
  }
}

void GroundProbes(CarMovement& car, CarLinks& links, float dt) {
  CarObject* model = car.carObject.Get();
  engine::Vec3 position = BodyPosition(car);
  engine::Vec3 front = position, back = position;
  if (model && model->frontCollision) front = model->frontCollision->position();
  if (model && model->backCollision) back = model->backCollision->position();
  const GroundHit ground = links.ProbeGround(front, back);
  if (ground.hit) {
    car.onAsphalt = ground.asphalt;
    car.onMotel = ground.motel;
    car.offRoadTime = 0;
    return;
  }
  car.onAsphalt = false;
  car.onMotel = false;
  car.offRoadTime += dt;
  engine::GameObject* follower = car.carFollower.Get();
  if (!follower) return;  // without the road anchor there is nothing to measure against
  const float d = engine::Distance(position, follower->transform().position());
  if (d > 20) {
    car.OffRoad(CarMovement::slide < 0);
  } else if (d > 9 && car.offRoadTime > 10) {
    car.OffRoad(CarMovement::slide < 0);
  } else if (d < 5) {
    car.offRoadTime = 0;
  }
}
}  // namespace

float SineEaseIn(float p) { return Helpers::SineEaseIn(p); }
float SineOutIn(float p) { return Helpers::SineOutIn(p); }

engine::Vec3 SlerpVector(const engine::Vec3& a, const engine::Vec3& b, float t) {
  t = engine::Clamp01(t);
  const float la = engine::Magnitude(a), lb = engine::Magnitude(b);
  if (la < 1e-12f || lb < 1e-12f) return engine::LerpUnclamped(a, b, t);
  const engine::Vec3 da = a / la, db = b / lb;
  const float dot = engine::Clamp(glm::dot(da, db), -1, 1);
  const float angle = std::acos(dot);
  const float length = la + (lb - la) * t;
  if (angle < 1e-6f) return engine::Normalized(engine::LerpUnclamped(da, db, t)) * length;
  engine::Vec3 axis = glm::cross(da, db);
  if (engine::Magnitude(axis) < 1e-6f) {
    // Opposite directions: turn through any axis square to the first one.
    axis = glm::cross(da, engine::kUp);
    if (engine::Magnitude(axis) < 1e-6f) axis = glm::cross(da, engine::kRight);
  }
  axis = engine::Normalized(axis);
  const engine::Quat turn = glm::angleAxis(angle * t, axis);
  return (turn * da) * length;
}

// The transform is read rather than the body: after each step it holds the pose the body was
// moved to, and after a reset's teleport it already holds the new pose, which the body only
// learns at the next step.
engine::Vec3 BodyPosition(const CarMovement& car) { return car.transform().position(); }
engine::Quat BodyRotation(const CarMovement& car) { return car.transform().rotation(); }
void MoveBody(CarMovement& car, const engine::Vec3& position) {
  if (car.rb) car.rb->MovePosition(position);
  else car.transform().SetPosition(position);
}
void RotateBody(CarMovement& car, const engine::Quat& rotation) {
  if (car.rb) car.rb->MoveRotation(rotation);
  else car.transform().SetRotation(rotation);
}
void PlaceBody(CarMovement& car, const engine::Vec3& position, const engine::Quat& rotation) {
  if (car.rb) {
    car.rb->SetVelocity(engine::Vec3(0));
    car.rb->SetAngularVelocity(engine::Vec3(0));
    car.rb->SetPosition(position);
    car.rb->SetRotation(rotation);
  } else {
    car.transform().SetPositionAndRotation(position, rotation);
  }
}

void RollOut(CarMovement& car, float dt) {
  const engine::Vec3 forward = BodyRotation(car) * engine::kForward;
  const float t = SurfaceDirt(car);
  // 1-2: the aim loses speed along the heading; the motion follows it with the full grip.
  car.targetVelocity = forward * engine::Magnitude(car.targetVelocity) - forward * car.acceleration * dt;
  const float g = engine::Lerp(car.aGrip, car.dGrip, t) * engine::Lerp(car.grip * 3, car.grip, car.steeringGrip);
  car.currentVelocity = SlerpVector(car.currentVelocity, car.targetVelocity, g * dt);
  // 3: the slide dies away; a sideways roll only ever slows the car further.
  CarMovement::slide = engine::Lerp(CarMovement::slide, 0, 2 * dt);
  const float a = engine::Angle(car.currentVelocity, forward);
  const float slowed = 1 - engine::Lerp(0, 0.5f, a * 0.05f);
  if (slowed < car.slowFactor) car.slowFactor = slowed;
  // 4-5: move and turn.
  car.currentMovePos = car.currentVelocity * 50.0f * car.slowFactor;
  car.targetRotation = YawRotation(Yaw(car.targetRotation));
  car.currentMoveRot = car.targetRotation;
  engine::Vec3 position = BodyPosition(car);
  car.newpos = {position.x, kRideHeight, position.z};
  MoveBody(car, car.newpos + car.currentMovePos * dt);
  RotateBody(car, TurnTowards(BodyRotation(car), car.currentMoveRot, car.turningResponse * dt));
  OtherBodyAnimation(car, t);
  car.currentSpeed = engine::Magnitude(car.currentVelocity) * 7.2f / dt;
  // 6: stopped.
  if (engine::Magnitude(car.currentVelocity) < 0.05f) {
    car.currentVelocity = car.targetVelocity = engine::Vec3(0);
    car.carStillGoing = false;
    CarMovement::slide = 0;
  }
}

void PhysicsStep(CarMovement& car, float dt) {
  CarLinks& links = CarLinks::Get();
  CarObject* model = car.carObject.Get();

  // 1-2: the body moves only by the moves below; the tyres show the surface.
  if (car.rb) {
    car.rb->SetVelocity(engine::Vec3(0));
    car.rb->SetAngularVelocity(engine::Vec3(0));
  }
  TyreFeed(car, links);

  // 3
  if (!car.carRunning) return;
  if (car.gameEnded) {
    if (car.carStillGoing) RollOut(car, dt);
    return;
  }

  const float t = SurfaceDirt(car);
  const float hb = std::fabs(static_cast<float>(car.handbrakeDir));
  const bool drifting = car.handbrakeDir != 0;

  // 4: the steering applied this step.
  if (car.noControls) {
    car.currentSteering = engine::Lerp(car.currentSteering, 0, car.steeringFallback);
  } else if (car.CurrentScheme() == CarMovement::Scheme::Pad0) {
    car.currentSteering = car.newSteering;
  } else {
    car.currentSteering = car.newSteering * SineOutIn(engine::Clamp(car.steering, 0, 1));
  }

  // 5: the aim always points along the heading.
  const engine::Quat bodyRotation = BodyRotation(car);
  const engine::Vec3 forward = bodyRotation * engine::kForward;
  car.targetVelocity = forward * engine::Magnitude(car.targetVelocity);

  // 6: the speed limit.
  float limit = car.onMotel ? std::min(car.maxSpeed, 1.0f) : car.maxSpeed;
  limit *= car.powerMultiplier * (car.bPolice ? car.policeMultiplier : 1.0f);

  // 7: accelerate, brake, or settle back under a lowered limit.
  const float aim = engine::Magnitude(car.targetVelocity);
  if (aim < limit && !car.bBrake) {
    car.targetVelocity += forward * car.acceleration * dt;
  } else if (car.bBrake && aim > 0.1f) {
    car.targetVelocity -= car.targetVelocity * 5.0f * car.acceleration * dt;
  } else if (aim > limit) {
    car.targetVelocity -= car.targetVelocity * 2.0f * dt;
  }

  // 8-9: grip.
  const float base = engine::Lerp(drifting ? car.aDriftGrip : car.aGrip, car.dGrip, t);
  const float g = engine::Lerp(car.grip * 3, car.grip, car.steeringGrip);
  const float factor = dt * g * (car.noControls ? 0.5f : 1.0f) * (base - 0.4f * hb);
  car.currentVelocity = SlerpVector(car.currentVelocity, car.targetVelocity, factor);

  // 10: the slide signal.
  const float a = engine::Angle(car.currentVelocity, forward);
  const engine::Vec3 c = glm::cross(car.currentVelocity, forward);
  CarMovement::slide = a * (c.y < 0 ? -0.2f : 0.2f) * (1.5f + 2 * hb);

  // 11: body lean.
  if (model) {
    float lean = 0.5f;
    if (!car.bBrake && drifting) lean = 0.5f + 0.5f * SignOf(CarMovement::slide);
    model->SetBodyAnimation(lean);
  }
  OtherBodyAnimation(car, t);

  // 12: sliding sideways costs speed, less so in a drift.
  car.slowFactor += (1 - engine::Lerp(0, 0.25f, a * 0.05f) * (drifting ? 1.0f : 2.0f) - car.slowFactor) * 0.05f;
  car.slowFactor = engine::Clamp(car.slowFactor, 0.7f, 1);

  // 13
  car.currentMovePos = car.currentVelocity * 50.0f * car.slowFactor;

  // 14: controls of this step; none in the start delay.
  car.noControls = car.newSteering == 0;
  if (car.startDelay) {
    car.noControls = true;
    car.bBrake = false;
    if (model) model->StopBrakeAnimation();
    links.BrakesOff();
  }

  // 15-16: move, then turn towards the previous step's heading target.
  const engine::Vec3 position = BodyPosition(car);
  car.newpos = {position.x, kRideHeight, position.z};
  MoveBody(car, car.newpos + car.currentMovePos * dt);
  const float k = !car.noControls ? 0.25f : (car.bBrake ? 0.5f : 0.15f);
  RotateBody(car, TurnTowards(bodyRotation, car.currentMoveRot, dt * car.steering * car.turningResponse * k));

  // 17-19: steering time, counter-steer, heading target.
  if (car.currentSteering != 0 && car.lastTurnTreshhold > 2.5f) car.lastTurnTreshhold = 0;
  if (SignOf(CarMovement::slide) != SignOf(car.currentSteering)) {
    car.currentSteering *= 1.2f + std::fabs(CarMovement::slide) * 0.05f;
  }
  car.targetRotation = YawRotation(Yaw(car.targetRotation) + car.currentSteering);

  // 20: without controls the aim follows the actual motion.
  if (car.noControls) {
    car.targetVelocity = SlerpVector(car.targetVelocity, car.currentVelocity,
                                     car.steering * 0.1f * car.turningResponse * dt);
  }

  // 21-22
  car.currentMoveRot = car.targetRotation;
  car.currentSpeed = engine::Magnitude(car.currentVelocity) * 7.2f / dt;

  // 23: covered distance and fuel.
  const engine::Vec3 moved = BodyPosition(car);
  const float m = engine::Distance(moved, car.lastPos);
  car.realDistance += m;
  if (!car.fullTank && !car.startDelay && !car.isTutorial) car.fuel -= m * 0.058f;
  car.lastPos = moved;

  // 24-25: ground under the car and heading against the road.
  GroundProbes(car, links, dt);
  if (car.car2roadTime > 2) car.OffRoad(CarMovement::slide < 0);

  // 26: steering ramps.
  if (car.noControls) {
    car.steering -= 0.5f * dt;
    car.steeringFallback -= 0.25f * dt;
    car.steeringGrip -= 2 * dt;
    car.slowFactor += 0.1f * dt;
  } else {
    car.steering += dt * (5 - 4 * SineEaseIn(car.steering)) * CarMovement::sensitivity;
    car.steeringFallback += 2 * dt;
    car.steeringGrip += 2 * dt;
  }
  car.steering = engine::Clamp01(car.steering);
  car.steeringFallback = engine::Clamp01(car.steeringFallback);
  car.steeringGrip = engine::Clamp01(car.steeringGrip);
  car.slowFactor = engine::Clamp(car.slowFactor, 0.7f, 1);
}

}  // namespace carmotion
