#include "road/addons/PepikAddon.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "road/life/RoadLifeLinks.h"

void PepikAddon::OnCloned(const engine::CloneMap& map) {
  map.Remap(standardCool);
  map.Remap(addonCool);
}

void PepikAddon::OnEnable() {
  // A stored cool flag for a car that is not owned (left from an earlier save) does not count.
  const bool cool = CarMovement::StoredCoolFlag(kCar) == 1 && RoadLifeLinks::Get().CarUnlocked(kCar);
  if (engine::GameObject* s = standardCool.Get()) s->SetActive(!cool);
  if (engine::GameObject* a = addonCool.Get()) a->SetActive(cool);
}
