#pragma once
// The garage's pieces of the menu scene, put together by the menu scene's builder.
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class CarTweener;
class CarZoom;
class CoolnessSwitch;
class MenuAnimController;
class SwipeDetector;
class TrackTweener;

namespace content::menu {

struct ShelfParts {
  engine::Animator* gridShelf = nullptr;
  engine::Animator* garageShelf = nullptr;
  CoolnessSwitch* coolSwitch = nullptr;
  engine::GameObject* pickCamera = nullptr;
  CarZoom* zoom = nullptr;
};

// garage_shelves.cpp: every car's menu model on the shelves, the garage room, the picker's and
// the close-up's cameras; the main menu's stage car stands on `stageSlot`.
ShelfParts BuildCarShelves(CarTweener& cars, engine::GameObject* stageSlot);

// garage_panel.cpp: the car picker's grid view and garage view with their buttons, bars and paint.
void BuildGarageViews(engine::Transform* carPanel, MenuAnimController& menu, CarTweener& cars,
                      const ShelfParts& shelves);
// Hands the menu's swipe detector to the pickers' panels, which take the swipes while shown.
void LinkPickerSwipes(engine::GameObject* canvas, SwipeDetector* swipes);

// garage_dialogs.cpp: the purchase, low-money and level dialogs of the car and track pickers,
// over the panels.
void BuildGarageDialogs(engine::Transform* root, CarTweener& cars, TrackTweener& tracks);

}  // namespace content::menu
