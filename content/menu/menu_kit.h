#pragma once
// What the menu's panel files share: a panel that plays in and out through its animator's
// "opened", buttons with a pressed look for the gamepad's presses, the one dialog of the menu
// (a dimming cover, a box with a title and a text, a confirm and a cancel button).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/screen_kit.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class MenuAnimController;

namespace content::menu {

using screens::On;

// A full-screen panel under `root`, hidden; its animator plays it in and out with "opened".
engine::GameObject* Panel(const std::string& name, engine::Transform* root);
// A panel's heading in a leaning band at its top right, `top` reference units down from the
// panel's top edge.
inline constexpr float kHeadingTop = 160;
// On the walls the band sits just under the top bar, above the wall's first row.
inline constexpr float kWallHeadingTop = 80;
void Heading(engine::Transform* panel, const std::string& title, float top = kHeadingTop);

// A button that sinks a little while held and for a moment when the gamepad presses it.
engine::ui::Button* MenuButton(std::string_view name, engine::Transform* parent, const std::string& label,
                               const engine::Color& color, screens::Anchor anchor, float x, float y, float w,
                               float h, std::function<void()> onClick);
// A small grey hint of the gamepad button that does the same, shown only in gamepad mode.
void PadHint(engine::GameObject* button, const std::string& glyph);
// The hints made since the scene's builder last took them, for its gamepad-mode switcher.
std::vector<engine::Ref<engine::GameObject>>& PadHints();

// The menu's dialog: hidden at first; the confirm button (none when `confirmLabel` is empty)
// runs `onConfirm`, the cancel button closes the dialog and then runs `onCancel` when given.
struct DialogContent {
  std::string name, title, text;
  std::string confirmName, confirmLabel;
  std::function<void()> onConfirm;
  std::string cancelName, cancelLabel;
  std::function<void()> onCancel;
  float width = 560, height = 300;
};
struct DialogParts {
  engine::GameObject* dialog = nullptr;  // the cover, the object shown and hidden
  engine::GameObject* box = nullptr;
  engine::ui::Text* text = nullptr;
};
DialogParts MenuDialog(engine::Transform* root, const DialogContent& words);

}  // namespace content::menu
