#pragma once
// The main menu's stage follows the phone's tilt: a turn of up to 20 degrees either way about the
// car's calibrated three-quarter view and a slight roll, quick in the middle of the range and slow
// at its ends. The resting pose is learnt anew when enabled, whenever the phone rests near it and
// at the latest every 15 s. The lean itself is the walls' one, shared through DeviceTilt.
#include "engine/core/component.h"
#include "menu/DeviceTilt.h"

class MainCarRotator : public engine::Component {
 public:
  DeviceTilt tilt;  // smooth, newRot, baseMatrix, currentAcceleration, lastCalibration, directionInverted

  void OnEnable() override;
  void Update() override;
  void Calibrate();
};
