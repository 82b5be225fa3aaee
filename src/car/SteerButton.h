#pragma once
// Marks an on-screen steering button of the run display; `brakes` tells the brake button apart.
#include "engine/core/component.h"

class SteerButton : public engine::Component {
 public:
  bool brakes = false;
};
