/*
 * Looks up objects by name, either through GameObject::Find or by a search below a given root, and
 * passes the result to one shared press routine or returns its button. The first object with the
 * name decides the outcome, even when it carries no button.
 */
#include "engine/ui/press_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace engine::ui {

namespace {
// Tests each child before descending into it, so a match hides its own descendants and later
// siblings. An inactive child is skipped with its whole subtree, and the root itself is never
// tested.
GameObject* FindActiveUnder(const Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* child = root.GetChild(i);
    GameObject* o = child->gameObject();
    if (!o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    if (GameObject* deeper = FindActiveUnder(*child, name)) return deeper;
  }
  return nullptr;
}

PressResult Press(GameObject* object, std::string_view name, bool onlyIfInteractable) {
  if (!object) return PressResult::NotFound;
  auto* button = object->GetComponent<Button>();
  if (!button) {
    Log::Warning("ui: '", std::string(name), "' has no button to press");
    return PressResult::NoButton;
  }
  // Checked before Press, so no listener runs when this result is returned.
  if (onlyIfInteractable && !button->IsInteractable()) return PressResult::NotInteractable;
  button->Press();
  return PressResult::Pressed;
}
}  // namespace

PressResult PressButton(std::string_view name, bool onlyIfInteractable) {
  return Press(GameObject::Find(name), name, onlyIfInteractable);
}

PressResult PressButtonUnder(const Transform& root, std::string_view name, bool onlyIfInteractable) {
  return Press(FindActiveUnder(root, name), name, onlyIfInteractable);
}

// Null covers both a missing object and one without a button.
Button* FindButtonUnder(const Transform& root, std::string_view name) {
  GameObject* object = FindActiveUnder(root, name);
  return object ? object->GetComponent<Button>() : nullptr;
}

bool IsPresent(std::string_view name) { return GameObject::Find(name) != nullptr; }

Button* FindButton(std::string_view name) {
  GameObject* object = GameObject::Find(name);
  return object ? object->GetComponent<Button>() : nullptr;
}

}  // namespace engine::ui
