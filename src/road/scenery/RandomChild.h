#pragma once
// Prop variation: one part shows three times in ten.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class RandomChild : public engine::Component {
 public:
  engine::Ref<engine::GameObject> child;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(child); }
};
