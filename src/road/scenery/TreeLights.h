#pragma once
// A chain of lights on a tree: one child lit at a time, moving on every second.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

class TreeLights : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> lights;  // the direct children, in sibling order

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Sequence LightsRunning();
};
