#pragma once
// The dialog of the car picker's car purchase, in caps.
#include "menu/BuyBox.h"

class BuyCarBox : public BuyBox {
 public:
  void SetPrice(int price);
};
