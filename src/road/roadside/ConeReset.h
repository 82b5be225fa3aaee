#pragma once
// On a traffic cone of the RoadCones row: each time the cone is switched on it stands up again
// where it stood when it first woke, with its collider on.
#include "engine/core/component.h"
#include "engine/core/math.h"

class ConeReset : public engine::Component {
 public:
  engine::Vec3 startPosition{0};            // recorded when the cone wakes
  engine::Vec3 startRotation{-90, -90, 90};  // Euler degrees (content)

  void Awake() override;
  void OnEnable() override;
};
