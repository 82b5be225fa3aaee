/*
 * Each enabling draws a separate offset for each axis and adds it to the position saved in Awake,
 * so repeated enabling does not add up shifts.
 */
#include "road/scenery/RandomTranslate.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

void RandomTranslate::Awake() { startPosition = transform().localPosition(); }

void RandomTranslate::OnEnable() {
  using engine::Random;
  const float x = Random::U(-randomVector.x, randomVector.x);
  const float y = Random::U(-randomVector.y, randomVector.y);
  const float z = Random::U(-randomVector.z, randomVector.z);
  transform().SetLocalPosition(startPosition + engine::Vec3(x, y, z));
}
