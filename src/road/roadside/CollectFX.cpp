/*
 * Switches the linked effect on, or does nothing without one.
 */
#include "road/roadside/CollectFX.h"

#include "engine/core/game_object.h"

void CollectFX::ShowVFX() {
  if (engine::GameObject* effect = vfx.Get()) effect->SetActive(true);
}
