#pragma once
// On the Wego's model: an extra part shown once car 9 is unlocked.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class WegoAddon : public engine::Component {
 public:
  static constexpr int kCar = 9;

  WegoAddon() = default;
  WegoAddon(const WegoAddon&) = default;

  engine::Ref<engine::GameObject> addon;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(addon); }
};
