/*
 * Reports a disabled cap to its stage, which itself leaves out those hidden by a reset, and turns
 * the collider back on at enabling.
 */
#include "run/tutorial/Tutorial01Coin.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "run/tutorial/Tutorial01.h"

void Tutorial01Coin::OnCloned(const engine::CloneMap& map) { map.Remap(tut); }

void Tutorial01Coin::OnEnable() {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void Tutorial01Coin::OnDisable() {
  if (Tutorial01* stage = tut.Get()) stage->CoinHidden();
}
