#pragma once
// A placeholder some capture scenes carry: it takes itself off its object as soon as it exists.
#include "engine/core/component.h"

class CaptureScreenRaw : public engine::Component {
 public:
  void Awake() override;
};
