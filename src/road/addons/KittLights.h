#pragma once
// A light bar whose texture scrolls along its v axis at 0.75 lengths a second.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Material;
}

class KittLights : public engine::Component {
 public:
  engine::Material* material = nullptr;  // the renderer's own copy, taken when it wakes
  engine::Vec2 offset{0};

  void Awake() override;
  void Update() override;
};
