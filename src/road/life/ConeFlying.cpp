/*
 * Moves the object by hand in fixed steps with its collider switched off, until a timer rather
 * than a ground contact ends the flight.
 */
#include "road/life/ConeFlying.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

void ConeFlying::OnEnable() {
  if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
  lifeTime = kLifeTime;
  rotateDir = engine::EulerAngles(engine::Random::UniformRotation()) * 3.0f;
}

void ConeFlying::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform& t = transform();
  t.Translate(moveDir * dt, engine::Space::World);
  // Gravity acts after the move: from an upward speed of 1, half a second leaves about -2.
  moveDir += engine::Vec3(0, -kGravity, 0) * dt;
  t.Rotate(rotateDir * dt, engine::Space::Self);
  lifeTime -= dt;
  if (lifeTime < 0) {
    // Destroys just this component; the object itself is switched off.
    engine::GameObject::Destroy(this);
    gameObject()->SetActive(false);
  }
}
