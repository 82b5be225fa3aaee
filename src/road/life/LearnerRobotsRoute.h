#pragma once
// A learner-park route: its waypoints are the route object's children, in order.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class LearnerRobotsRoute : public engine::Component {
 public:
  LearnerRobotsRoute() = default;
  LearnerRobotsRoute(const LearnerRobotsRoute&) = default;

  std::vector<engine::Ref<engine::GameObject>> waypoints;

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The position of waypoint `index`; the origin past the last one (which ends a robot's route).
  engine::Vec3 GetWaypointPosition(int index) const;
};
