#pragma once
// The first run's steering panel: it holds the run until the player has touched both halves of
// the screen, in either order and any time apart.
#include "engine/core/component.h"

class TutorialSteering : public engine::Component {
 public:
  bool leftTouch = false;
  bool rightTouch = false;

  void LeftT();
  void RightT();

 private:
  void Done();
};
