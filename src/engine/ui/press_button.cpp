#include "engine/ui/press_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace engine::ui {

PressResult PressButton(std::string_view name, bool onlyIfInteractable) {
  GameObject* object = GameObject::Find(name);
  if (!object) return PressResult::NotFound;
  auto* button = object->GetComponent<Button>();
  if (!button) {
    Log::Warning("ui: '", std::string(name), "' has no button to press");
    return PressResult::NoButton;
  }
  if (onlyIfInteractable && !button->IsInteractable()) return PressResult::NotInteractable;
  button->Press();
  return PressResult::Pressed;
}

bool IsPresent(std::string_view name) { return GameObject::Find(name) != nullptr; }

Button* FindButton(std::string_view name) {
  GameObject* object = GameObject::Find(name);
  return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace engine::ui
