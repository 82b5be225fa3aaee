#pragma once
// On an animation state: the animator's object switches off when the state is left (a one-shot
// effect that hides itself when done).
#include "engine/anim/animator_controller.h"

class NewAnimBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator) override;
};
