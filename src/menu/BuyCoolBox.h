#pragma once
// The dialog of the car picker's coolness upgrade, in caps.
#include "menu/BuyBox.h"

class BuyCoolBox : public BuyBox {
 public:
  void SetPrice(int price);
};
