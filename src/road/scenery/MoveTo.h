#pragma once
// An object that glides forward from where it woke, again from the start each time it is shown.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"

class MoveTo : public engine::Component {
 public:
  float speed = 10;
  engine::Vec3 fromPosition{0};  // local position when it woke

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Sequence MoveIt();
};
