#pragma once
// Developer aid: a text that shows, every frame, the names of the joysticks the platform lists.
#include <string>

#include "engine/core/component.h"

class ControllerChecker : public engine::Component {
 public:
  static ControllerChecker* Instance;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // The joystick names joined by ", ", or "none".
  static std::string NamesText();
};
