#pragma once
// The dialog shown in place of a purchase the player cannot pay: what is held, what is asked,
// and the currency's icon and way to earn more.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class LowMoneyBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> moneyOwned, priceToPay, description;
  engine::Ref<engine::GameObject> capsImg, postsImg, carBtn, trackBtn;

  // Fills the dialog for a price in caps (`caps`) or in postcards; the caller shows it.
  void ShowInf(int price, bool caps);
};
