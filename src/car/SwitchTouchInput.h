#pragma once
// Developer aid: places a copy of the `newSystem` template under itself when it wakes.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SwitchTouchInput : public engine::Component {
 public:
  engine::Ref<engine::GameObject> newSystem;
  engine::Ref<engine::GameObject> oldSystem;  // kept for content; not placed
  void Awake() override;
};
