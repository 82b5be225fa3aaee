/*
 * Draws separately for each listed part at every enable, so any number of them, even none, may
 * show.
 */
#include "road/scenery/ChildRandomOn.h"

#include "engine/core/random.h"

void ChildRandomOn::OnCloned(const engine::CloneMap& map) {
  for (auto& c : children) map.Remap(c);
}

void ChildRandomOn::OnEnable() {
  for (auto& c : children) {
    const bool on = engine::Random::Value() < chance;
    if (engine::GameObject* o = c.Get()) o->SetActive(on);
  }
}
