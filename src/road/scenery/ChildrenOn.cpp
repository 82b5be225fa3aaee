/*
 * Each enable switches on the listed parts that resolve and passes over empty references.
 */
#include "road/scenery/ChildrenOn.h"

void ChildrenOn::OnCloned(const engine::CloneMap& map) {
  for (auto& c : children) map.Remap(c);
}

void ChildrenOn::OnEnable() {
  for (auto& c : children)
    if (engine::GameObject* o = c.Get()) o->SetActive(true);
}
