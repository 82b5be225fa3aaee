/*
 * Start switches the objects in turnOn off, then those in turnOff on, so an object in both lists
 * ends up on.
 */
#include "road/scenery/ChristmasAddon.h"

void ChristmasAddon::OnCloned(const engine::CloneMap& map) {
  for (auto& o : turnOn) map.Remap(o);
  for (auto& o : turnOff) map.Remap(o);
}

void ChristmasAddon::Start() {
  for (auto& o : turnOn)
    if (engine::GameObject* g = o.Get()) g->SetActive(false);
  for (auto& o : turnOff)
    if (engine::GameObject* g = o.Get()) g->SetActive(true);
}
