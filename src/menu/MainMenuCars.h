#pragma once
// The main menu's stage: the car of the last run stands on it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class MainMenuCars : public engine::Component {
 public:
  engine::Ref<engine::GameObject> currentCarObj;

  // Puts the car's menu model (its cool one when asked) on the stage; returns its animator, or
  // null when the model is missing and the stage stays empty.
  engine::Animator* LoadMainCar(int index, bool isCool);
};
