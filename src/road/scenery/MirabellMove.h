#pragma once
// Slides its object sideways once told to (the tractor of a promotional shot).
#include "engine/core/component.h"

class MirabellMove : public engine::Component {
 public:
  bool moveIt = false;
  float speed = -1;

  void Update() override;
};
