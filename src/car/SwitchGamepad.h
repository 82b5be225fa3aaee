#pragma once
// Developer aid: a single object that survives scene loads and does nothing else.
#include "engine/core/component.h"

class SwitchGamepad : public engine::Component {
 public:
  static SwitchGamepad* Instance;
  void Awake() override;
  void OnDestroy() override;
};
