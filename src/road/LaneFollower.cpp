/*
 * Places lane points beside the road's plane markers and decides when a follower's current plane
 * may move on.
 */
#include "road/LaneFollower.h"

#include "engine/core/transform.h"
#include "road/RoadManager.h"

namespace lane {

bool LanePoint(const RoadManager& road, int plane, float offset, int direction, int side, engine::Vec3& out) {
  const engine::Transform* marker = road.PlaneMarker(plane);
  if (!marker) return false;
  // Direction and side multiply, so two negatives cancel: offset 2 with both at -1 lies 2 to the
  // marker's right.
  out = marker->position() +
        marker->right() * (offset * static_cast<float>(direction) * static_cast<float>(side));
  return true;
}

bool MarkersHeld(const RoadManager& road, int currentPlane, int direction) {
  return road.PlaneMarker(currentPlane) && road.PlaneMarker(currentPlane + 2 * direction);
}

bool ShouldAdvance(const RoadManager& road, const engine::Vec3& position, int currentPlane, int direction) {
  const engine::Transform* here = road.PlaneMarker(currentPlane);
  const engine::Transform* ahead = road.PlaneMarker(currentPlane + 2 * direction);
  if (!here || !ahead) return false;
  // On a straight line with the markers 20 apart, this turns true past 7.5, since 7.5 = 0.6 x
  // 12.5.
  return engine::Distance(position, here->position()) > 0.6f * engine::Distance(position, ahead->position());
}

}  // namespace lane
