/*
 * Disables the listed colliders and objects when enabled in zen mode; nothing here turns them back
 * on, so a later switch out of zen leaves them off.
 */
#include "run/ZenOff.h"

#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void ZenOff::OnEnable() {
  if (!ScoresManager::isZenMode) return;
  for (const auto& c : colliders)
    if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
  for (const auto& o : objects)
    if (engine::GameObject* object = o.Get()) object->SetActive(false);
}

void ZenOff::OnCloned(const engine::CloneMap& map) {
  for (auto& c : colliders) map.Remap(c);
  for (auto& o : objects) map.Remap(o);
}
