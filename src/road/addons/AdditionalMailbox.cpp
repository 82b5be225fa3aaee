/*
 * Fetches the replacement texture once in Start, so AddDamage only has to switch between it and
 * the car's own as the count changes.
 */
#include "road/addons/AdditionalMailbox.h"

#include "car/CarObject.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"

void AdditionalMailbox::OnCloned(const engine::CloneMap& map) { map.Remap(carObject); }

void AdditionalMailbox::Start() {
  carObject = GetComponent<CarObject>();
  if (CarObject* car = carObject.Get()) newTexture = car->LoadOtherTexture(newTextureIndex);
}

void AdditionalMailbox::AddDamage(int value) {
  CarObject* car = carObject.Get();
  if (!car) return;
  // Zero means repaired; 1 and 7 give the same damaged look.
  if (value != 0) car->ChangeTexture(newTexture);
  else car->ResetTexture();
}
