#pragma once
// A dolphin that leaps out of the water every few seconds, with a splash as it leaves the water
// and another as it dives back in.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class Dolphin : public engine::Component {
 public:
  Dolphin() = default;
  Dolphin(const Dolphin&) = default;

  engine::Ref<engine::GameObject> dolphinBody;  // turns through the leap
  engine::Ref<engine::GameObject> splashStart;  // grows and vanishes
  engine::Ref<engine::GameObject> splashEnd;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Leaps();
  engine::Sequence Splash(engine::Ref<engine::GameObject> splash, float delay);
};
