#pragma once
// Beside the menu cars' materials: swaps the selected car's menu model between its plain and its
// cool look, from the stored choice.
#include "engine/core/component.h"

class CoolnessSwitch : public engine::Component {
 public:
  void OnEnable() override;
  void CheckType();
  void SetCarsType(bool isCool);
};
