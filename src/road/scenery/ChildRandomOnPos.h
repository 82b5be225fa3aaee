#pragma once
// Prop variation: each listed part shows by chance; a shown part is shifted and turned a little
// from the pose it had when the prop first woke, a hidden one keeps its last pose.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class ChildRandomOnPos : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> children;
  float chance = 0.5f;
  float move = 2;     // largest shift along x and z
  float rotate = 20;  // largest turn about the up axis, degrees
  engine::Vec3 pos{0};  // y is content; x and z are the last shift drawn
  std::vector<engine::Vec3> positions;
  std::vector<engine::Quat> rotations;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
