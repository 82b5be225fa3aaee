#pragma once
// A siren bar of two light sets that alternate every half second.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class SirenLights : public engine::Component {
 public:
  SirenLights() = default;
  SirenLights(const SirenLights&) = default;

  engine::Ref<engine::GameObject> lights1;
  engine::Ref<engine::GameObject> lights2;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Sequence Blink();
};
