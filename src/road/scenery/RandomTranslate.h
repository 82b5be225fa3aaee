#pragma once
// Prop variation: the prop is shifted within a box about the position it woke at.
#include "engine/core/component.h"
#include "engine/core/math.h"

class RandomTranslate : public engine::Component {
 public:
  engine::Vec3 randomVector{0};  // largest shift along each axis
  engine::Vec3 startPosition{0};  // local position when it woke

  void Awake() override;
  void OnEnable() override;
};
