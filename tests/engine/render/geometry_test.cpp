// Meshes, bounds and the procedural builders.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

using namespace engine;

namespace {
// Checks meshes, bounds and the shapes MeshBuilder makes, working on plain geometry with no world
// or device. The parameterised BuilderShapes test puts every ShapeCase through the same winding,
// normal and size checks, while the separate tests cover rewriting, refused input, placement,
// tiling and extrusion. FaceNormal supports the winding checks: t is an offset into the index
// list, a multiple of 3, and the result is not normalised, so callers should rely on its direction
// only.
Vec3 FaceNormal(const Mesh& m, size_t t) {
  const auto& v = m.vertices();
  const auto& i = m.triangles();
  return glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
}
}  // namespace

TEST(Mesh, RewritesInPlaceWithoutGrowingAndFollowsWithBounds) {
  Mesh m("road");
  std::vector<Vec3> a = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
  m.SetVertices(a);
  ASSERT_TRUE(m.SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  m.RecalculateBounds();
  const Vec3* storage = m.vertices().data();
  uint64_t v0 = m.version();

  // The road moves its two oldest vertices to the front: same count, new places.
  a[0] = {0, 0, 2};
  a[1] = {1, 0, 2};
  m.SetVertices(a);
  m.RecalculateBounds();
  // Comparing the data pointers catches a mesh that swaps in a new vector, even when its contents
  // are right.
  EXPECT_EQ(m.vertices().data(), storage);  // same storage: no allocation per rewrite
  EXPECT_GT(m.version(), v0);
  // The two vertices at z = 0 moved to z = 2, leaving the other pair at z = 1 as the nearest. The
  // minimum must rise from 0 to 1, so bounds that only grow would fail.
  EXPECT_EQ(m.bounds().min(), Vec3(0, 0, 1));
  EXPECT_EQ(m.bounds().max(), Vec3(1, 0, 2));

  m.mutableVertices()[3] = {5, 0, 5};
  // Read after the direct write, so the rise that follows can only come from MarkChanged.
  uint64_t v1 = m.version();
  m.MarkChanged();
  EXPECT_GT(m.version(), v1);
}

TEST(Mesh, RefusesBadTrianglesAndKeepsTheOldOnes) {
  Mesh m;
  std::vector<Vec3> p = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  m.SetVertices(p);
  ASSERT_TRUE(m.SetTriangles(std::vector<uint32_t>{0, 2, 1}));
  EXPECT_FALSE(m.SetTriangles(std::vector<uint32_t>{0, 1, 3}));  // index past the vertices
  EXPECT_FALSE(m.SetTriangles(std::vector<uint32_t>{0, 1}));     // not whole triangles
  // A list must be checked in full before it replaces the old one: {0, 1, 3} goes wrong only at
  // its last index, and a partial copy would show here.
  EXPECT_EQ(m.triangles(), (std::vector<uint32_t>{0, 2, 1}));
}

TEST(Mesh, NormalsFromClockwiseTrianglesFaceTheFront) {
  // The road's own layout: pair k is (right, left), triangles (i, i+1, i+2) / (i+1, i, i+2).
  Mesh m;
  std::vector<Vec3> p = {{1, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {-1, 0, 1}};
  m.SetVertices(p);
  // For the first triangle the edges are (-2, 0, 0) and (0, 0, 1), whose cross product is (0, 2,
  // 0): up. The second also gives (0, 2, 0), so the shared vertices average to straight up.
  ASSERT_TRUE(m.SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  m.RecalculateNormals();
  for (const Vec3& n : m.normals()) EXPECT_NEAR(glm::distance(n, Vec3(0, 1, 0)), 0, 1e-5);
}

TEST(Bounds, TransformedBoxHoldsTheRotatedCorners) {
  Bounds b{{0, 0, 0}, {1, 2, 3}};
  // The rotation applies first and the shift second, so the centre lands at x = 10. In the other
  // order the shift would be turned as well.
  Mat4 m = glm::translate(Mat4(1), Vec3(10, 0, 0)) * glm::mat4_cast(AngleAxis(90, kUp));
  Bounds t = b.Transformed(m);
  EXPECT_NEAR(t.center.x, 10, 1e-5);
  EXPECT_NEAR(t.extents.x, 3, 1e-5);  // z half size turned onto x
  EXPECT_NEAR(t.extents.y, 2, 1e-5);
  EXPECT_NEAR(t.extents.z, 1, 1e-5);
  // The x range is 10 - 3 to 10 + 3, so the two probes lie just either side of the face at 13.
  EXPECT_TRUE(t.Contains({12.9f, 0, 0}));
  EXPECT_FALSE(t.Contains({13.1f, 0, 0}));
}

// One row of the shape table. The name labels failures and, with its spaces replaced, also becomes
// part of the test's name.
struct ShapeCase {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  bool closed;       // faces point away from the centre; otherwise they point up
  Vec3 size;         // expected bounds size
};

class BuilderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BuilderShapes, FacesPointOutwardsAndBoundsFit) {
  const ShapeCase& c = GetParam();
  MeshBuilder b;
  c.build(b);
  auto mesh = b.Build(c.name);
  ASSERT_GT(mesh->triangleCount(), 0);
  EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
  EXPECT_EQ(mesh->uvs().size(), mesh->vertices().size());
  Vec3 centre(0);  // the mean of the vertices lies inside a closed convex shape
  for (const Vec3& v : mesh->vertices()) centre += v;
  centre /= static_cast<float>(mesh->vertexCount());
  for (size_t t = 0; t < mesh->triangles().size(); t += 3) {
    Vec3 n = FaceNormal(*mesh, t);
    const auto& v = mesh->vertices();
    const auto& idx = mesh->triangles();
    Vec3 mid = (v[idx[t]] + v[idx[t + 1]] + v[idx[t + 2]]) / 3.0f;
    // An open sheet has its centre in or near its own surface, so the direction from it says
    // nothing about the facing; up is used instead.
    Vec3 away = c.closed ? mid - centre : Vec3(0, 1, 0);
    EXPECT_GT(glm::dot(n, away), 0) << c.name << " triangle " << t / 3 << " faces inwards";
    // Only the triangle's first corner is compared, and a positive dot product is enough, so
    // smoothed normals that lean away from the face still pass.
    EXPECT_GT(glm::dot(n, mesh->normals()[idx[t]]), 0) << c.name << ": vertex normal against the face";
  }
  Vec3 size = mesh->bounds().size();
  EXPECT_NEAR(size.x, c.size.x, 1e-4) << c.name;
  EXPECT_NEAR(size.y, c.size.y, 1e-4) << c.name;
  EXPECT_NEAR(size.z, c.size.z, 1e-4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BuilderShapes,
    ::testing::Values(
        ShapeCase{"box", [](MeshBuilder& b) { b.Box({1, 2, 3}, {2, 4, 6}); }, true, {2, 4, 6}},
        ShapeCase{"prism",
                  [](MeshBuilder& b) {
                    std::vector<Vec2> hexagon;
                    // Corners every 60 degrees on a unit circle, counter-clockwise: x spans 2 and
                    // y spans 2 * sin(60), about 1.73.
                    for (int i = 0; i < 6; ++i) hexagon.push_back({std::cos(i * kPi / 3), std::sin(i * kPi / 3)});
                    b.Prism(hexagon, 2);
                  },
                  true, {2, 2 * std::sin(kPi / 3), 2}},
        ShapeCase{"clockwise prism",
                  [](MeshBuilder& b) {
                    // The same kind of outline wound the other way. Prism has to turn its faces
                    // outwards for either order.
                    std::vector<Vec2> square = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
                    b.Prism(square, 4);
                  },
                  true, {2, 2, 4}},
        ShapeCase{"wedge", [](MeshBuilder& b) { b.Wedge({0, 0, 0}, {3, 1, 2}); }, true, {3, 1, 2}},
        ShapeCase{"cylinder", [](MeshBuilder& b) { b.Cylinder({0, 1, 0}, 1, 2, 12); }, true, {2, 2, 2}},
        ShapeCase{"quad", [](MeshBuilder& b) { b.Quad({0, 0, 0}, 4, 8); }, false, {4, 0, 8}},
        ShapeCase{"extrusion",
                  [](MeshBuilder& b) {
                    std::vector<Vec2> profile = {{-2, 0}, {0, 0.2f}, {2, 0}};
                    std::vector<Vec3> path = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
                    b.Extrude(profile, path);
                  },
                  false, {4, 0.2f, 20}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in these names, so "clockwise
      // prism" becomes "clockwise_prism".
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(MeshBuilder, MergesShapesAndPlacesThemByItsTransform) {
  MeshBuilder b;
  b.Box({0, 0, 0}, Vec3(1));
  // The transform applies to shapes added after it: the first box stays at the origin, and the
  // second reaches x = 10 + 0.5.
  b.SetTransform(glm::translate(Mat4(1), Vec3(10, 0, 0)));
  b.Box({0, 0, 0}, Vec3(1), colors::kRed);
  auto m = b.Build();
  // A box has 6 faces of 4 vertices and 2 triangles, so 24 and 12, doubled for two boxes.
  EXPECT_EQ(m->vertexCount(), 48);
  EXPECT_EQ(m->triangleCount(), 24);
  EXPECT_NEAR(m->bounds().max().x, 10.5f, 1e-5);
  EXPECT_EQ(m->colors().back(), colors::kRed);
}

TEST(MeshBuilder, QuadTilesItsTextureAlongEachAxis) {
  auto m = MakeQuadMesh(2, 4, colors::kWhite, Vec2(3, 5));
  float maxU = 0, maxV = 0;
  for (size_t i = 0; i < m->uvs().size(); ++i) {
    // u grows with x, v with z.
    if (m->vertices()[i].x > 0) maxU = std::max(maxU, m->uvs()[i].x);
    if (m->vertices()[i].z > 0) maxV = std::max(maxV, m->uvs()[i].y);
  }
  EXPECT_FLOAT_EQ(maxU, 3);
  EXPECT_FLOAT_EQ(maxV, 5);
}

TEST(MeshBuilder, ExtrusionTurnsWithThePathAndRunsVAlongIt) {
  // A flat strip 2 wide along a right turn: each point's cross-section lies across the path.
  std::vector<Vec2> profile = {{-1, 0}, {1, 0}};
  std::vector<Vec3> path = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  auto m = MeshBuilder().Extrude(profile, path, colors::kWhite, 0.5f).Build();
  // Two path segments times one profile segment make two quads.
  ASSERT_EQ(m->triangleCount(), 4);
  for (const Vec3& n : m->normals()) EXPECT_NEAR(n.y, 1, 1e-4);
  // At the end the path heads along +x, so the cross-section runs along z.
  const Vec3& endRight = m->vertices()[m->vertexCount() - 2];  // last quad: (i+1, j+1)
  EXPECT_NEAR(endRight.x, 10, 1e-4);
  // The end point is at z = 10 and the strip's half width is 1, so z is 9 or 11; the absolute
  // value accepts either side.
  EXPECT_NEAR(std::abs(endRight.z - 10), 1, 1e-4);
  float maxV = 0;
  for (const Vec2& uv : m->uvs()) maxV = std::max(maxV, uv.y);
  EXPECT_NEAR(maxV, 10, 1e-4);  // 20 units of path at 0.5 per unit
}

TEST(MeshBuilder, DegenerateInputIsRefusedWithoutGeometry) {
  MeshBuilder b;
  std::vector<Vec2> line = {{0, 0}, {1, 0}};
  std::vector<Vec3> point = {{0, 0, 0}};
  b.Prism(line, 1);
  // Two points are a valid profile for an extrusion, so the refusal here comes from the path,
  // which has a single point and no length.
  b.Extrude(line, point);
  EXPECT_EQ(b.vertexCount(), 0);
}
