/*
 * Turns shake strength into a sine swing that dies away. A shake raises the target, the strength
 * eases towards it, and the target sinks with time; Wobble advances the phase itself, so it has to
 * run once per frame.
 */
#include "menu/SwingingRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

// Drawn at random so that neighbouring rings do not swing in step.
void SwingingRing::OnEnable() {
  rotZWobbleSpeed = engine::Random::U(6, 8);
  rotZWobbleCooldown = engine::Random::U(0.3f, 0.5f);
  rotZWobblePos = engine::Random::U(6, 10);
}

void SwingingRing::Wobble(float positionX, float /*positionY*/, float speed) {
  if (speed > rotZSpeedTarget) rotZSpeedTarget = std::clamp(speed, 0.0f, 1.0f);
  rotZ = rotZWobblePos * std::sin(rotZTime);
  if (engine::GameObject* r = ring.Get()) r->transform().SetLocalEulerAngles({engine::Lerp(-3, 0, positionX), 0, rotZ * rotZSpeed});
  const float dt = engine::Time::deltaTime();
  rotZTime += dt * rotZWobbleSpeed;
  rotZSpeed = engine::Lerp(rotZSpeed, rotZSpeedTarget, dt * 10);
  // No lower bound: the next shake above the target lifts it back at once.
  rotZSpeedTarget -= dt * rotZWobbleCooldown;
}

void SwingingRing::OnCloned(const engine::CloneMap& map) { map.Remap(ring); }
