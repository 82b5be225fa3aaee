#pragma once
// The run scene's engine sound. Least form until the engine sound arrives: it keeps whether the
// loops and the low-fuel warning would be playing.
#include "engine/core/component.h"

class CarSoundManager : public engine::Component {
 public:
  static CarSoundManager* Instance;

  bool enginePlaying = false;
  bool fuelWarning = false;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  void StartEngineSound() { enginePlaying = true; }
  void EngineDieNow(bool stop) {
    enginePlaying = !stop;
    if (stop) fuelWarning = false;
  }
  void EngineDown() { EngineDieNow(true); }
  void EngineOOF() { EngineDieNow(true); }
  void FuelAlmostEmplty() { fuelWarning = true; }
  void Refueled() { fuelWarning = false; }
};
