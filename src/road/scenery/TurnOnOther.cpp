/*
 * Enabling sets the target's active state to !reverse, disabling sets it to reverse.
 */
#include "road/scenery/TurnOnOther.h"

void TurnOnOther::OnEnable() {
  if (engine::GameObject* o = other.Get()) o->SetActive(!reverse);
}

void TurnOnOther::OnDisable() {
  if (engine::GameObject* o = other.Get()) o->SetActive(reverse);
}
