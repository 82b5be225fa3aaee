#pragma once
// A fish that wiggles from side to side and spins about its length.
#include "engine/core/component.h"
#include "engine/core/math.h"

class FishRotator : public engine::Component {
 public:
  engine::Vec3 currentPosition{0};  // the Euler angles being written
  void Update() override;
};
