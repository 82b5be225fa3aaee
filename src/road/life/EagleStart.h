#pragma once
// An eagle sitting by the road that takes off when the car comes near, once per placement.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class EagleStart : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 2.25f;

  EagleStart() = default;
  EagleStart(const EagleStart&) = default;

  engine::Ref<engine::GameObject> eagle;
  engine::Ref<engine::GameObject> eagleShadow;
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Show(bool on);
  engine::Sequence FlyAway();
};
