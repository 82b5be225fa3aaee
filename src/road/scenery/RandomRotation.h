#pragma once
// Prop variation: the prop is turned a little about its up axis from the yaw it woke with.
#include "engine/core/component.h"

class RandomRotation : public engine::Component {
 public:
  float randomValue = 20;  // degrees either way
  float startRotY = 0;     // local yaw when it woke

  void Awake() override;
  void OnEnable() override;
};
