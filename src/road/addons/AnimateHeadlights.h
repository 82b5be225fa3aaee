/*
 * Keeps the list of lights with the last slide and angle, which Update works out afresh each frame
 * from the car's slide.
 */
#pragma once
// Headlights that turn into the car's slide, up to 62.5 degrees.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class AnimateHeadlights : public engine::Component {
 public:
  AnimateHeadlights() = default;
  AnimateHeadlights(const AnimateHeadlights&) = default;

  std::vector<engine::Ref<engine::GameObject>> lights;
  engine::Vec3 rotation{0, 0, 0};
  float slide = 0;

  void Update() override;
  // The copy constructor copies the references as they are, so they must be remapped for a cloned
  // model to turn its own lights.
  void OnCloned(const engine::CloneMap& map) override {
    for (auto& l : lights) map.Remap(l);
  }
};
