#pragma once
// Four spinning wings in two pairs: each pair turns twice a second at rest, and faster, tilting,
// in a slide towards its side.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class AnimateWings : public engine::Component {
 public:
  AnimateWings() = default;
  AnimateWings(const AnimateWings&) = default;

  std::array<engine::Ref<engine::GameObject>, 4> wings;
  std::array<engine::Ref<engine::GameObject>, 4> wingsParents;
  engine::Vec3 speed{0, 0, -720};
  engine::Vec3 rotation{0, 0, 0};
  float slide = 0;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The tilt and the spin rate (degrees per second about z) of wing i for a slide.
  static void WingFor(int i, float slide, float& tilt, float& spinZ);
};
