#pragma once
// The small car carried on a carrier's back swings out of a slide with an elastic give.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class AnimateCarier : public engine::Component {
 public:
  AnimateCarier() = default;
  AnimateCarier(const AnimateCarier&) = default;

  engine::Ref<engine::GameObject> addCar;
  engine::Vec3 rotation{0, 0, 0};
  float slide = 0;
  float targetRot = 0;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(addCar); }

  // The swing the carried car aims at for a slide (saturates beyond 25 either way).
  static float TargetFor(float slide);
};
