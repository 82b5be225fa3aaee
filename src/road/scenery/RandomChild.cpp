/*
 * Each enable draws again, so the part can change between placements.
 */
#include "road/scenery/RandomChild.h"

#include "engine/core/random.h"

void RandomChild::OnEnable() {
  const bool on = engine::Random::Value() > 0.7f;
  if (engine::GameObject* o = child.Get()) o->SetActive(on);
}
