#include "boot/MBTextures.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

void MBTextures::TurnOnRT(bool turnOn) {
  for (auto* image : {currentRT.Get(), preRT.Get(), prePreRT.Get()})
    if (image) image->gameObject()->SetActive(turnOn);
}

void MBTextures::ClearTextures() {
  for (auto& t : shown_) t.reset();
  for (auto* image : {currentRT.Get(), preRT.Get(), prePreRT.Get()})
    if (image) image->SetTexture(engine::ui::kNoTexture);
}

void MBTextures::SetTextures(std::shared_ptr<engine::Texture> current, std::shared_ptr<engine::Texture> previous,
                             std::shared_ptr<engine::Texture> beforePrevious, std::shared_ptr<engine::Texture>) {
  // The images draw these once the interface can name a render texture; until then they keep them.
  shown_ = {std::move(current), std::move(previous), std::move(beforePrevious)};
}
