#pragma once
// Which controls drive the game, touch or gamepad; long-lived from boot. Every start of the
// application is in touch mode. Once a second (real time, so also while paused) it looks for a
// gamepad: a new one brings the question whether to use it, a lost one in gamepad mode switches
// back to touch. A switch during a run pauses it and changes the car's steering type.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class MobileControllerManager : public engine::Component {
 public:
  static MobileControllerManager* Instance;

  bool gamepadOn = false;         // gamepad mode is active
  bool gamepadAvailable = false;  // a gamepad was present at the last poll
  engine::Ref<engine::GameObject> infoCanvas;        // the notice shown for 3 s
  engine::Ref<engine::GameObject> infoConnected;     // its content for a gamepad that came
  engine::Ref<engine::GameObject> infoDisconnected;  // its content for a gamepad that went
  engine::Ref<engine::GameObject> questionCanvas;    // asks whether to switch to the gamepad

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool IsGamepadConnected() const { return gamepadOn; }
  bool IsGamepadAvailable() const { return gamepadAvailable; }

  // Switch to gamepad mode (only while a gamepad is available) and back to touch mode.
  void ActivateContoller();
  void DeactivateController();

  // One poll: the gamepad's arrival or loss is acted on (only while a gamepad-hint toggler exists).
  void Poll();

 private:
  void Switch(bool gamepad);
  engine::Sequence PollSequence();
  engine::Sequence NoticeSequence(bool connected);
};
