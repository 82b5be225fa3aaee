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
// The vertices after the strip's pairs: the far points right of the strip's middle, ahead of it,
// left of it and behind it, then the near rings' points (right, then left).
constexpr uint32_t kRight = 0, kAhead = 1, kLeft = 2, kBehind = 3;
constexpr size_t kFarPoints = 4;
}  // namespace

size_t RoadGround::RingPoints(size_t pairs) { return (pairs - 1 + kRingStride - 1) / kRingStride + 1; }

size_t RoadGround::RingPair(size_t j, size_t pairs) { return std::min(j * kRingStride, pairs - 1); }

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
  const size_t ring = RingPoints(pairs);
  const size_t count = 2 * pairs + kFarPoints + 2 * ring;
  positions_.assign(count, Vec3(0));
  uvs_.assign(count, Vec2(0));
  normals_.assign(count, engine::kUp);
  colors_.assign(count, engine::colors::kWhite);

  // Every triangle clockwise seen from above (facing up), the strip's quads left out. Each edge
  // segment fans to the ring point kRingWidth out from the pair that begins its group, the ring's
  // segments fan to the far point on their side, and the front and the back close the rest. A
  // software rasteriser pays for every block of pixels each triangle's edges cross, and the
  // triangles that run out to the far points are long thin wedges near the horizon: few of them,
  // one per ring segment rather than one per plane, keep that cost below a single big quad's.
  const uint32_t s = static_cast<uint32_t>(2 * pairs);
  const uint32_t n = static_cast<uint32_t>(pairs - 1);  // the front pair
  const uint32_t ringR = s + static_cast<uint32_t>(kFarPoints);
  const uint32_t ringL = ringR + static_cast<uint32_t>(ring);
  const uint32_t last = static_cast<uint32_t>(ring - 1);
  indices_.clear();
  indices_.reserve(3 * (2 * (pairs - 1) + 4 * (ring - 1) + 10));
  auto tri = [this](uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); };
  for (uint32_t j = 0; j < last; ++j) {
    const uint32_t from = static_cast<uint32_t>(RingPair(j, pairs)), to = static_cast<uint32_t>(RingPair(j + 1, pairs));
    for (uint32_t i = from; i < to; ++i) {
      tri(2 * i, 2 * i + 2, ringR + j);     // right edge to its ring point
      tri(2 * i + 3, 2 * i + 1, ringL + j);  // left edge to its ring point
    }
    tri(2 * to, ringR + j + 1, ringR + j);  // between one group's ring point and the next
    tri(ringL + j, ringL + j + 1, 2 * to + 1);
    tri(ringR + j, ringR + j + 1, s + kRight);  // the ring out to the far points
    tri(ringL + j + 1, ringL + j, s + kLeft);
  }
  tri(2 * n, s + kAhead, ringR + last);  // in front of the strip
  tri(2 * n + 1, s + kAhead, 2 * n);
  tri(ringL + last, s + kAhead, 2 * n + 1);
  tri(ringR + last, s + kAhead, s + kRight);
  tri(s + kLeft, s + kAhead, ringL + last);
  tri(s + kRight, s + kBehind, ringR);  // behind it
  tri(ringR, s + kBehind, 0);
  tri(0, s + kBehind, 1);
  tri(1, s + kBehind, ringL);
  tri(ringL, s + kBehind, s + kLeft);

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
  for (size_t i = 0; i < 2 * pairs; ++i) positions_[i] = flat(verts[i]);

  const Vec3 back = (positions_[0] + positions_[1]) * 0.5f;
  const Vec3 front = (positions_[2 * pairs - 2] + positions_[2 * pairs - 1]) * 0.5f;
  const Vec3 middle = (back + front) * 0.5f;
  Vec3 forward = front - back;
  const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  forward = length > 1e-4f ? forward / length : engine::kForward;
  const Vec3 right(forward.z, 0, -forward.x);
  const size_t s = 2 * pairs;
  positions_[s + kRight] = middle + right * kReach;
  positions_[s + kAhead] = middle + forward * kReach;
  positions_[s + kLeft] = middle - right * kReach;
  positions_[s + kBehind] = middle - forward * kReach;

  // The ring points stand out from their pair across the road (the pair's own width axis); a
  // pair of one point (no strip yet) takes the strip's side direction.
  const size_t ring = RingPoints(pairs);
  for (size_t j = 0; j < ring; ++j) {
    const size_t k = RingPair(j, pairs);
    const Vec3 r = positions_[2 * k], l = positions_[2 * k + 1];
    Vec3 across = r - l;
    const float width = std::sqrt(across.x * across.x + across.z * across.z);
    across = width > 1e-4f ? across / width : right;
    positions_[s + kFarPoints + j] = r + across * kRingWidth;
    positions_[s + kFarPoints + ring + j] = l - across * kRingWidth;
  }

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
