/*
 * Each enabling draws a fresh yaw around the angle saved in Awake, so repeated enabling does not
 * add up turns.
 */
#include "road/scenery/RandomRotation.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

void RandomRotation::Awake() { startRotY = transform().localEulerAngles().y; }

void RandomRotation::OnEnable() {
  const engine::Vec3 current = transform().localEulerAngles();
  transform().SetLocalEulerAngles({current.x, startRotY + engine::Random::U(-randomValue, randomValue), current.z});
}
