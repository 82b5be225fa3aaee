/*
 * Writes the held amount, the price and a message for one of two currencies, and switches the
 * matching objects on.
 */
#include "menu/LowMoneyBox.h"

#include <string>

#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

void LowMoneyBox::ShowInf(int price, bool caps) {
  const ScoresManager* scores = ScoresManager::Instance;
  // Without a ScoresManager the dialog shows 0 as held.
  const int held = scores ? (caps ? scores->currentMoney : scores->currentPostcards) : 0;
  if (engine::ui::Text* t = moneyOwned.Get()) t->SetText(std::to_string(held));
  if (engine::ui::Text* t = priceToPay.Get()) t->SetText(std::to_string(price));
  if (engine::ui::Text* t = description.Get())
    t->SetText(caps ? "You don't have enough\ncaps to make this purchase."
                    : "You don't have enough\npostcards to make this purchase.");
  // Sets both currencies' objects each time, so a dialog last filled for caps shows no caps icon
  // or button when filled for postcards.
  for (const auto& [object, shown] : {std::pair{&capsImg, caps}, std::pair{&carBtn, caps},
                                      std::pair{&postsImg, !caps}, std::pair{&trackBtn, !caps}})
    if (engine::GameObject* o = object->Get()) o->SetActive(shown);
}
