#pragma once
// Switches its own object off a while after it was switched on.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

class DelayedOff : public engine::Component {
 public:
  float lifeTime = 2;  // game seconds

  void OnEnable() override;

 private:
  engine::Sequence DeactivateObj();
};
