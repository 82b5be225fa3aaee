#pragma once
// The rumble of a cobbled street: follows the car's speed on asphalt, silent on dirt, while paused
// and after the run.
#include "engine/core/component.h"

class Cobblestone : public engine::Component {
 public:
  float volume = 0;

  // The rumble for a shown speed on a road of type 0 (asphalt) to 1 (dirt).
  static float VolumeFor(float speed, float roadType, bool paused, bool ended);

  void Update() override;
};
