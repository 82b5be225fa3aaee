#pragma once
// A stack of three to five tyres that flies apart when the player's car hits it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class TireStack : public engine::Component {
 public:
  static constexpr float kSpacing = 0.25f;

  TireStack() = default;
  TireStack(const TireStack&) = default;

  engine::Ref<engine::GameObject> tire;  // tyre template
  std::vector<engine::Ref<engine::GameObject>> cfs;

  // Sends every tyre flying, pushed along `direction`, upwards and a little back.
  void MakeThemFly(const engine::Vec3& direction);
  // Stacks the tyres again (flights still running on them end) and makes the stack solid again.
  void ResetTires();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};
