/*
 * Turns simple solids into flat-shaded triangles, gathered in parallel lists of positions, normals
 * and colours plus an index list. The shape builders work out corners in local space and pass them
 * through Quad or straight to Tri, the one place that applies the placement and appends to the
 * lists. Builders need not care about winding, because Tri orients each face away from a point
 * inside the solid. Build hands the gathered lists to a mesh and leaves them as they are, so later
 * shapes add to the same geometry.
 */
#include "content/road/roadside/shapes.h"

#include <cmath>
#include <numbers>

#include "engine/render/mesh.h"

namespace content::roadside {

using engine::Vec2;
using engine::Vec3;

engine::Color Shade(const engine::Color& c, float amount) {
  const float t = std::fabs(amount);
  const Vec3 target = amount >= 0 ? Vec3(1) : Vec3(0);
  const Vec3 rgb = Vec3(c) + (target - Vec3(c)) * t;
  return engine::Color(rgb, c.a);
}

// Scale acts first, then rotation, then translation, so the position is itself neither scaled nor
// turned. Each call replaces the previous placement instead of stacking on it.
void Shapes::Place(const Vec3& position, const Vec3& euler, const Vec3& scale) {
  place_ = glm::translate(engine::Mat4(1), position) * glm::mat4_cast(engine::Euler(euler)) *
           glm::scale(engine::Mat4(1), scale);
}

Vec3 Shapes::P(const Vec3& p) const { return Vec3(place_ * engine::Vec4(p, 1)); }

// Flat-shaded triangle facing away from `inside` (a point within the solid).
void Shapes::Tri(Vec3 a, Vec3 b, Vec3 c, const engine::Color& color, const Vec3& inside) {
  a = P(a);
  b = P(b);
  c = P(c);
  // The inside point takes the same placement as the corners, so the facing test still holds under
  // mirroring or uneven scale.
  const Vec3 in = P(inside);
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // A triangle with no area has no normal; dropping it avoids dividing by zero.
  if (len < 1e-9f) return;
  n /= len;
  // Swapping two corners along with the normal keeps winding and lighting in agreement.
  if (glm::dot(n, (a + b + c) / 3.0f - in) < 0) {
    std::swap(b, c);
    n = -n;
  }
  const uint32_t first = static_cast<uint32_t>(positions_.size());
  // Corners are never shared between triangles, since each needs its own face's normal and colour.
  for (const Vec3& p : {a, b, c}) {
    positions_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(color);
  }
  indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

// Splits along a-c, so the corners must run around the edge in order, in either direction.
void Shapes::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const engine::Color& color,
                  const Vec3& inside) {
  Tri(a, b, c, color, inside);
  Tri(a, c, d, color, inside);
}

Shapes& Shapes::Box(const Vec3& center, const Vec3& size, const engine::Color& c) {
  const Vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 of the index pick the +x, +y and +z side: v[5] is +x, -y, +z.
  Vec3 v[8];
  for (int i = 0; i < 8; ++i)
    v[i] = center + Vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
  // Tops a shade lighter, so shapes read even in flat light.
  const engine::Color top = Shade(c, 0.08f), side = c, bottom = Shade(c, -0.2f);
  Quad(v[0], v[1], v[3], v[2], side, center);     // -z
  Quad(v[4], v[5], v[7], v[6], side, center);     // +z
  Quad(v[0], v[2], v[6], v[4], side, center);     // -x
  Quad(v[1], v[3], v[7], v[5], side, center);     // +x
  Quad(v[2], v[3], v[7], v[6], top, center);      // +y
  Quad(v[0], v[1], v[5], v[4], bottom, center);   // -y
  return *this;
}

Shapes& Shapes::Prism(const std::vector<Vec2>& profile, float z0, float z1, const engine::Color& c) {
  if (profile.size() < 3) return *this;
  Vec2 centroid(0);
  for (const Vec2& p : profile) centroid += p;
  centroid /= static_cast<float>(profile.size());
  // The average of the corners lies inside only because the profile is convex.
  const Vec3 inside(centroid, (z0 + z1) * 0.5f);
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
    Quad(Vec3(a, z0), Vec3(b, z0), Vec3(b, z1), Vec3(a, z1), c, inside);
  }
  // Both end caps are fans from the first corner.
  for (size_t i = 1; i + 1 < profile.size(); ++i) {
    Tri(Vec3(profile[0], z0), Vec3(profile[i], z0), Vec3(profile[i + 1], z0), Shade(c, -0.05f), inside);
    Tri(Vec3(profile[0], z1), Vec3(profile[i], z1), Vec3(profile[i + 1], z1), Shade(c, -0.05f), inside);
  }
  return *this;
}

