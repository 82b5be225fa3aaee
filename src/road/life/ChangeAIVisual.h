#pragma once
// A roadside trigger that sets the paint of traffic cars passing through it blending towards its
// value (into a dirt stretch: 1, back onto asphalt: 0).
#include "engine/core/component.h"

class ChangeAIVisual : public engine::Component {
 public:
  float nextColor = 0;
  void OnTriggerEnter(engine::Collider& other) override;
};
