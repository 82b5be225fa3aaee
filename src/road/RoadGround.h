#pragma once
// The ground of a run scene: one flat mesh round the road's strip, reaching far past the fog and
// the camera's far plane on every side, with most of the strip left out (the road covers it, so
// the ground's fragments there were only ever hidden). The road hands it its edge points each time
// it lays a plane, and the mesh is rewritten in place with the same counts.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class Mesh;
}  // namespace engine

class RoadGround : public engine::Component {
 public:
  // How far the four far points stand from the strip's middle. The nearest reach of the ground
  // is then kReach / sqrt(2) from the middle, some 600 units past the car: beyond the camera's
  // far plane (400) and every fog's end (150 at most).
  static constexpr float kReach = 1000;
  // Units per repeat of the ground's texture, laid from world x and z.
  static constexpr float kTile = 10;
  // The hole under the road: a pair every kHoleStride pairs of the strip (and its front pair),
  // kHoleInset in from each edge (a quarter of the road's width at most). A software rasteriser
  // pays for the partly covered blocks of pixels along every triangle's edges, so a hole that
  // followed every plane's edge cost more than it saved. A side of the hole 15 units long bows
  // from the road's edge by the inset only in a turn of 28 units' radius, far tighter than the
  // road turns, so the ground shows no gap beside the road; where it reaches under the road's
  // edge the road, drawn first, covers it.
  static constexpr size_t kHoleStride = 3;
  static constexpr float kHoleInset = 1;

  // Rebuilds the ground round the strip whose edge points are `verts`, in world space: pairs of
  // right then left edge, from the back of the strip to its front (the road generator's layout).
  // A strip of fewer than two pairs, or one whose points all coincide, leaves no hole: the ground
  // is then whole round that point.
  void Rebuild(std::span<const engine::Vec3> verts);

  // The mesh drawn by this object's mesh renderer (made here when it has none).
  const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }
  // How many times the mesh has been rebuilt (the road lays a plane, a run resets).
  int rebuilds() const { return rebuilds_; }

  // Takes (or makes) the mesh and lays the ground whole round the origin, for the frames before
  // the road lays its first strip.
  void Awake() override;

 private:
  // Pairs of the hole for a strip of `pairs` pairs, and the strip's pair the j-th is taken from.
  static size_t HolePairs(size_t pairs);
  static size_t HolePair(size_t j, size_t pairs);
  // Sizes the arrays for a strip of `pairs` edge pairs; only the first build (or a strip of
  // another length) allocates.
  void Size(size_t pairs);

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vec3> positions_;
  std::vector<engine::Vec3> normals_;
  std::vector<engine::Vec2> uvs_;
  std::vector<engine::Color> colors_;
  std::vector<uint32_t> indices_;
  size_t pairs_ = 0;
  int rebuilds_ = 0;
};
