/*
 * Looks up a logo by car index and puts it on the image; an index outside the list gives a null
 * texture.
 */
#include "menu/CarLogos.h"

#include "engine/ui/image.h"

std::shared_ptr<engine::Texture> CarLogos::GetCarLogo(int index) const {
  if (index < 0 || index >= static_cast<int>(carLogos.size())) return nullptr;
  return carLogos[static_cast<size_t>(index)];
}

void CarLogos::ChangeLogo(int index) {
  if (engine::ui::RawImage* image = carLogo.Get()) image->SetTexture(GetCarLogo(index));
}
