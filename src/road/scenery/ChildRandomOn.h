#pragma once
// Prop variation: each listed part shows by chance each time the prop is placed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class ChildRandomOn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> children;
  float chance = 0.5f;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
