#pragma once
// On the pickup of a fuel station or a junkyard box: shows it as used once the car has taken it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class GasStation : public engine::Component {
 public:
  engine::Ref<engine::Animator> gas;  // the station's animator (content)
  engine::Ref<engine::Collider> trig;  // the pickup's own collider, taken when created

  // Shown as used; the pickup cannot be taken again.
  void PickupGas();
  // Back to unused, the pickup on again.
  void ResetGas();

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
