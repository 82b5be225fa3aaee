#pragma once
// Prop variation: one of two parts shows, the first with the given chance.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class OnOfTwo : public engine::Component {
 public:
  engine::Ref<engine::GameObject> firstObj, secondObj;
  float chanceForFirst = 0.5f;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(firstObj);
    map.Remap(secondObj);
  }
};
