#include "menu/LowMoneyBox.h"

#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

void LowMoneyBox::ShowInf(int price, bool caps) {
  int owned = 0;
  if (ScoresManager* s = ScoresManager::Instance) owned = caps ? s->currentMoney : s->currentPostcards;
  if (engine::ui::Text* t = moneyOwned.Get()) t->SetText(std::to_string(owned));
  if (engine::ui::Text* t = priceToPay.Get()) t->SetText(std::to_string(price));
  if (engine::ui::Text* t = description.Get())
    t->SetText(caps ? "You don't have enough\ncaps to make this purchase."
                    : "You don't have enough\npostcards to make this purchase.");
  for (auto [ref, shown] : {std::pair{&capsImg, caps}, {&carBtn, caps}, {&postsImg, !caps}, {&trackBtn, !caps}})
    if (engine::GameObject* o = ref->Get()) o->SetActive(shown);
}

void LowMoneyBox::OnCloned(const engine::CloneMap& map) {
  map.Remap(moneyOwned);
  map.Remap(priceToPay);
  map.Remap(description);
  for (ObjectRef* o : {&capsImg, &postsImg, &carBtn, &trackBtn}) map.Remap(*o);
}
