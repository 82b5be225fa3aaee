/*
 * Chases the player's car by setting its own position in fixed steps. StartChase releases the car
 * and ramps `speedMulti` up, SlowDown ramps it down, and FixedUpdate turns the player's speed and
 * the gap into `policeSpeed`. Each step moves with the direction and distance measured in the step
 * before, then measures them anew. Collisions cut the speed or end the chase through StopCar.
 */
#include "road/life/PoliceCar.h"

#include "car/CarMovement.h"
#include "car/CollisionType.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "road/life/CarAI.h"
#include "road/life/RoadLifeLinks.h"

using engine::Vec3;

namespace {
constexpr const char* kSpeedUp = "SpeedUp";
constexpr const char* kSlowDown = "SlowDown";
}  // namespace

void PoliceCar::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!audioS) audioS = GetComponent<engine::AudioSource>();
}

void PoliceCar::OnCloned(const engine::CloneMap& map) {
  map.Remap(lights);
  map.Remap(rb);
  map.Remap(audioS);
}

void PoliceCar::OnEnable() {
  moveCar = false;
  policeSpeed = 0;
  speedMulti = 1;
}

void PoliceCar::ShowLights(bool on) {
  if (engine::GameObject* l = lights.Get()) l->SetActive(on);
}

void PoliceCar::StartChase() {
  // Starts at zero and the ramp adds 2 a second, so full pull is reached after about half a
  // second.
  speedMulti = 0;
  if (isActiveAndEnabled()) StartSequence(kSpeedUp, SpeedUp());
  ShowLights(true);
  moveCar = true;
}

void PoliceCar::SlowDown() {
  if (isActiveAndEnabled()) StartSequence(kSlowDown, SlowDownRamp());
}

void PoliceCar::ResetPolice() {
  // A slow-down still running would go on lowering `speedMulti` after it is put back to 1 below.
  StopSequence(kSlowDown);
  gameObject()->SetActive(true);
  moveCar = false;
  policeSpeed = 0;
  speedMulti = 1;
}

void PoliceCar::StopCar() {
  RoadLifeLinks::Get().StopPolice();
  moveCar = false;
  ShowLights(false);
}

engine::Sequence PoliceCar::SpeedUp() {
  while (speedMulti < 1) {
    speedMulti += 2 * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Removes the overshoot of the last frame, which would otherwise multiply the speed by more than
  // 1 on every step.
  speedMulti = 1;
}

engine::Sequence PoliceCar::SlowDownRamp() {
  while (speedMulti > 0) {
    // From 1 the ramp takes a little over three seconds.
    speedMulti -= 0.3f * engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
}

float PoliceCar::BandFactor(float toAim) const {
  // The gap sets the pace. With the player at 20, the police car aims for 35 when more than 8
  // away, 20.6 when beyond `carDistance`, and 18 when closer, so it falls back instead of sitting
  // on the bumper.
  if (toAim > 8) return 1.75f;
  if (toAim > carDistance) return 1.03f;
  return 0.9f;
}

void PoliceCar::FixedUpdate() {
  engine::Rigidbody* body = rb.Get();
  // 1. Only the commands below move the car.
  if (body) {
    // Runs even while the car is not chasing, so a push from a collision does not leave it sliding
    // or spinning.
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  }
  // 2.
  if (!moveCar) return;
  const float dt = engine::Time::fixedDeltaTime();
  // 3.
  const float carVelocity = CarMovement::Instance ? CarMovement::Instance->carVelocity : 0.0f;
  speed = carVelocity * BandFactor(distance);
  // 4. The product is kept: the factor weighs on every step.
  policeSpeed = engine::Lerp(policeSpeed, speed, dt * 2.5f) * speedMulti;
  rot = policeSpeed * 0.25f;
  // 5.
  if (policeSpeed == 0) return;
  // 6.
  if (lastChange > 1) {
    offset = engine::Random::U(-0.5f, 0.5f);
    lastChange = 0;
  }
  // 7-8.
  engine::Transform& t = transform();
  const Vec3 position = t.position();
  const Vec3 next = position + engine::Normalized(t.forward()) * policeSpeed * dt;
  const engine::Quat turned = engine::Slerp(t.rotation(), engine::LookRotation(directionOfMovement), dt * rot);
  if (body) {
    // With a body the move goes through physics; the transform is written directly only when there
    // is none.
    body->MovePosition(next);
    body->MoveRotation(turned);
  } else {
    t.SetPositionAndRotation(next, turned);
  }
  // 9. Aim a little below the player's car and to one side of it.
  if (engine::Transform* player = RoadLifeLinks::Get().PlayerCar()) {
    const Vec3 aim = player->position() + player->right() * offset + Vec3(0, -0.55f, 0);
    // Measured from the position before this step's move. Without a player car the last direction
    // and distance stay in use.
    directionOfMovement = aim - position;
    distance = engine::Magnitude(directionOfMovement);
  }
  // 10.
  lastChange += dt;
}

void PoliceCar::PlayHit() {
  engine::AudioSource* s = audioS.Get();
  if (s && audioC) s->PlayOneShot(audioC);
}

void PoliceCar::OnCollisionEnter(const engine::Collision& collision) {
  RoadLifeLinks& links = RoadLifeLinks::Get();
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  if (links.IsPlayerCar(other)) {
    PlayHit();
    // The bump costs half the speed, and the blend in FixedUpdate builds it up again.
    policeSpeed *= 0.5f;
    if (CarMovement::Instance && CarMovement::Instance->gameEnded && moveCar) StopCar();
    return;
  }
  // The kind sits with the collider that was hit (a body may carry several).
  engine::GameObject* hitObject = collision.collider ? collision.collider->gameObject() : other;
  switch (CollisionKindOf(hitObject)) {
    case ECollisionType::Solid:
    case ECollisionType::Train:
      PlayHit();
      // Crashing into something solid or a train counts as one lost chase, except in the tutorial.
      if (!tutorial) links.ReportProgress(ChallengeType::LoseChase, 1, true);
      StopCar();
      break;
    case ECollisionType::RoadCar:
      PlayHit();
      // The traffic car is stopped but the chase goes on.
      if (CarAI* car = hitObject->GetComponentInParent<CarAI>()) car->StopCar();
      break;
    default:
      break;
  }
}

void PoliceCar::OnCollisionStay(const engine::Collision& collision) {
  // Covers a game that ends while the two cars already touch, when no new OnCollisionEnter would
  // come to stop the police car.
  if (!moveCar || !CarMovement::Instance || !CarMovement::Instance->gameEnded) return;
  if (RoadLifeLinks::Get().IsPlayerCar(collision.gameObject)) StopCar();
}
