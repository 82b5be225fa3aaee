#pragma once
// The steering sensitivity slider of the settings: at most 1.5, stored as "steeringSensitivity".
#include "engine/core/component.h"

class SensitivityControler : public engine::Component {
 public:
  void Awake() override;
  void SetSensitivity(float sens);
};
