#pragma once
// On the Pavulance's model: one part sways and another spins, both paced by the car's speed.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class PavulanceStuff : public engine::Component {
 public:
  PavulanceStuff() = default;
  PavulanceStuff(const PavulanceStuff&) = default;

  engine::Ref<engine::GameObject> part1;  // sways
  engine::Ref<engine::GameObject> part2;  // spins
  engine::Vec3 minMove{0}, maxMove{0};
  engine::Quat minRot{1, 0, 0, 0}, maxRot{1, 0, 0, 0};
  engine::Vec3 speed{0};  // spin rate, degrees per second
  float currentTime = 0;

  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(part1);
    map.Remap(part2);
  }
};
