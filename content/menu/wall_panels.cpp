#include <functional>

#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

// The key wall, the achievement wall and the avatar wall, each in its panel with its title and
// its way back, and the buttons on the main panel and the pickers that lead to them.
namespace content::menu {
using namespace screens;

void BuildWallPanels(engine::Transform* root, MenuAnimController& menu, CarLogos* carLogos) {
  struct Wall {
    const char* name;
    const char* title;
    MenuAnimController::AnimatorRef MenuAnimController::*animator;
    MenuAnimController::ObjectRef MenuAnimController::*camera;
    void (*back)(MenuAnimController&);
    std::function<void(engine::GameObject*, engine::GameObject*)> build;
  };
  const Wall walls[] = {
      {"KeysPanel", "CAR KEYS", &MenuAnimController::keysAnimator, &MenuAnimController::keysCamera,
       [](MenuAnimController& m) { m.GoBackKeys(); },
       [carLogos](engine::GameObject* panel, engine::GameObject* camera) { BuildKeyWall(panel, camera, carLogos); }},
      // Back to the main panel; the wall's way in from the track picker brings its own way back.
      {"AchievementsPanel", "ACHIEVEMENTS", &MenuAnimController::achAnimator, &MenuAnimController::achCamera,
       [](MenuAnimController& m) { m.GoBackMAchievements(); }, BuildAchievementWall},
      {"AvatarPanel", "PROFILE", &MenuAnimController::charAnimator, &MenuAnimController::charCamera,
       [](MenuAnimController& m) { m.GoBackCharPicker(); }, BuildAvatarWall},
  };
  for (const Wall& w : walls) {
    engine::GameObject* panel = Panel(w.name, root);
    w.build(panel, (menu.*(w.camera)).Get());
    // Over the wall's top row the band would hide its right-hand entries.
    Heading(&panel->transform(), w.title, kWallHeadingTop);
    auto back = w.back;
    MenuButton(menunames::kBackButton, &panel->transform(), "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
               On(&menu, [back](MenuAnimController& m) { back(m); }));
    menu.*(w.animator) = panel->GetComponent<engine::Animator>();
  }

  // The ways in: the keys from the car picker, the achievements from the main panel, the profile
  // from the main panel and both pickers (each returns where it came from).
  auto panelNamed = [root](const char* name) -> engine::Transform* { return root->Find(name); };
  if (engine::Transform* car = panelNamed("CarPicker")) {
    engine::ui::Button* keys = MenuButton(menunames::kCarKeysBtn, car, "KEYS", kNeutral, Anchor::TopLeft, 28, 100, 170, 52,
                                          On(&menu, [](MenuAnimController& m) { m.GoToKeys(); }));
    PadHint(keys->gameObject(), "MENU");
  }
  if (engine::Transform* main = panelNamed("MainPanel"))
    MenuButton("AchWallBtn", main, "KEYCHAINS", kNeutral, Anchor::BottomRight, 28, 240, 210, 48,
               On(&menu, [](MenuAnimController& m) { m.ShowAch(true); }));
  const struct {
    const char* panel;
    int level;
  } profiles[] = {{"MainPanel", 0}, {"CarPicker", 1}, {"TrackPicker", 2}};
  for (const auto& p : profiles)
    if (engine::Transform* t = panelNamed(p.panel)) {
      const int level = p.level;
      MenuButton("ProfileBtn", t, "PROFILE", kNeutral, Anchor::TopLeft, level == 1 ? 210 : 28, 100, 170, 52,
                 On(&menu, [level](MenuAnimController& m) { m.GoToCharPicker(level); }));
    }

  // The close-up of the picked car has no camera of its own: the car zooms under the car
  // picker's.
  engine::GameObject* zoom = Panel("ZoomPanel", root);
  MenuButton(menunames::kBackButton, &zoom->transform(), "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
             On(&menu, [](MenuAnimController& m) { m.GoBackCarPickerZoom(); }));
  menu.zoomAnimator = zoom->GetComponent<engine::Animator>();
}

}  // namespace content::menu
