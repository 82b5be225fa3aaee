#pragma once
// The animated explanation of drifting: three pictures built up one by one, every 1.5 s of game
// time, over and over while it is shown; each showing starts from the first picture.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class DriftDescription : public engine::Component {
 public:
  static constexpr float kStepSeconds = 1.5f;
  std::array<engine::Ref<engine::GameObject>, 3> descriptions;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Cycle();
};
