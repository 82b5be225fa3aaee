#pragma once
// Procedural geometry, so content is made in code: boxes, prisms, cylinders, extrusions of a
// profile along a polyline, and flat quads. Each call appends to a builder, so several shapes
// can be merged into one mesh (one draw call); flat shading, one colour per shape.
#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class MeshBuilder {
 public:
  // Every shape below is placed by this transform (identity at first).
  void SetTransform(const Mat4& m) { transform_ = m; }
  void ResetTransform() { transform_ = Mat4(1); }

  // A box of `size` centred on `center`, faces outwards; UVs 0..1 on every face.
  MeshBuilder& Box(const Vec3& center, const Vec3& size, const Color& color = colors::kWhite);
  // A straight prism: the 2D `profile` (x, y; counter-clockwise, convex or not) extruded from
  // z = -depth/2 to +depth/2, capped at both ends when the profile is convex.
  MeshBuilder& Prism(std::span<const Vec2> profile, float depth, const Color& color = colors::kWhite);
  // A wedge (a ramp or roof): a prism with a right-triangle profile of `size`.
  MeshBuilder& Wedge(const Vec3& center, const Vec3& size, const Color& color = colors::kWhite);
  // An upright cylinder (y axis) of `segments` sides (at least 3), capped.
  MeshBuilder& Cylinder(const Vec3& center, float radius, float height, int segments,
                        const Color& color = colors::kWhite);
  // A horizontal quad in the x-z plane facing up, `width` along x and `depth` along z; `uvTiles`
  // repeats the texture.
  MeshBuilder& Quad(const Vec3& center, float width, float depth, const Color& color = colors::kWhite,
                    const Vec2& uvTiles = Vec2(1));
  // The 2D `profile` (x across, y up, in the path's local frame) swept along `path`; each path
  // point's frame turns with the path in the horizontal plane. Open profile: no caps. U runs
  // along the profile, V along the path in world units times `vPerUnit`.
  MeshBuilder& Extrude(std::span<const Vec2> profile, std::span<const Vec3> path,
                       const Color& color = colors::kWhite, float vPerUnit = 1.0f);

  int vertexCount() const { return static_cast<int>(positions_.size()); }
  // Writes everything appended so far into `mesh` (bounds recalculated).
  void Fill(Mesh& mesh) const;
  std::shared_ptr<Mesh> Build(std::string name = "mesh") const;
  void Clear();

 private:
  uint32_t AddVertex(const Vec3& p, const Vec3& n, const Vec2& uv, const Color& c);
  void AddQuadFace(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color,
                   const Vec2& uvMax = Vec2(1));

  Mat4 transform_{1};
  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
};

// Shorthands for a whole mesh of one shape.
std::shared_ptr<Mesh> MakeBoxMesh(const Vec3& size = Vec3(1), const Color& color = colors::kWhite);
std::shared_ptr<Mesh> MakeQuadMesh(float width, float depth, const Color& color = colors::kWhite,
                                   const Vec2& uvTiles = Vec2(1));
std::shared_ptr<Mesh> MakeCylinderMesh(float radius, float height, int segments,
                                       const Color& color = colors::kWhite);

}  // namespace engine
