#pragma once
// Prop variation: every listed part is switched on each time the prop is placed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class ChildrenOn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> children;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
