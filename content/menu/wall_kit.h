#pragma once
// What the menu's three walls share: the invisible scroll area over a panel that the wall
// follows, solid low-poly pieces, labels standing on the wall, and the mounting of a wall in
// front of its panel's camera.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
namespace ui {
class ScrollView;
class WorldText;
}  // namespace ui
}  // namespace engine
class KeysRotator;

namespace content::menu {

// A drag area over the middle of `panel` (between the heading band and the bottom buttons) whose
// content is `contentHeight` reference units tall; the object also gets the wall's controller.
engine::ui::ScrollView* WallScrollArea(engine::Transform* panel, const std::string& name, float contentHeight);
// A lit solid of `mesh` in `color`.
engine::GameObject* Solid(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                          const engine::Color& color, const engine::Vec3& at);
// A label on the wall's front; lists turn their entries round, so the label is turned back to read.
engine::ui::WorldText* WallLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                                 float size, const engine::Vec3& at, const engine::Color& color);
// Walls are modelled in units of a wall 15 units away and hung at this scale.
inline constexpr float kWallScale = 0.27f;
// Hangs a wall built (and woken) at the scene's root in front of its panel's camera, so it is
// shown, and enabled, only while that panel is open; `at` is in the wall's own units.
void MountOnCamera(engine::GameObject* wall, engine::GameObject* camera, const engine::Vec3& at);
// The standing frame of a keychain wall, built switched off at the scene's root: the root
// ("<prefix>WallRoot"), the part that leans with the device ("<prefix>Lean", with its rotator), the
// board facing the camera ("<prefix>Facing") and the part that scrolls ("<prefix>Wall").
struct HangingWall {
  engine::GameObject* root = nullptr;
  KeysRotator* rotator = nullptr;
  engine::GameObject* moving = nullptr;
};
HangingWall BuildHangingWall(const std::string& prefix, const engine::Color& boardColor);
// A hidden holder for a wall's entry templates.
engine::GameObject* TemplateHolder(const std::string& name);

}  // namespace content::menu
