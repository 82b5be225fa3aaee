#pragma once
// A stage's cone lane: pairs of cones 6.4 m apart every 4 m along the waypoints, taken from the
// road's cone row. Laid again at each stage reset and whenever the lane's object is switched on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

class TutorialCones : public engine::Component {
 public:
  static constexpr float kHalfWidth = 3.2f;  // from the lane's centre line to each cone
  static constexpr float kStep = 4.0f;
  static constexpr int kMaxSteps = 600;

  std::vector<engine::Ref<engine::GameObject>> coneWaypoints;
  engine::Ref<engine::GameObject> helper;

  void SetCones();

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
