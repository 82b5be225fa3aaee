#pragma once
// On the track picker's panel: while it is shown, swipes page the track picker.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SwipeDetector;

class TrackPicker : public engine::Component {
 public:
  engine::Ref<SwipeDetector> sd;
  void OnEnable() override;
};
