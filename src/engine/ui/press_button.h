#pragma once
// Working screens by object name: the gamepad handlers and screens find on-screen buttons by their
// exact names across every loaded scene (active objects only, the first found) and press them as a
// tap would.
#include <string_view>

namespace engine {
class Transform;
}

namespace engine::ui {

class Button;

enum class PressResult {
  Pressed,
  NotFound,         // no active object has that name
  NoButton,         // the object carries no button (logged: screens are meant to put one there)
  NotInteractable,  // only with onlyIfInteractable: the button is greyed out, nothing ran
};

// Runs the click listeners of the button on the first active object named `name`. A button that is
// not interactable is pressed too, unless `onlyIfInteractable` is set.
PressResult PressButton(std::string_view name, bool onlyIfInteractable = false);
// Whether an active object with exactly this name exists in a loaded scene.
bool IsPresent(std::string_view name);
// The button on the first active object with that name, or null.
Button* FindButton(std::string_view name);

// The same, looking only below `root` (depth first, active objects only): for screens whose
// buttons share names with the screens under them.
PressResult PressButtonUnder(const Transform& root, std::string_view name, bool onlyIfInteractable = false);
Button* FindButtonUnder(const Transform& root, std::string_view name);

}  // namespace engine::ui
