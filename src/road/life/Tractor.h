#pragma once
// A tractor with a trailer that crosses the road from where it was placed to local x -40, its
// wheels turning; a collision can stop it where it is.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Tractor : public engine::Component {
 public:
  static constexpr float kEndX = -40;
  static constexpr const char* kMoveSequence = "Move";

  Tractor() = default;
  Tractor(const Tractor&) = default;

  engine::Ref<engine::GameObject> tractor;
  engine::Ref<engine::GameObject> trailer;
  std::vector<engine::Ref<engine::GameObject>> wheelsSmall;
  std::vector<engine::Ref<engine::GameObject>> wheelsBig;
  float speed = 2;
  engine::Vec3 startPosition{0};

  // Stops the crossing; the tractor stays where it is.
  void StopTractor() { StopSequence(kMoveSequence); }

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Move();
};
