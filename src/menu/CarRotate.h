#pragma once
// A turntable worked by one finger: the drag's sideways motion spins the object about its up
// axis, and the spin eases out when the finger lifts.
#include "engine/core/component.h"

class CarRotate : public engine::Component {
 public:
  float currentSpeed = 0;  // turn speed

  void OnEnable() override;
  void Update() override;
  // The new speed after a frame of `dt` with one finger moved `d` sideways (`touching`), or none.
  static float NextSpeed(float speed, bool touching, bool began, float d, float dt);
};
