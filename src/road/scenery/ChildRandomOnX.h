#pragma once
// Prop variation: each listed part shows by chance and is shifted sideways at random (shown or
// not), always from the pose it had when the prop first woke.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class ChildRandomOnX : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> children;
  float chance = 0.5f;
  engine::Vec3 move{0};  // y and z are content; x is the last shift drawn
  std::vector<engine::Vec3> positions;  // each part's local position when the prop woke

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
