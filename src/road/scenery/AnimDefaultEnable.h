#pragma once
// Keeps an animator's "enabled" parameter across the object being switched off and on (the
// menu's car picker sets it on its car tags).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

class AnimDefaultEnable : public engine::Component {
 public:
  bool animEnabled = false;
  engine::Ref<engine::Animator> animator;  // its own, taken when it wakes

  void SetEnabled(bool isEnabled);

  void Awake() override;
  void OnEnable() override;
};
