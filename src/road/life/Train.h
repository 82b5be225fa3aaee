#pragma once
// A level crossing: when something enters its trigger, the train runs along the crossing's local
// x axis while the two barriers close.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class Train : public engine::Component {
 public:
  static constexpr engine::Vec3 kStart{27.75f, 0.22f, 7.2f};  // the train's first position, local
  static constexpr float kEndX = -70;                         // it stops once it has passed this

  Train() = default;
  Train(const Train&) = default;

  engine::Ref<engine::GameObject> train;
  engine::Ref<engine::GameObject> barrier1;
  engine::Ref<engine::GameObject> barrier2;
  float speed = 20;  // units per second

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Cross();
};
