#include "menu/BuyCharBox.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void BuyCharBox::SetPrice(int price, std::shared_ptr<engine::Texture> avatarSprite) {
  const std::string amount = std::to_string(price);
  if (engine::ui::Text* t = priceBig.Get()) t->SetText(amount);
  if (engine::ui::Text* t = buyQuestion.Get()) t->SetText("Do you want to buy this\navatar for " + amount + " postcards?");
  if (engine::ui::RawImage* image = avatarImage.Get()) image->SetTexture(std::move(avatarSprite));
}

void BuyCharBox::OnCloned(const engine::CloneMap& map) {
  map.Remap(priceBig);
  map.Remap(buyQuestion);
  map.Remap(avatarImage);
}
