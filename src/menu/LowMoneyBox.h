#pragma once
// The dialog shown in place of a purchase the player cannot pay: what they hold, what it costs,
// and in which currency.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class LowMoneyBox : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  engine::Ref<engine::ui::Text> moneyOwned, priceToPay, description;
  ObjectRef capsImg, postsImg, carBtn, trackBtn;

  // Fills the dialog for a price in caps (`caps`) or in postcards; the caller shows it.
  void ShowInf(int price, bool caps);
  void OnCloned(const engine::CloneMap& map) override;
};
