#pragma once
// A tumbleweed that rolls forward, spinning, and hops now and then while it is on the ground.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class Tumbleweed : public engine::Component {
 public:
  Tumbleweed() = default;
  Tumbleweed(const Tumbleweed&) = default;

  engine::Ref<engine::GameObject> tw;  // the rolling root
  engine::Ref<engine::GameObject> outside;
  engine::Ref<engine::GameObject> inside;
  engine::Vec3 rotOutside{0, 0, 0};  // degrees per second per axis
  engine::Vec3 rotInside{0, 0, 0};
  float nextJump = 1;
  float upValue = 0;  // current upward speed

  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
