#pragma once
// Other objects that show exactly while this one does.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

class TurnOtherOn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> otherObjects;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
