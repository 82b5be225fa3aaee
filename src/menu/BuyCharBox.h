#pragma once
// The question before buying an avatar: its price in postcards and its picture.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

class BuyCharBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> priceBig, buyQuestion;
  engine::Ref<engine::ui::RawImage> avatarImage;

  void SetPrice(int price, std::shared_ptr<engine::Texture> avatarSprite);
  void OnCloned(const engine::CloneMap& map) override;
};
