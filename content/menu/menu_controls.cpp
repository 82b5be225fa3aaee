#include "content/menu/menu_controls.h"

#include "car/CheckGamepadOn.h"
#include "car/ControllerOnOff.h"
#include "car/SwipeDetector.h"
#include "content/scenes/screen_kit.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/SwitchOnOff.h"

namespace content {
namespace {
using namespace screens;
using engine::GameObject;

}  // namespace

void AddMenuControls(GameObject* canvas) {
  engine::Transform* root = &canvas->transform();

  // The menu's car picker fills the screen's middle: swipes there page it.
  canvas->AddComponent<SwipeDetector>()->ToggleCarPicker(true);

  // Gamepad mode's badge in the top bar, beside the title.
  engine::ui::Image* badge = Box("GamepadHint", root, kGo, Anchor::TopLeft, 260, 18, 150, 36);
  badge->SetRaycastTarget(false);
  Label("Text", &badge->transform(), "GAMEPAD", 18, Anchor::Center, 0, 0, 150, 36)
      ->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  badge->gameObject()->SetActive(false);
  canvas->AddComponent<SwitchOnOff>()->objectsOn.push_back(badge->gameObject());

  // The switch, shown while a gamepad is plugged in: the way to the gamepad after a "no" to the
  // question, and back to touch.
  GameObject* toggle = engine::ui::CreateUiObject("GamepadSwitch", root);
  Place(toggle, Anchor::TopLeft, 420, 14, 200, 44);
  auto* check = canvas->AddComponent<CheckGamepadOn>();
  check->button = toggle;
  engine::ui::Button* useGamepad = Button("UseGamepadBtn", &toggle->transform(), "USE GAMEPAD", kNeutral,
                                          Anchor::Center, 0, 0, 200, 44,
                                          On(check, [](CheckGamepadOn& c) { c.ControllerOn(); }));
  engine::ui::Button* useTouch = Button("UseTouchBtn", &toggle->transform(), "USE TOUCH", kNeutral, Anchor::Center, 0,
                                        0, 200, 44, On(check, [](CheckGamepadOn& c) { c.ControllerOff(); }));
  for (engine::ui::Button* b : {useGamepad, useTouch}) b->GetComponentInChildren<engine::ui::Text>(true)->SetFontSize(18);
  toggle->SetActive(false);
  auto* icons = canvas->AddComponent<ControllerOnOff>();
  icons->iconsOn.push_back(useTouch->gameObject());
  icons->iconsOff.push_back(useGamepad->gameObject());
}

}  // namespace content
