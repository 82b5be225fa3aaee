#pragma once
// Prop variation: exactly one of the listed parts shows, chosen each time the prop is placed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class OneOfFew : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objs;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
