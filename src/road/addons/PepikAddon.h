#pragma once
// On the Pepik's model: the cool add-on part shows instead of the standard one once car 68 is
// unlocked and its cool variant chosen.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class PepikAddon : public engine::Component {
 public:
  static constexpr int kCar = 68;

  PepikAddon() = default;
  PepikAddon(const PepikAddon&) = default;

  engine::Ref<engine::GameObject> standardCool, addonCool;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
