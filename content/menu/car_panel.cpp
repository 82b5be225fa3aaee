#include "content/menu/garage_panels.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_panels.h"
#include "menu/CarZoom.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "menu/CarPicker.h"
#include "menu/CarTweener.h"
#include "menu/MenuAnimController.h"

namespace content::menu {
using engine::GameObject;
using engine::Transform;

GameObject* BuildCarPanel(Transform* root, MenuAnimController& menu, CarTweener& cars, GameObject* carStand) {
  GameObject* panel = Panel("CarPicker", root);
  Transform* p = &panel->transform();
  Heading(p, "PICK YOUR CAR");
  // Every car on the shelves, seen by the picker's own camera; the stand shows the last run's car.
  ShelfParts shelves = BuildCarShelves(cars, carStand);
  menu.pickCamera = shelves.pickCamera;
  menu.cz = shelves.zoom;
  BuildGarageViews(p, menu, cars, shelves);
  panel->AddComponent<CarPicker>();
  menu.carAnimator = panel->GetComponent<engine::Animator>();
  return panel;
}

}  // namespace content::menu
