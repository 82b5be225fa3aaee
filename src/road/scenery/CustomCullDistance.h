#pragma once
// On a camera: draws every layer but one only up to a set distance and pulls the fog in to match
// while it is enabled. Layer 22 keeps the camera's own far limit (distant landmarks).
#include "engine/core/component.h"

class CustomCullDistance : public engine::Component {
 public:
  static constexpr int kFarLayer = 22;

  float drawDistance = 50;
  float fogDis = 50;  // the fog end distance in force before it was enabled

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
