/*
 * Builds the menu's opening panel: play, tutorial and leaderboards call MenuAnimController, exit
 * opens the dialog held by MainMenuController, and settings gets its action later from
 * BuildMainMenu. The panel is returned so that the caller can hang more on it.
 */
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/MainMenuController.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

namespace content::menu {
using namespace screens;

engine::GameObject* BuildMainPanel(engine::Transform* root, MenuAnimController& menu, MainMenuController& router) {
  engine::GameObject* panel = Panel("MainPanel", root);
  engine::Transform* p = &panel->transform();
  engine::ui::Button* play = MenuButton(menunames::kPlayButton, p, "PLAY", kGo, Anchor::BottomLeft, 60, 250, 360, 84,
                                        On(&menu, [](MenuAnimController& m) { m.GoToCarPicker(); }));
  play->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(40);
  PadHint(play->gameObject(), "A");
  engine::ui::Button* tutorial = MenuButton("TutorialBtn", p, "TUTORIAL", kNeutral, Anchor::BottomLeft, 60, 170, 360, 60,
                                            On(&menu, [](MenuAnimController& m) { m.GoToTutorial(); }));
  (void)tutorial;
  // No action yet: the settings dialog is built later, and BuildMainMenu then finds this button by
  // its name to add the listener. Under another name a click would open nothing.
  engine::ui::Button* settings = MenuButton(menunames::kSettingsBtn, p, "SETTINGS", kNeutral, Anchor::BottomLeft, 60, 100,
                                            360, 60, nullptr);
  PadHint(settings->gameObject(), "=");
  engine::Ref<MainMenuController> r = &router;
  // The pointer's way to the question that Back and Escape ask.
  MenuButton("ExitBtn", p, "EXIT", kNeutral, Anchor::BottomLeft, 60, 30, 360, 60, [r] {
    // exitObj is set only after this panel is built, so it is read at the click instead of being
    // captured here. If the router is gone or the dialog is not set, the click does nothing.
    if (MainMenuController* c = r.Get())
      if (engine::GameObject* dialog = c->exitObj.Get()) dialog->SetActive(true);
  });
  // The games service's leaderboards, beside its achievements (which the services put here).
  engine::ui::Button* leads = MenuButton(menunames::kLeaderboardsBtn, p, "LEADERBOARDS", kNeutral, Anchor::BottomRight,
                                         28, 170, 210, 48, On(&menu, [](MenuAnimController& m) { m.ShowLeads(); }));
  leads->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(17);
  PadHint(leads->gameObject(), "RB");
  menu.mainAnimator = panel->GetComponent<engine::Animator>();
  return panel;
}

}  // namespace content::menu
