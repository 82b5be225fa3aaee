/*
 * Words the avatar question for Fill and hands the picture to the dialog's image, if there is one.
 */
#include "menu/BuyCharBox.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"

void BuyCharBox::SetPrice(int price, std::shared_ptr<engine::Texture> avatarSprite) {
  Fill(price, "Do you want to buy this\navatar for " + std::to_string(price) + " postcards?");
  if (engine::ui::RawImage* image = avatarImage.Get()) image->SetTexture(std::move(avatarSprite));
}
