#pragma once
// The crane's boom: its base sways with the car's slide, and its two arms bounce at a pace that
// follows the car's speed.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class CraneBounce : public engine::Component {
 public:
  CraneBounce() = default;
  CraneBounce(const CraneBounce&) = default;

  engine::Ref<engine::GameObject> cranePart1, cranePart2;
  float speed = 5;  // bounce rate
  float slide = 0;  // smoothed sway angle

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(cranePart1);
    map.Remap(cranePart2);
  }
};
