#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "content/menu/menu_scenery.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/CarTweener.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuNames.h"

namespace content::menu {
using namespace screens;
using engine::GameObject;
using engine::Transform;

GameObject* BuildCarPanel(Transform* root, MenuAnimController& menu, CarTweener& cars, GameObject* carStand) {
  GameObject* panel = Panel("CarPicker", root);
  Transform* p = &panel->transform();
  Heading(p, "PICK YOUR CAR");

  // The picker's box, bottom left, with the name and the count of the shown car.
  GameObject* box = Box("CarPanel", p, kPanel, Anchor::BottomLeft, 28, 120, 440, 150)->gameObject();
  Transform* cp = &box->transform();
  Label("CarLabel", cp, "CAR", 16, Anchor::TopLeft, 20, 12, 100, 24)->SetColor(kDim);
  cars.carCountText = Label("CarCount", cp, "", 16, Anchor::TopRight, 20, 12, 120, 24);
  cars.carCountText->SetAlignment(engine::ui::TextAnchor::UpperRight);
  cars.carCountText->SetColor(kDim);
  cars.carNameText = Label("CarName", cp, "", 24, Anchor::Center, 0, 6, 300, 60);
  cars.carNameText->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  cars.carNameText->SetBold(true);
  MenuButton(menunames::kCarLeft, cp, "<", kNeutral, Anchor::Left, 16, 6, 54, 54,
             On(&cars, [](CarTweener& c) { c.PrevCar(); }));
  MenuButton(menunames::kCarRight, cp, ">", kNeutral, Anchor::Right, 16, 6, 54, 54,
             On(&cars, [](CarTweener& c) { c.NextCar(); }));
  // A row of the owned cars up or down, above and below the box.
  MenuButton(menunames::kCarUp, cp, "^", kNeutral, Anchor::Top, 0, -34, 70, 30,
             On(&cars, [](CarTweener& c) { c.UpCar(); }));
  MenuButton(menunames::kCarDown, cp, "v", kNeutral, Anchor::Bottom, 0, -34, 70, 30,
             On(&cars, [](CarTweener& c) { c.DownCar(); }));
  cars.carStand = carStand;
  BuildCarRowTags(cp, cars);

  engine::ui::Button* back = MenuButton(menunames::kBackButton, p, "BACK", kNeutral, Anchor::BottomLeft, 28, 28, 200, 64,
             On(&menu, [](MenuAnimController& m) { m.GoBackCarPicker(); }));
  PadHint(back->gameObject(), "B");
  engine::ui::Button* next = MenuButton(menunames::kPlayButton, p, "PICK TRACK", kGo, Anchor::BottomRight, 28, 28,
                                        300, 76, On(&menu, [](MenuAnimController& m) { m.GoToTrackPicker(); }));
  PadHint(next->gameObject(), "A");
  menu.carAnimator = panel->GetComponent<engine::Animator>();
  return panel;
}

}  // namespace content::menu
