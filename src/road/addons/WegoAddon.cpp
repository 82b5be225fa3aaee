/*
 * On each enable, shows the extra part if its car is unlocked and hides it otherwise.
 */
#include "road/addons/WegoAddon.h"

#include "engine/core/game_object.h"
#include "road/life/RoadLifeLinks.h"

void WegoAddon::OnEnable() {
  if (engine::GameObject* a = addon.Get()) a->SetActive(RoadLifeLinks::Get().CarUnlocked(kCar));
}
