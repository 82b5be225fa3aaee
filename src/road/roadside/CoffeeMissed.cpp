/*
 * Makes a pickup ready each time it is enabled, with its checker armed outside Zen mode.
 */
#include "road/roadside/CoffeeMissed.h"

#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void CoffeeMissed::OnEnable() {
  // This precedes the Zen return because both modes need the collider.
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(true);
  if (ScoresManager::isZenMode) return;
  if (engine::GameObject* checker = missedChecker.Get()) checker->SetActive(true);
}

void CoffeeMissed::DisableMissedChecker() {
  if (engine::GameObject* checker = missedChecker.Get()) checker->SetActive(false);
}
