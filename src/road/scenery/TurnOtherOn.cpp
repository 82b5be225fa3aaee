/*
 * Enabling switches the whole list on and disabling switches it off, skipping empty references;
 * cloning passes each entry through the clone map.
 */
#include "road/scenery/TurnOtherOn.h"

void TurnOtherOn::OnCloned(const engine::CloneMap& map) {
  for (auto& o : otherObjects) map.Remap(o);
}

void TurnOtherOn::OnEnable() {
  for (auto& o : otherObjects)
    if (engine::GameObject* g = o.Get()) g->SetActive(true);
}

void TurnOtherOn::OnDisable() {
  for (auto& o : otherObjects)
    if (engine::GameObject* g = o.Get()) g->SetActive(false);
}
