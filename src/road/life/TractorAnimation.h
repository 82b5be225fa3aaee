#pragma once
// The tractor body's animation plays at the pace of the player's car: half speed at shown speed 5,
// full speed from 10 up.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}
class CarMovement;

class TractorAnimation : public engine::Component {
 public:
  TractorAnimation() = default;
  TractorAnimation(const TractorAnimation&) = default;

  engine::Ref<engine::Animator> tractorBody;
  float speed = 1;  // last animation speed input
  CarMovement* carMovement = nullptr;

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
