#pragma once
// Low-poly solids for the roadside's models, flat-shaded with one colour per solid: boxes,
// prisms, cylinders, cones and pyramids, rough rocks. Everything appended is merged into one mesh
// (one draw). A placement transform applies to what is appended after it is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace engine {
class Mesh;
}

namespace content::roadside {

class Shapes {
 public:
  // Everything appended from now on is moved, turned (Euler degrees) and scaled by this.
  void Place(const engine::Vec3& position, const engine::Vec3& euler = engine::Vec3(0),
             const engine::Vec3& scale = engine::Vec3(1));
  void ResetPlace() { place_ = engine::Mat4(1); }

  // A box centred on `center`.
  Shapes& Box(const engine::Vec3& center, const engine::Vec3& size, const engine::Color& c);
  // A box standing on the ground at (x, z): its bottom at `y`.
  Shapes& Block(float x, float y, float z, const engine::Vec3& size, const engine::Color& c) {
    return Box({x, y + size.y * 0.5f, z}, size, c);
  }
  // An upright prism: the convex `profile` (x, y) swept from z0 to z1.
  Shapes& Prism(const std::vector<engine::Vec2>& profile, float z0, float z1, const engine::Color& c);
  // A gable roof over a box of `width` (x) by `depth` (z), its eaves at `y`, ridge `height` above.
  Shapes& Gable(const engine::Vec3& center, float width, float depth, float height, const engine::Color& c);
  // An upright cylinder (or frustum when the radii differ) on the ground at `base`.
  Shapes& Cylinder(const engine::Vec3& base, float radius, float height, int sides, const engine::Color& c,
                   float topRadius = -1);
  // A cone or pyramid (`sides` 4) on the ground at `base`.
  Shapes& Cone(const engine::Vec3& base, float radius, float height, int sides, const engine::Color& c) {
    return Cylinder(base, radius, height, sides, c, 0);
  }
  // A lumpy rock: a squashed octahedron with its corners pushed about by `seed` (no random draws).
  Shapes& Rock(const engine::Vec3& center, const engine::Vec3& size, int seed, const engine::Color& c);
  // A flat quad facing up.
  Shapes& Ground(const engine::Vec3& center, float width, float depth, const engine::Color& c);

  bool empty() const { return positions_.empty(); }
  std::shared_ptr<engine::Mesh> Build(const std::string& name) const;

 private:
  void Tri(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, const engine::Color& color, const engine::Vec3& inside);
  void Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, const engine::Vec3& d,
            const engine::Color& color, const engine::Vec3& inside);
  engine::Vec3 P(const engine::Vec3& p) const;

  engine::Mat4 place_{1};
  std::vector<engine::Vec3> positions_, normals_;
  std::vector<engine::Color> colors_;
  std::vector<uint32_t> indices_;
};

// A colour a shade lighter (positive) or darker (negative).
engine::Color Shade(const engine::Color& c, float amount);

}  // namespace content::roadside
