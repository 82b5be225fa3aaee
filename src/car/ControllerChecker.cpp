/*
 * Writes the list of joystick names into the text component on the same object each frame, and
 * registers itself as the shared `Instance` through the singleton helpers.
 */
#include "car/ControllerChecker.h"

#include "catalogue/ManagerSingleton.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"

ControllerChecker* ControllerChecker::Instance = nullptr;

void ControllerChecker::Awake() { singleton::Claim(Instance, this); }
void ControllerChecker::OnDestroy() { singleton::Release(Instance, this); }

// The separator goes before each name except the first, so "A" and "B" give "A, B". An empty name
// still keeps its place: an empty one followed by "Pad" gives ", Pad".
std::string ControllerChecker::NamesText() {
  const std::vector<std::string>& names = engine::Input::GetJoystickNames();
  if (names.empty()) return "none";
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) text += ", ";
    text += names[i];
  }
  return text;
}

void ControllerChecker::Update() {
  // The text component is looked up anew each frame, and without one the update does nothing.
  if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(NamesText());
}
