#pragma once
// The super cap at the end of a cap run: hidden and out of reach until the run's five caps have
// been taken.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class HiddenCap : public engine::Component {
 public:
  static constexpr int kRunCaps = 5;

  engine::Ref<engine::Animator> anim;  // its own, taken when created
  engine::Ref<engine::Collider> coll;
  int capsCollected = kRunCaps;  // caps of the run still to take

  // One cap of the run was taken; the last one shows the super cap.
  void CapCollected();
  // Visible and collectable.
  void ShowCap();

  void Awake() override;
  void OnEnable() override;
};
