#include "road/RoadGround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// The vertices after the hole's pairs: the far points right of the strip's middle, ahead of it,
// left of it and behind it.
constexpr uint32_t kRight = 0, kAhead = 1, kLeft = 2, kBehind = 3;
constexpr size_t kFarPoints = 4;
}  // namespace

size_t RoadGround::HolePairs(size_t pairs) { return (pairs - 1 + kHoleStride - 1) / kHoleStride + 1; }

size_t RoadGround::HolePair(size_t j, size_t pairs) { return std::min(j * kHoleStride, pairs - 1); }

void RoadGround::Awake() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (renderer && renderer->mesh()) mesh_ = renderer->mesh();
  if (!mesh_) mesh_ = std::make_shared<engine::Mesh>("Ground");
  mesh_->MarkDynamic();
  if (renderer && renderer->mesh() != mesh_) renderer->SetMesh(mesh_);
  Rebuild({});
}

void RoadGround::Size(size_t pairs) {
  if (pairs == pairs_ && !positions_.empty()) return;
  pairs_ = pairs;
  const size_t hole = HolePairs(pairs);
  const size_t count = 2 * hole + kFarPoints;
  positions_.assign(count, Vec3(0));
  uvs_.assign(count, Vec2(0));
  normals_.assign(count, engine::kUp);
  colors_.assign(count, engine::colors::kWhite);

  // Every triangle clockwise seen from above (facing up), the hole left out. With the far points
  // a long way off, a fan triangle faces up as long as its side of the hole runs forward along
  // the strip's own direction, which holds for any strip turning by less than a half turn.
  const uint32_t s = static_cast<uint32_t>(2 * hole);
  const uint32_t n = static_cast<uint32_t>(hole - 1);  // the front pair
  indices_.clear();
  indices_.reserve(3 * (2 * (hole - 1) + 6));
  auto tri = [this](uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); };
  for (uint32_t i = 0; i < n; ++i) {
    tri(2 * i, 2 * i + 2, s + kRight);     // right side to the far point on the right
    tri(2 * i + 3, 2 * i + 1, s + kLeft);  // left side to the far point on the left
  }
  tri(2 * n, s + kAhead, s + kRight);  // in front of the strip
  tri(2 * n + 1, s + kAhead, 2 * n);
  tri(s + kLeft, s + kAhead, 2 * n + 1);
  tri(s + kRight, s + kBehind, 0);  // behind it
  tri(0, s + kBehind, 1);
  tri(1, s + kBehind, s + kLeft);

  mesh_->Clear();
  mesh_->SetVertices(positions_);
  mesh_->SetNormals(normals_);
  mesh_->SetColors(colors_);
  mesh_->SetUVs(uvs_);
  mesh_->SetTriangles(indices_);
}

void RoadGround::Rebuild(std::span<const Vec3> verts) {
  if (!mesh_) {
    engine::Log::Warning("RoadGround: rebuilt before it woke; ignored");
    return;
  }
  // With no strip to go round, the ground is whole: two pairs at one point leave no hole.
  const Vec3 none[4] = {Vec3(0), Vec3(0), Vec3(0), Vec3(0)};
  if (verts.size() < 4) verts = none;
  const size_t pairs = verts.size() / 2;
  Size(pairs);

  // The ground's mesh is in its own frame: it lies flat at its object's height, x and z as the
  // world's less the object's own position (the ground is never turned or scaled).
  const Vec3 at = transform().position();
  auto flat = [&at](const Vec3& p) { return Vec3(p.x - at.x, 0, p.z - at.z); };

  // The hole: every kHoleStride-th pair of the strip, each point moved in from its edge across
  // the road, so that the straight sides between them stay on the road in a turn.
  const size_t hole = HolePairs(pairs);
  for (size_t j = 0; j < hole; ++j) {
    const size_t k = HolePair(j, pairs);
    const Vec3 r = flat(verts[2 * k]), l = flat(verts[2 * k + 1]);
    const Vec3 across = r - l;
    const float width = std::sqrt(across.x * across.x + across.z * across.z);
    const float inset = std::min(kHoleInset, 0.25f * width);
    const Vec3 in = width > 1e-4f ? across * (inset / width) : Vec3(0);
    positions_[2 * j] = r - in;
    positions_[2 * j + 1] = l + in;
  }

  const Vec3 back = (positions_[0] + positions_[1]) * 0.5f;
  const Vec3 front = (positions_[2 * hole - 2] + positions_[2 * hole - 1]) * 0.5f;
  const Vec3 middle = (back + front) * 0.5f;
  Vec3 forward = front - back;
  const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  forward = length > 1e-4f ? forward / length : engine::kForward;
  const Vec3 right(forward.z, 0, -forward.x);
  const size_t s = 2 * hole;
  positions_[s + kRight] = middle + right * kReach;
  positions_[s + kAhead] = middle + forward * kReach;
  positions_[s + kLeft] = middle - right * kReach;
  positions_[s + kBehind] = middle - forward * kReach;

  // One repeat every kTile units of world x and z, counted from a whole number of repeats near
  // the strip so that the coordinates stay small however far the run has gone.
  const float originX = std::floor((middle.x + at.x) / kTile) * kTile;
  const float originZ = std::floor((middle.z + at.z) / kTile) * kTile;
  for (size_t i = 0; i < positions_.size(); ++i)
    uvs_[i] = Vec2((positions_[i].x + at.x - originX) / kTile, (positions_[i].z + at.z - originZ) / kTile);

  mesh_->SetVertices(positions_);
  mesh_->SetUVs(uvs_);
  mesh_->RecalculateBounds();
  ++rebuilds_;
}
