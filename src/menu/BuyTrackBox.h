#pragma once
// The dialog of the track picker's track purchase, in postcards.
#include "menu/BuyBox.h"

class BuyTrackBox : public BuyBox {
 public:
  void SetPrice(int price);
};
