#pragma once
// Turns a part the opposite way about y to its source part (a mirrored wheel or arm).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class MirrorRotation : public engine::Component {
 public:
  MirrorRotation() = default;
  MirrorRotation(const MirrorRotation&) = default;

  engine::Ref<engine::GameObject> visualTarget;
  engine::Ref<engine::GameObject> rotationSource;
  engine::Vec3 targetRotation{0};

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(visualTarget);
    map.Remap(rotationSource);
  }
};
