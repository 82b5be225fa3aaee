/*
 * Turns two flags by equal and opposite steps each frame and sets the emission rate of both
 * particle systems, all from the run controller's velocity; without a controller nothing changes.
 */
#include "road/addons/TokTokFlags.h"

#include "car/CarMovement.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

void TokTokFlags::OnCloned(const engine::CloneMap& map) {
  map.Remap(flag1);
  map.Remap(flag2);
  map.Remap(flag1PS);
  map.Remap(flag2PS);
}

void TokTokFlags::Update() {
  CarMovement* car = CarMovement::Instance;
  if (!car) return;
  // The floor of 2 keeps the turn from vanishing at a standstill, while the particle rate below
  // may fall to 0.
  const float c = engine::Clamp(car->carVelocity, 2, 30);
  currentRotation = rotationV3 * c * engine::Time::deltaTime();
  if (engine::GameObject* f = flag1.Get()) f->transform().Rotate(currentRotation, engine::Space::Self);
  if (engine::GameObject* f = flag2.Get()) f->transform().Rotate(-currentRotation, engine::Space::Self);
  const float rate = engine::Clamp(car->carVelocity, 0, 15);
  if (engine::ParticleSystem* p = flag1PS.Get()) p->emission.rateOverTime = rate;
  if (engine::ParticleSystem* p = flag2PS.Get()) p->emission.rateOverTime = rate;
}
