#pragma once
// The purchase dialogs' shared part: the big price and the question, filled by the owner before
// it shows the dialog. The owner re-checks the price on confirm; the dialog checks nothing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class BuyBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> priceBig, buyQuestion;

 protected:
  // The price in the big text, the question under it.
  void Fill(int price, const std::string& question);
};
