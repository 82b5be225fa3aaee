/*
 * Words the track purchase question and passes it to Fill.
 */
#include "menu/BuyTrackBox.h"

void BuyTrackBox::SetPrice(int price) {
  Fill(price, "Do you want to buy this\ntrack for " + std::to_string(price) + " postcards?");
}
