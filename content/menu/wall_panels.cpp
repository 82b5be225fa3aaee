#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

// The key wall, the achievement wall and the avatar wall fill these panels when they are built;
// until then each panel is its place in the menu's moves, with its title and its way back.
namespace content::menu {
using namespace screens;

void BuildWallPanels(engine::Transform* root, MenuAnimController& menu) {
  struct Wall {
    const char* name;
    const char* title;
    MenuAnimController::AnimatorRef MenuAnimController::*animator;
    void (*back)(MenuAnimController&);
  };
  const Wall walls[] = {
      {"KeysPanel", "CAR KEYS", &MenuAnimController::keysAnimator, [](MenuAnimController& m) { m.GoBackKeys(); }},
      // Back to the main panel; the wall's way in from the track picker brings its own way back.
      {"AchievementsPanel", "ACHIEVEMENTS", &MenuAnimController::achAnimator,
       [](MenuAnimController& m) { m.GoBackMAchievements(); }},
      {"AvatarPanel", "PROFILE", &MenuAnimController::charAnimator,
       [](MenuAnimController& m) { m.GoBackCharPicker(); }},
  };
  for (const Wall& w : walls) {
    engine::GameObject* panel = Panel(w.name, root);
    Heading(&panel->transform(), w.title);
    auto back = w.back;
    MenuButton(menunames::kBackButton, &panel->transform(), "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
               On(&menu, [back](MenuAnimController& m) { back(m); }));
    menu.*(w.animator) = panel->GetComponent<engine::Animator>();
  }

  // The close-up of the picked car has no camera of its own: the car zooms under the car
  // picker's.
  engine::GameObject* zoom = Panel("ZoomPanel", root);
  MenuButton(menunames::kBackButton, &zoom->transform(), "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
             On(&menu, [](MenuAnimController& m) { m.GoBackCarPickerZoom(); }));
  menu.zoomAnimator = zoom->GetComponent<engine::Animator>();
}

}  // namespace content::menu
