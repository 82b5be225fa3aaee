#pragma once
// On the menu leaderboard's list: lets the gamepad router scroll it with the stick.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class ScrollView;
}

class ScrollLeadList : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollView> scroller;  // the scroll view of its own object

  void Awake() override;
  // The list's velocity becomes (0, -500 x value).
  void ScrollIt(float scrollValue);
};