// The center is the middle of the eaves, not of the solid: y 4.5 with height 2.8 puts the ridge at
// 7.3.
Shapes& Shapes::Gable(const Vec3& center, float width, float depth, float height, const engine::Color& c) {
  const float hw = width * 0.5f;
  const std::vector<Vec2> profile = {{center.x - hw, center.y}, {center.x + hw, center.y},
                                     {center.x, center.y + height}};
  return Prism(profile, center.z - depth * 0.5f, center.z + depth * 0.5f, c);
}

Shapes& Shapes::Cylinder(const Vec3& base, float radius, float height, int sides, const engine::Color& c,
                         float topRadius) {
  sides = std::max(sides, 3);
  // A negative top radius means a straight cylinder, while zero takes the cone branch below.
  if (topRadius < 0) topRadius = radius;
  const Vec3 inside = base + Vec3(0, height * 0.5f, 0);
  const Vec3 top = base + Vec3(0, height, 0);
  auto ring = [&](float r, float y, int i) {
    // Corner 0 lies on +x, so a four-sided pyramid has its corners on the axes and its flat sides
    // on the diagonals.
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    return base + Vec3(std::cos(a) * r, y, std::sin(a) * r);
  };
  for (int i = 0; i < sides; ++i) {
    const Vec3 b0 = ring(radius, 0, i), b1 = ring(radius, 0, i + 1);
    if (topRadius > 0) {
      Quad(b0, b1, ring(topRadius, height, i + 1), ring(topRadius, height, i), c, inside);
      Tri(top, ring(topRadius, height, i), ring(topRadius, height, i + 1), Shade(c, 0.08f), inside);
    } else {
      Tri(b0, b1, top, c, inside);
    }
    Tri(base, b0, b1, Shade(c, -0.2f), inside);
  }
  return *this;
}

Shapes& Shapes::Rock(const Vec3& center, const Vec3& size, int seed, const engine::Color& c) {
  // Corner pushes from a fixed pattern of the seed, so every copy of a template looks the same.
  auto jitter = [seed](int i) {
    const float s = std::sin(static_cast<float>(seed * 7 + i) * 12.9898f) * 43758.5453f;
    // The fraction is in 0 to 1 even for a negative sine, so corners land at 0.8 to 1.2 of the
    // half size.
    return 0.8f + 0.4f * (s - std::floor(s));
  };
  const Vec3 h = size * 0.5f;
  const Vec3 v[6] = {center + Vec3(h.x * jitter(0), 0, 0),  center - Vec3(h.x * jitter(1), 0, 0),
                     center + Vec3(0, h.y * jitter(2), 0),  center - Vec3(0, h.y * 0.6f, 0),
                     center + Vec3(0, 0, h.z * jitter(3)),  center - Vec3(0, 0, h.z * jitter(4))};
  // The first four faces meet at the top corner, 2, and the last four at the bottom corner, 3,
  // which get the darker shade.
  const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}};
  for (int f = 0; f < 8; ++f)
    Tri(v[faces[f][0]], v[faces[f][1]], v[faces[f][2]], f < 4 ? Shade(c, 0.04f * (f % 2)) : Shade(c, -0.15f),
        center);
  return *this;
}

// With no solid to face away from, a point one unit below makes the quad face up.
Shapes& Shapes::Ground(const Vec3& center, float width, float depth, const engine::Color& c) {
  const float hw = width * 0.5f, hd = depth * 0.5f;
  Quad(center + Vec3(-hw, 0, -hd), center + Vec3(hw, 0, -hd), center + Vec3(hw, 0, hd), center + Vec3(-hw, 0, hd), c,
       center - Vec3(0, 1, 0));
  return *this;
}

std::shared_ptr<engine::Mesh> Shapes::Build(const std::string& name) const {
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->SetVertices(positions_);
  mesh->SetNormals(normals_);
  mesh->SetColors(colors_);
  mesh->SetTriangles(indices_);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace content::roadside
