/*
 * Holds a share of each shown texture beside the image that displays it, both in the same order.
 * An unset image is skipped, though its texture is still kept in shown_.
 */
#include "boot/MBTextures.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

void MBTextures::TurnOnRT(bool turnOn) {
  for (auto* image : {currentRT.Get(), preRT.Get(), prePreRT.Get()})
    if (image) image->gameObject()->SetActive(turnOn);
}

void MBTextures::ClearTextures() {
  // These shares must go too, since a texture held here could not be freed.
  for (auto& t : shown_) t.reset();
  for (auto* image : {currentRT.Get(), preRT.Get(), prePreRT.Get()})
    if (image) image->SetTexture(nullptr);
}

void MBTextures::SetTextures(std::shared_ptr<engine::Texture> current, std::shared_ptr<engine::Texture> previous,
                             std::shared_ptr<engine::Texture> beforePrevious, std::shared_ptr<engine::Texture>) {
  shown_ = {std::move(current), std::move(previous), std::move(beforePrevious)};
  engine::ui::RawImage* images[] = {currentRT.Get(), preRT.Get(), prePreRT.Get()};
  for (size_t i = 0; i < 3; ++i)
    if (images[i]) images[i]->SetTexture(shown_[i]);
}
