/*
 * Holds vertex arrays and an index list on the CPU side and counts edits in version_, so a device
 * with an older copy can tell that it is stale. The setters replace whole arrays. Indices are
 * checked against the vertices present at that moment, so positions have to go in before
 * triangles. Bounds do not follow the vertices by themselves; they are recomputed on request.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {
uint32_t g_nextMeshId = 1;
}

Mesh::Mesh() : id_(g_nextMeshId++) {}
Mesh::Mesh(std::string name) : name_(std::move(name)), id_(g_nextMeshId++) {}

Mesh::~Mesh() {
  RenderDevice* d = RenderDevice::Current();
  // Releases only on the device that made the handle; after a switch of device the same number
  // could belong to something else there.
  if (deviceHandle && d && d->serial() == deviceSerial) d->ReleaseMesh(*this);
}

// The device fields are left at their defaults, so two meshes never release the same handle.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_), positions_(o.positions_), normals_(o.normals_), uvs_(o.uvs_), colors_(o.colors_),
      indices_(o.indices_), bounds_(o.bounds_), dynamic_(o.dynamic_), id_(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name_ = o.name_;
  positions_ = o.positions_;
  normals_ = o.normals_;
  uvs_ = o.uvs_;
  colors_ = o.colors_;
  indices_ = o.indices_;
  bounds_ = o.bounds_;
  dynamic_ = o.dynamic_;
  // The id and the device handle stay with this mesh; the higher version is what marks the buffers
  // behind that handle as out of date.
  ++version_;
  return *this;
}

void Mesh::SetVertices(std::span<const Vec3> p) {
  positions_.assign(p.begin(), p.end());
  ++version_;
}
void Mesh::SetNormals(std::span<const Vec3> n) {
  normals_.assign(n.begin(), n.end());
  ++version_;
}
void Mesh::SetUVs(std::span<const Vec2> uv) {
  uvs_.assign(uv.begin(), uv.end());
  ++version_;
}
void Mesh::SetColors(std::span<const Color> c) {
  colors_.assign(c.begin(), c.end());
  ++version_;
}

bool Mesh::SetTriangles(std::span<const uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    Log::Warning("mesh '", name_, "': ", indices.size(), " indices is not whole triangles; ignored");
    return false;
  }
  const uint32_t n = static_cast<uint32_t>(positions_.size());
  for (uint32_t i : indices)
    if (i >= n) {
      Log::Warning("mesh '", name_, "': index ", i, " past the ", n, " vertices; triangles ignored");
      return false;
    }
  indices_.assign(indices.begin(), indices.end());
  ++version_;
  return true;
}

void Mesh::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  bounds_ = {};
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  Vec3 lo = positions_[0], hi = positions_[0];
  for (const Vec3& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals_.assign(positions_.size(), Vec3(0));
  for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
    uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    // Positions may have been shortened since the indices were checked, so a triangle that now
    // points past the end is skipped.
    if (a >= positions_.size() || b >= positions_.size() || c >= positions_.size()) continue;
    Vec3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    normals_[a] += n;
    normals_[b] += n;
    normals_[c] += n;
  }
  for (Vec3& n : normals_) {
    float len = glm::length(n);
    // A vertex in no triangle, or only in triangles of no area, has a sum near zero; it gets
    // straight up instead of a division by zero.
    n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
  }
  ++version_;
}

}  // namespace engine
