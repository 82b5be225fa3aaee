#pragma once
// The solid footprints the road's sideways rays look for. Each kind of ray sees one physics layer:
// lots, set pieces and stops keep apart on the lot layer, edge lines stop at the edge layer and
// fence rows at the fence layer. A footprint is a box beside the road, never over its surface: the
// car's ground probe takes any hit that is not asphalt as off road.
#include <initializer_list>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace content::roadside {

inline constexpr int kLotLayer = 12;    // the occupancy rays (mask 4096)
inline constexpr int kEdgeLayer = 13;   // the edge rays (mask 8192)
inline constexpr int kFenceLayer = 14;  // the fence rays (mask 16384)

// How far ahead of what it guards a footprint on the edge or fence layer begins: the longest edge or
// fence piece, so the piece laid on the last free plane ends short of it.
inline constexpr float kRowPieceReach = 6;

// The span of a footprint in its owner's frame: across the road from x0 to x1 (signed, so a left
// side's span is negative), along it from z0 to z1.
struct FootprintSpan {
  float x0, x1, z0, z1;
};

// One solid box child of `owner` per layer, named "Footprint<layer>", covering `span` from 1 below
// to 2 above the owner's ground.
void AddFootprint(engine::GameObject& owner, const FootprintSpan& span, std::initializer_list<int> layers);

}  // namespace content::roadside
