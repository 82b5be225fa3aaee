/*
 * Holds the gamepad mode in a static flag and applies it to the hints through ObjectsToggle.
 */
#include "menu/SwitchOnOff.h"

#include "engine/core/game_object.h"

SwitchOnOff* SwitchOnOff::Instance = nullptr;
bool SwitchOnOff::isControllerOn = false;

void SwitchOnOff::Awake() { Instance = this; }

void SwitchOnOff::Start() { ObjectsToggle(isControllerOn); }

void SwitchOnOff::OnDestroy() {
  // Cleared only if it is still this object, since another toggler may already have registered
  // itself in Awake.
  if (Instance == this) Instance = nullptr;
}

void SwitchOnOff::OnCloned(const engine::CloneMap& map) {
  for (auto& o : objectsOn) map.Remap(o);
}

void SwitchOnOff::ObjectsToggle(bool switchOn) {
  isControllerOn = switchOn;
  for (const auto& ref : objectsOn)
    if (engine::GameObject* o = ref.Get()) o->SetActive(switchOn);
}
