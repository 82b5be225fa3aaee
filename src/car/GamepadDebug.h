#pragma once
// Developer aid: logs every gamepad button that went down in the frame, by number.
#include "engine/core/component.h"

class GamepadDebug : public engine::Component {
 public:
  void Update() override;
};
