#pragma once
// On the car picker's panel: while it is shown, swipes page the car picker.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SwipeDetector;

class CarPicker : public engine::Component {
 public:
  engine::Ref<SwipeDetector> sd;
  void OnEnable() override;
};
