#pragma once
// On the menu scene's animated camera: its own animator, and the showcase car's, which the car
// picker hands over.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class MainSceneController : public engine::Component {
 public:
  engine::Ref<engine::Animator> camAnimator;
  engine::Ref<engine::Animator> currentCar;

  void Awake() override { camAnimator = GetComponent<engine::Animator>(); }
};
