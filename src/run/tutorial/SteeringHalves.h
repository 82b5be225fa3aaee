#pragma once
// The steering panel's touch pads: every touch that begins while the panel is shown (a finger,
// the mouse, or the arrow keys' emulated touches) is handed to the panel by the half of the screen
// it lands on.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class TutorialSteering;

class SteeringHalves : public engine::Component {
 public:
  engine::Ref<TutorialSteering> panel;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
