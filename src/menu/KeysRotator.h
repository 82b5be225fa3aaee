#pragma once
// Leans a wall with the phone's tilt and swings its keychains when the phone is shaken.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "menu/DeviceTilt.h"

class AchList;

class KeysRotator : public engine::Component {
 public:
  engine::Ref<AchList> achievementsList;
  DeviceTilt tilt;  // smooth, newRot, baseMatrix, currentAcceleration, lastCalibration, directionInverted
  engine::Vec2 oldAcceleration{0};

  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  void Calibrate();
};
