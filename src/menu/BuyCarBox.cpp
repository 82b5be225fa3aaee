/*
 * Words the car purchase question and passes it to Fill.
 */
#include "menu/BuyCarBox.h"

void BuyCarBox::SetPrice(int price) {
  Fill(price, "Do you want to buy this\ncar for " + std::to_string(price) + " caps?");
}
