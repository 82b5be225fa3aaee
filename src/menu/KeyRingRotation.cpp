/*
 * Draws new x and z angles on each enable, replacing the old ones rather than adding to them.
 */
#include "menu/KeyRingRotation.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

void KeyRingRotation::OnEnable() {
  const float a = engine::Random::U(-3, 0);
  const float c = engine::Random::U(-6, 6);
  transform().SetLocalEulerAngles({a, 0, c});
}
