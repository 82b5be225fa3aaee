#include "content/scenes/steering_controls.h"

#include <string>

#include "car/CheckGamepadOn.h"
#include "car/ControllerOnOff.h"
#include "car/SteerButton.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/SwitchOnOff.h"
#include "run/IngameController.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;

void MarkSteerButton(const engine::Ref<engine::ui::RectTransform>& rect, bool brakes) {
  if (engine::ui::RectTransform* r = rect.Get()) r->gameObject()->AddComponent<::SteerButton>()->brakes = brakes;
}

// A strip of the gamepad's buttons and what they do, along the bottom of a full-screen panel.
GameObject* PadHints(const engine::Ref<GameObject>& panel, const std::string& text) {
  GameObject* p = panel.Get();
  if (!p) return nullptr;
  engine::ui::Image* strip = Box("PadHints", &p->transform(), kPanel, Anchor::Bottom, 0, 24, 760, 44);
  strip->SetRaycastTarget(false);
  Label("Text", &strip->transform(), text, 20, Anchor::Center, 0, 0, 740, 44)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  strip->gameObject()->SetActive(false);
  return strip->gameObject();
}


// While paused, a plugged-in gamepad can be taken up (or put down) without waiting for the
// question: the switch shows each time the pause menu opens with a gamepad present.
void AddPauseSwitch(GameObject* pauseMenu) {
  GameObject* toggle = engine::ui::CreateUiObject("GamepadSwitch", &pauseMenu->transform());
  Place(toggle, Anchor::Bottom, 0, 104, 240, 48);  // between the menu's box and the hints
  auto* check = pauseMenu->AddComponent<CheckGamepadOn>();
  check->button = toggle;
  engine::ui::Button* useGamepad = Button("UseGamepadBtn", &toggle->transform(), "USE GAMEPAD", kNeutral,
                                          Anchor::Center, 0, 0, 240, 48,
                                          On(check, [](CheckGamepadOn& c) { c.ControllerOn(); }));
  engine::ui::Button* useTouch = Button("UseTouchBtn", &toggle->transform(), "USE TOUCH", kNeutral, Anchor::Center, 0,
                                        0, 240, 48, On(check, [](CheckGamepadOn& c) { c.ControllerOff(); }));
  toggle->SetActive(false);
  auto* icons = pauseMenu->AddComponent<ControllerOnOff>();
  icons->iconsOn.push_back(useTouch->gameObject());
  icons->iconsOff.push_back(useGamepad->gameObject());
}

}  // namespace

void AddSteeringControls(GameObject* canvas, IngameController& ic) {
  for (size_t i = 0; i < ic.steerPanel.size(); ++i) {
    MarkSteerButton(ic.steerLeftArrow[i], false);
    MarkSteerButton(ic.steerRightArrow[i], false);
    MarkSteerButton(ic.steerBrake[i], true);
  }
  MarkSteerButton(ic.steerDrift, false);

  // What the gamepad's buttons press on each screen (the run's gamepad input finds the screens'
  // buttons by name: south confirms, east goes back, west and start as below).
  auto* hints = canvas->AddComponent<SwitchOnOff>();
  for (GameObject* h : {PadHints(ic.pauseMenu, "(A) RESUME     (B) RESTART     (X) MENU     (START) RESUME"),
                        PadHints(ic.reviveScreen, "(A) 100 CAPS     (B) NO THANKS     (START) NO THANKS"),
                        PadHints(ic.reviveZenScreen, "(A) CONTINUE     (B) END THE RUN     (START) END THE RUN"),
                        PadHints(ic.finalMenu, "(A) RESTART     (X) MENU     (START) MENU")})
    if (h) hints->objectsOn.push_back(h);
  engine::ui::Text* pause = Label("PadPauseHint", &canvas->transform(), "(START)", 16, Anchor::TopRight, 14, 84, 72, 22);
  pause->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  pause->gameObject()->SetActive(false);
  // Under the screens that cover the display (pause menu, results, loading).
  if (GameObject* pauseMenu = ic.pauseMenu.Get())
    pause->transform().SetSiblingIndex(pauseMenu->transform().GetSiblingIndex());
  hints->objectsOn.push_back(pause->gameObject());

  if (GameObject* pauseMenu = ic.pauseMenu.Get()) AddPauseSwitch(pauseMenu);
}

}  // namespace content
