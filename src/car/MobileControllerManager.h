#pragma once
// Which controls drive the game, touch or gamepad; long-lived from boot. Every start of the
// application is in touch mode. The gamepad poll and the switch between the modes arrive with the
// driving input.
#include "engine/core/component.h"

class MobileControllerManager : public engine::Component {
 public:
  static MobileControllerManager* Instance;

  bool gamepadOn = false;         // gamepad mode is active
  bool gamepadAvailable = false;  // a gamepad was present at the last poll

  void Awake() override;
  void OnDestroy() override;

  bool IsGamepadConnected() const { return gamepadOn; }
  bool IsGamepadAvailable() const { return gamepadAvailable; }
};
