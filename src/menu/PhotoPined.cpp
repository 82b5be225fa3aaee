/*
 * Keeps one avatar's state and mirrors it in the scene: SetPhoto fills in the picture and price,
 * and the other setters switch marks, price tag and greyness. State fields are written even when
 * the object that shows them is missing.
 */
#include "menu/PhotoPined.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

// Avatar 10 is column 2, row 1 of the atlas, giving the offset 0.002 + 0.25 = 0.252 and 1.002 - 2
// * 0.125 = 0.752. The random shift and tilt add to the present pose, so a repeated call moves the
// photo again.
void PhotoPined::SetPhoto(int index, int avatarPrice) {
  if (engine::GameObject* photo = photoObject.Get()) {
    photo->transform().Translate(engine::Vec3(engine::Random::U(-0.05f, 0.05f), 0, 0));
    photo->transform().Rotate(engine::Vec3(0, 0, 1), engine::Random::U(-5, 5));
  }
  avatarIndex = index;
  // Tile (index mod 8, index / 8) of the 8 x 8 atlas, counted from its top left.
  if (engine::Renderer* r = avatarMaterial.Get())
    r->material()->SetTextureOffset(
        "_MainTex", {0.002f + static_cast<float>(index % 8) * 0.125f,
                     1.002f - (std::floor(static_cast<float>(index) / 8) + 1) * 0.125f});
  price = avatarPrice;
  if (engine::ui::WorldText* t = priceText.Get()) t->SetText(std::to_string(avatarPrice));
}

void PhotoPined::SetPhotoActive(bool active) {
  isActive = active;
  if (engine::GameObject* m = activeMark.Get()) m->SetActive(active);
}

void PhotoPined::SetPhotoStatus(bool unlocked) {
  isUnlocked = unlocked;
  // Switches the text's parent, so the whole tag goes and not just the number.
  if (engine::ui::WorldText* t = priceText.Get())
    if (engine::Transform* tag = t->transform().parent()) tag->gameObject()->SetActive(!unlocked);
  if (engine::Renderer* r = avatarMaterial.Get()) r->material()->SetFloat("_BW", unlocked ? 0 : 1);
}

void PhotoPined::SetPhotoPicked(bool picked) {
  if (engine::GameObject* m = pickedMark.Get()) m->SetActive(picked);
}

void PhotoPined::OnCloned(const engine::CloneMap& map) {
  for (ObjectRef* o : {&photoObject, &activeMark, &pickedMark}) map.Remap(*o);
  map.Remap(avatarMaterial);
  map.Remap(priceText);
}
