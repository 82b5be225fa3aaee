#pragma once
// The question before buying an avatar: its price in postcards and its picture.
#include <memory>

#include "menu/BuyBox.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}  // namespace ui
}  // namespace engine

class BuyCharBox : public BuyBox {
 public:
  engine::Ref<engine::ui::RawImage> avatarImage;

  void SetPrice(int price, std::shared_ptr<engine::Texture> avatarSprite);
};
