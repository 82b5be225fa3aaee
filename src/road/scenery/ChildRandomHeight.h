#pragma once
// Prop variation: each listed part is set to a random world height around a default.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class ChildRandomHeight : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> children;
  float defaultValue = 0.5f;
  float randomValue = 0.5f;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
