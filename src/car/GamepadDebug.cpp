/*
 * Checks the gamepad buttons each frame and logs the number of each one that has just gone down.
 */
#include "car/GamepadDebug.h"

#include "engine/core/log.h"
#include "engine/input/input_system.h"

void GamepadDebug::Update() {
  // The loop ends at the smaller of the two limits, so the cast stays below the engine's button
  // count. The "joystick 1" in the message is fixed text.
  for (int i = 0; i < engine::kGamepadButtonCount && i < 20; ++i) {
    if (engine::Input::GetGamepadButtonDown(static_cast<engine::GamepadButton>(i))) {
      engine::Log::Info("joystick 1 button ", i);
    }
  }
}
