#pragma once
// Prop variation: the prop's animation runs at a slightly different speed and from a random point,
// so neighbouring copies do not move in step.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

class RandomizeAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_Animator;  // its own, taken when it wakes

  void Awake() override;
  void OnEnable() override;
};
