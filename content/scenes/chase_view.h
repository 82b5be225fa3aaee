#pragma once
// Keeps the run's camera behind the player's car: a point above and behind the car, turned with
// it, reached smoothly, looking a little ahead of the car.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace content {

class ChaseView : public engine::Component {
 public:
  engine::Vec3 offset{0, 3.4f, -8.5f};  // in the car's yaw frame
  float lookAhead = 6;
  float lookHeight = 0.6f;
  float positionSmooth = 5;
  float turnSmooth = 4;

  void LateUpdate() override;

 private:
  bool placed_ = false;
  float yaw_ = 0;
};

}  // namespace content
