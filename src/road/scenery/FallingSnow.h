#pragma once
// Two layers of falling snow in front of the camera that stream past faster as the car speeds up
// and drift sideways as it slides.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Renderer;
}

class FallingSnow : public engine::Component {
 public:
  engine::Ref<engine::Renderer> snow1, snow2;  // the two layers (content)
  bool isSnowing = false;
  engine::Vec3 lastPos{0};
  engine::Vec2 offset1{0}, offset2{0};  // texture offsets of the two layers
  float horizontalScrollSpeed = 0, verticalScrollSpeed = 0;

  void Start() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;
};
