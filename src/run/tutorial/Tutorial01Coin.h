#pragma once
// On each cap of a caps stage: its collider comes back when the cap is shown, and a cap going out
// of sight outside a reset counts as taken on its stage.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class Tutorial01;

class Tutorial01Coin : public engine::Component {
 public:
  engine::Ref<Tutorial01> tut;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
