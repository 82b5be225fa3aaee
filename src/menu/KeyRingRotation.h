#pragma once
// A key's ring hanging at a slightly different angle each time the wall is shown.
#include "engine/core/component.h"

class KeyRingRotation : public engine::Component {
 public:
  void OnEnable() override;
};
