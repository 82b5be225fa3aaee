#pragma once
// How the things that drive along the road steer: by the road's plane markers. A lane point lies
// beside the marker line of a plane; a follower aims at the lane point one plane ahead in its
// direction and moves its current plane on once it is nearer the marker two planes ahead.
#include "engine/core/math.h"

class RoadManager;

namespace lane {

// Marker k's position + its right direction x offset x direction x side; false when the road has
// no marker for plane k.
bool LanePoint(const RoadManager& road, int plane, float offset, int direction, int side, engine::Vec3& out);
// Whether the road still holds the markers a follower at `currentPlane` needs (its own and the one
// two planes ahead in its direction).
bool MarkersHeld(const RoadManager& road, int currentPlane, int direction);
// The follower at `position` has come nearer marker currentPlane + 2 x direction than the 0.6 rule
// allows: its current plane moves on by one.
bool ShouldAdvance(const RoadManager& road, const engine::Vec3& position, int currentPlane, int direction);

}  // namespace lane
