/*
 * Collects shapes in one set of vertex arrays and one index list, then copies them into a mesh.
 * Shapes are computed in local space and pass through AddVertex, which applies the current
 * transform, so a transform affects only what is appended after it is set. Indices count from the
 * start of the whole builder, which lets several shapes sit side by side. Building leaves the
 * collected data in place until it is cleared.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

uint32_t MeshBuilder::AddVertex(const Vec3& p, const Vec3& n, const Vec2& uv, const Color& c) {
  positions_.push_back(Vec3(transform_ * Vec4(p, 1)));
  // The inverse transpose keeps normals perpendicular under uneven scale. With a scale of (2, 1,
  // 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before normalising, whereas the plain matrix
  // would tilt it the wrong way to (2, 1, 0).
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
  normals_.push_back(Normalized(normalMatrix * n));
  uvs_.push_back(uv);
  colors_.push_back(c);
  return static_cast<uint32_t>(positions_.size() - 1);
}

// Corners in order around the face; the front is the side of cross(b - a, c - a).
void MeshBuilder::AddQuadFace(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color,
                              const Vec2& uvMax) {
  Vec3 n = Normalized(glm::cross(b - a, c - a));
  // Four new vertices per face, shared with no neighbour, so each face keeps its own normal and
  // edges stay hard.
  uint32_t ia = AddVertex(a, n, {0, 0}, color);
  uint32_t ib = AddVertex(b, n, {uvMax.x, 0}, color);
  uint32_t ic = AddVertex(c, n, uvMax, color);
  uint32_t id = AddVertex(d, n, {0, uvMax.y}, color);
  indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
}

MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size, const Color& color) {
  Vec3 h = size * 0.5f;
  // Per face: the outward normal n and two in-plane axes u, v with cross(u, v) = n.
  struct Face {
    Vec3 n, u, v;
  };
  static const Face faces[6] = {
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Face& f : faces) {
    // The products are per component, so each axis picks its own half size. For size (2, 4, 6) the
    // top face has its middle 2 above the center, u = (0, 0, 3) and v = (1, 0, 0).
    Vec3 o = center + f.n * h, u = f.u * h, v = f.v * h;
    AddQuadFace(o - u - v, o + u - v, o + u + v, o - u + v, color);
  }
  return *this;
}

namespace {
// Compares the turn at successive corners by the sign of the 2D cross product of the two edges.
// Points on a straight line are skipped, and both clockwise and counter-clockwise outlines pass as
// long as the sign never changes.
bool IsConvex(std::span<const Vec2> p) {
  int sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    float z = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::abs(z) < 1e-9f) continue;
    int s = z > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return true;
}
}  // namespace

MeshBuilder& MeshBuilder::Prism(std::span<const Vec2> profile, float depth, const Color& color) {
  if (profile.size() < 3) {
    Log::Warning("prism needs at least 3 profile points, got ", profile.size());
    return *this;
  }
  const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
  // The average of the points serves as an inside reference for turning the sides outwards and as
  // the texture origin of the caps.
  Vec2 centroid(0);
  for (const Vec2& p : profile) centroid += p;
  centroid /= static_cast<float>(profile.size());
  for (size_t i = 0; i < profile.size(); ++i) {
    Vec2 p = profile[i], q = profile[(i + 1) % profile.size()];
    Vec3 a(p, z0), b(q, z0), c(q, z1), d(p, z1);
    Vec3 n = glm::cross(b - a, c - a);
    Vec2 mid = (p + q) * 0.5f;
    // Exchanging b and d walks the same rectangle the other way round, which reverses its normal.
    // A convex profile given clockwise therefore still gets outward sides.
    if (glm::dot(Vec2(n), mid - centroid) < 0) std::swap(b, d);  // face outwards
    AddQuadFace(a, b, c, d, color);
  }
  // The caps are fans from the first point, which would spill outside a profile with a notch, so
  // such a prism stays open at the ends.
  if (IsConvex(profile)) {
    for (int cap = 0; cap < 2; ++cap) {
      float z = cap ? z1 : z0;
      Vec3 n(0, 0, cap ? 1.0f : -1.0f);
      uint32_t first = static_cast<uint32_t>(positions_.size());
      // Cap texture coordinates are in profile units around the centroid, not 0..1 as on the
      // sides.
      for (const Vec2& p : profile) AddVertex(Vec3(p, z), n, p - centroid, color);
      // A profile of n points gives n - 2 triangles: 5 points make i = 1, 2, 3.
      for (uint32_t i = 1; i + 1 < profile.size(); ++i) {
        uint32_t a = first, b = first + i, c = first + i + 1;
        Vec3 pa(profile[0], z), pb(profile[i], z), pc(profile[i + 1], z);
        // Both caps walk the profile in the same order but face opposite ways, so one of them
        // needs its triangles reversed.
        if (glm::dot(glm::cross(pb - pa, pc - pa), n) < 0) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Wedge(const Vec3& center, const Vec3& size, const Color& color) {
  // A right-triangle profile in (z, y), rising towards +z, swept along x: the prism's own z runs
  // along the world's x (a rotation, so faces keep their winding).
  Vec2 h(size.z * 0.5f, size.y * 0.5f);
  // For size (2, 1, 4), h is (2, 0.5): the slope climbs from height -0.5 at z = -2 to 0.5 at z =
  // 2, relative to the center.
  const Vec2 profile[3] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}};
  Mat4 saved = transform_;
  Mat4 place(1);
  place[0] = Vec4(0, 0, 1, 0);   // prism x -> world z
  place[1] = Vec4(0, 1, 0, 0);   // prism y -> world y
  place[2] = Vec4(-1, 0, 0, 0);  // prism z -> world -x
  place[3] = Vec4(center, 1);
  // The placement acts first and the caller's transform after it. The saved transform must be put
  // back below, or later shapes would be turned and moved as well.
  transform_ = saved * place;
  Prism(profile, size.x, color);
  transform_ = saved;
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& center, float radius, float height, int segments, const Color& color) {
  if (segments < 3) segments = 3;
  const float y0 = center.y - height * 0.5f, y1 = center.y + height * 0.5f;
  // Sides with smooth normals; each quad's winding is chosen so that it faces out.
  uint32_t first = static_cast<uint32_t>(positions_.size());
  // Runs one step past the last side, because the seam needs the same position twice, with u = 0
  // and u = 1. Four segments give 5 columns, 10 vertices.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    Vec3 n(std::sin(a), 0, std::cos(a));
    float u = static_cast<float>(i) / static_cast<float>(segments);
    AddVertex(Vec3(center.x, y0, center.z) + n * radius, n, {u, 0}, color);
    AddVertex(Vec3(center.x, y1, center.z) + n * radius, n, {u, 1}, color);
  }
  for (int i = 0; i < segments; ++i) {
    // Each column added a bottom and then a top vertex, so column i starts at first + 2 * i. The
    // second side uses first + 2 to first + 5.
    uint32_t b0 = first + 2 * i, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    Vec3 pa = positions_[b0], pb = positions_[t0], pc = positions_[t1];
    Vec3 out = normals_[b0] + normals_[b1];
    // Tested on the stored, already transformed positions and normals, so the sides also face out
    // under a mirroring transform.
    if (glm::dot(glm::cross(pb - pa, pc - pa), out) >= 0)
      indices_.insert(indices_.end(), {b0, t0, t1, b0, t1, b1});
    else
      indices_.insert(indices_.end(), {b0, t1, t0, b0, b1, t1});
  }
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap ? y1 : y0;
    Vec3 n(0, cap ? 1.0f : -1.0f, 0);
    // The caps get vertices of their own: sharing the side vertices would mix their sideways
    // normals into the flat ends.
    uint32_t mid = AddVertex(Vec3(center.x, y, center.z), n, {0.5f, 0.5f}, color);
    uint32_t ring = static_cast<uint32_t>(positions_.size());
    for (int i = 0; i < segments; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      Vec3 d(std::sin(a), 0, std::cos(a));
      AddVertex(Vec3(center.x, y, center.z) + d * radius, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f}, color);
    }
    for (int i = 0; i < segments; ++i) {
      // The last triangle wraps to the first ring vertex; no doubled seam is needed, since the
      // cap's texture coordinates do not run around the rim.
      uint32_t b = ring + i, c = ring + (i + 1) % segments;
      Vec3 pa = positions_[mid], pb = positions_[b], pc = positions_[c];
      if (glm::dot(glm::cross(pb - pa, pc - pa), normals_[mid]) < 0) std::swap(b, c);
      indices_.insert(indices_.end(), {mid, b, c});
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& center, float width, float depth, const Color& color, const Vec2& uvTiles) {
  Vec3 u(0, 0, depth * 0.5f), v(width * 0.5f, 0, 0);  // cross(z, x) = +y: facing up
  // The tile counts are passed swapped to match the swap below. With uvTiles (2, 3) the corner at
  // the end of the z edge first gets (3, 0) and ends as (0, 3).
  AddQuadFace(center - u - v, center + u - v, center + u + v, center - u + v, color, Vec2(uvTiles.y, uvTiles.x));
  // AddQuadFace runs its first texture axis along the first edge (z here); swap so u follows x.
  for (size_t i = uvs_.size() - 4; i < uvs_.size(); ++i) uvs_[i] = Vec2(uvs_[i].y, uvs_[i].x);
  return *this;
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vec2> profile, std::span<const Vec3> path, const Color& color,
                                  float vPerUnit) {
  if (profile.size() < 2 || path.size() < 2) {
    Log::Warning("extrusion needs 2 profile points and 2 path points");
    return *this;
  }
  const size_t n = path.size();
  // One sideways axis and one V per path point, used by the strips on both sides of it, so
  // neighbouring strips meet without a gap.
  std::vector<Vec3> rights(n);
  std::vector<float> v(n, 0);
  for (size_t i = 0; i < n; ++i) {
    // Direction from the previous point to the next, with the ends using their single neighbour.
    // For (0,0,0), (0,0,1), (1,0,1) the middle one is (1, 0, 1), halfway through the bend.
    Vec3 fwd = path[std::min(i + 1, n - 1)] - path[i > 0 ? i - 1 : 0];
    fwd.y = 0;
    fwd = Normalized(fwd);
    // Neighbours that coincide or lie straight above each other leave no horizontal direction, so
    // a fixed one stands in.
    if (fwd == Vec3(0)) fwd = kForward;
    rights[i] = Normalized(glm::cross(kUp, fwd));
    // V adds up real distances, height included: points 2 apart with vPerUnit 0.5 get 0, 1, 2.
    if (i > 0) v[i] = v[i - 1] + Distance(path[i], path[i - 1]) * vPerUnit;
  }
  auto at = [&](size_t i, size_t j) { return path[i] + rights[i] * profile[j].x + kUp * profile[j].y; };
  const float du = 1.0f / static_cast<float>(profile.size() - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = 0; j + 1 < profile.size(); ++j) {
      // A profile drawn from left to right faces up.
      Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      Vec3 nrm = Normalized(glm::cross(b - a, c - a));
      // In a tight bend a and b can fall together, which leaves the first triangle without area;
      // the normal then comes from the second.
      if (nrm == Vec3(0)) nrm = Normalized(glm::cross(c - a, d - a));
      float u0 = du * static_cast<float>(j), u1 = u0 + du;
      uint32_t ia = AddVertex(a, nrm, {u0, v[i]}, color);
      uint32_t ib = AddVertex(b, nrm, {u0, v[i + 1]}, color);
      uint32_t ic = AddVertex(c, nrm, {u1, v[i + 1]}, color);
      uint32_t id = AddVertex(d, nrm, {u1, v[i]}, color);
      indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
    }
  }
  return *this;
}

void MeshBuilder::Fill(Mesh& mesh) const {
  mesh.Clear();
  // Positions go in before the indices, because SetTriangles refuses any index past the current
  // vertex count.
  mesh.SetVertices(positions_);
  mesh.SetNormals(normals_);
  mesh.SetUVs(uvs_);
  mesh.SetColors(colors_);
  mesh.SetTriangles(indices_);
  mesh.RecalculateBounds();
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  Fill(*mesh);
  return mesh;
}

// The transform is kept, so shapes appended afterwards are still placed by it.
void MeshBuilder::Clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
}

std::shared_ptr<Mesh> MakeBoxMesh(const Vec3& size, const Color& color) {
  return MeshBuilder().Box(Vec3(0), size, color).Build("box");
}
std::shared_ptr<Mesh> MakeQuadMesh(float width, float depth, const Color& color, const Vec2& uvTiles) {
  return MeshBuilder().Quad(Vec3(0), width, depth, color, uvTiles).Build("quad");
}
std::shared_ptr<Mesh> MakeCylinderMesh(float radius, float height, int segments, const Color& color) {
  return MeshBuilder().Cylinder(Vec3(0), radius, height, segments, color).Build("cylinder");
}

}  // namespace engine
