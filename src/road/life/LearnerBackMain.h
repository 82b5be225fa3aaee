#pragma once
// The learner park's exit: the player's car driving into it goes back to the menu.
#include "engine/core/component.h"

class LearnerBackMain : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
