/*
 * Switches two groups of objects in opposite directions, following the manager's gamepad mode each
 * time the component is enabled. Without a manager the touch mode set is shown.
 */
#include "car/ControllerOnOff.h"

#include "car/MobileControllerManager.h"
#include "engine/core/game_object.h"

void ControllerOnOff::OnEnable() {
  ToggleIcons(MobileControllerManager::Instance && MobileControllerManager::Instance->gamepadOn);
}

void ControllerOnOff::OnCloned(const engine::CloneMap& map) {
  for (auto& icon : iconsOn) map.Remap(icon);
  for (auto& icon : iconsOff) map.Remap(icon);
}

// The off list is handled second, so an object placed in both lists ends up with the touch mode
// state. Empty references are skipped.
void ControllerOnOff::ToggleIcons(bool turnOn) {
  for (auto& icon : iconsOn)
    if (engine::GameObject* o = icon.Get()) o->SetActive(turnOn);
  for (auto& icon : iconsOff)
    if (engine::GameObject* o = icon.Get()) o->SetActive(!turnOn);
}
