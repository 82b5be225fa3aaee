/*
 * Gives each listed part a new random world height at every enable, keeping its x and z.
 */
#include "road/scenery/ChildRandomHeight.h"

#include "engine/core/random.h"

void ChildRandomHeight::OnCloned(const engine::CloneMap& map) {
  for (auto& c : children) map.Remap(c);
}

void ChildRandomHeight::OnEnable() {
  for (auto& c : children) {
    // The defaults give heights from 0.5 - 0.5 = 0 to 0.5 + 0.5 = 1.
    const float y = defaultValue + engine::Random::U(-randomValue, randomValue);
    engine::GameObject* o = c.Get();
    if (!o) continue;
    engine::Vec3 p = o->transform().position();
    p.y = y;
    o->transform().SetPosition(p);
  }
}
