#pragma once
// The seasonal gift in the menu: taking it hands out track 3 once; after that it stays hidden for
// good (also when track 3 is already owned).
#include <string>

#include "engine/core/component.h"

class ChristmasGift : public engine::Component {
 public:
  static constexpr int kGiftTrack = 3;
  std::string playerPrefsName;  // the stored key (content)

  // The gift's control was pressed.
  void MakeSeen();

  void Start() override;
};
