/*
 * Collects the children as waypoints at Awake, replacing whatever the list held, and serves their
 * positions by index.
 */
#include "road/life/LearnerRobotsRoute.h"

#include "engine/core/game_object.h"

void LearnerRobotsRoute::Awake() {
  waypoints.clear();
  for (engine::Transform* child : transform().children()) waypoints.push_back(child->gameObject());
}

void LearnerRobotsRoute::OnCloned(const engine::CloneMap& map) {
  for (auto& w : waypoints) map.Remap(w);
}

engine::Vec3 LearnerRobotsRoute::GetWaypointPosition(int index) const {
  // With four waypoints, index 4 gives the origin, which LearnerRobot reads as the end of the
  // route.
  if (index < 0 || index >= static_cast<int>(waypoints.size())) return engine::Vec3(0);
  const engine::GameObject* w = waypoints[static_cast<size_t>(index)].Get();
  return w ? w->transform().position() : engine::Vec3(0);
}
