/*
 * Words the coolness upgrade question and passes it to Fill.
 */
#include "menu/BuyCoolBox.h"

void BuyCoolBox::SetPrice(int price) {
  Fill(price, "Do you want to buy the coolness\nupgrade for " + std::to_string(price) + " caps?");
}
