#pragma once
// What a screen shows in gamepad mode and in touch mode.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ControllerOnOff : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> iconsOn;   // shown in gamepad mode
  std::vector<engine::Ref<engine::GameObject>> iconsOff;  // shown in touch mode

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
  void ToggleIcons(bool turnOn);
};
