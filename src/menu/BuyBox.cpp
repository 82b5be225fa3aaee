/*
 * Writes the price and the question into whichever of the two texts is present.
 */
#include "menu/BuyBox.h"

#include "engine/ui/text.h"

void BuyBox::Fill(int price, const std::string& question) {
  if (engine::ui::Text* t = priceBig.Get()) t->SetText(std::to_string(price));
  if (engine::ui::Text* t = buyQuestion.Get()) t->SetText(question);
}
