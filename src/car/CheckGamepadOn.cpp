/*
 * Shows or hides a button by gamepad availability when the screen is enabled, and passes the on
 * and off requests to `MobileControllerManager`. Without a manager both requests are ignored.
 */
#include "car/CheckGamepadOn.h"

#include "car/MobileControllerManager.h"
#include "engine/core/game_object.h"

void CheckGamepadOn::OnEnable() {
  if (engine::GameObject* b = button.Get()) {
    // Availability is read at this moment only, so the button keeps its state until the component
    // is enabled again. A missing manager counts as no gamepad and hides the button.
    b->SetActive(MobileControllerManager::Instance && MobileControllerManager::Instance->gamepadAvailable);
  }
}

void CheckGamepadOn::ControllerOn() {
  if (MobileControllerManager::Instance) MobileControllerManager::Instance->ActivateContoller();
}

void CheckGamepadOn::ControllerOff() {
  if (MobileControllerManager::Instance) MobileControllerManager::Instance->DeactivateController();
}

void CheckGamepadOn::OnCloned(const engine::CloneMap& map) { map.Remap(button); }
