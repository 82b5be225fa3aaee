#pragma once
// A screen's switch to the gamepad: its button shows only while a gamepad is available.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class CheckGamepadOn : public engine::Component {
 public:
  engine::Ref<engine::GameObject> button;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
  void ControllerOn();
  void ControllerOff();
};
