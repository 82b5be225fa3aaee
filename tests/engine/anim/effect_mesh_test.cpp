/*
 * Checks the geometry that particle systems, trails and lines write into the mesh of the renderer
 * beside them, and the material a colour track writes to. The fixture sets up a RenderSystem over
 * a null device and a camera at z -10, and Effect puts a renderer and an effect on one object and
 * returns both the effect and the mesh it fills. The tests change the effect, run a frame to have
 * the mesh built, then read vertices, colours and winding. The expected coordinates depend on that
 * camera position and direction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/line_renderer.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "support/headless.h"

using namespace engine;

namespace {
// Every triangle's front (the side its winding's normal points to) faces the camera at -z.
bool FrontFacesTheCamera(const Mesh& m) {
  // Three indices make a triangle. For a (0,0,0), b (0,1,0) and c (1,0,0) the cross product is
  // (0,0,-1), which points at the camera and passes; swapping b and c turns it to +z and fails.
  const auto& tri = m.triangles();
  for (size_t t = 0; t + 2 < tri.size(); t += 3) {
    Vec3 a = m.vertices()[tri[t]], b = m.vertices()[tri[t + 1]], c = m.vertices()[tri[t + 2]];
    Vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has no direction to judge, so it is passed over. A trail that
    // narrows to a point has one at its tail.
    if (glm::length(n) > 1e-6f && glm::dot(n, Vec3(0, 0, -1)) <= 0) return false;
  }
  return true;
}

class EffectMeshTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});  // looking along +z at the origin
  }
  template <class T>
  std::pair<T*, Mesh*> Effect() {
    auto* o = GameObject::Create("fx");
    // Added before the effect, which draws through the renderer on its own object. The mesh
    // pointer returned is this renderer's, so a test sees exactly what the effect wrote.
    auto* r = o->AddComponent<WorldMeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>("Kalvero/Particles", "fx"));
    return {o->AddComponent<T>(), &r->mesh()};
  }
};
}  // namespace

TEST_F(EffectMeshTest, ParticlesBecomeCameraFacingQuads) {
  auto [p, mesh] = Effect<ParticleSystem>();
  p->main.playOnAwake = false;
  // Without speed, and with a point as the shape, the particles stay where the emitter is, so
  // their corners can be compared exactly.
  p->main.startSpeed = 0.0f;
  p->main.startSize = 2.0f;
  p->main.startColor = {1, 0.5f, 0, 0.8f};
  p->shape.type = ParticleSystem::ShapeType::Point;
  p->transform().SetPosition({3, 1, 0});
  p->Emit(3);
  Step();
  // Four corners and two triangles for each of the three particles.
  ASSERT_EQ(mesh->vertexCount(), 12);
  ASSERT_EQ(mesh->triangleCount(), 6);
  // A quad 2 wide round the particle, in the camera's plane, facing it.
  EXPECT_EQ(mesh->vertices()[0], Vec3(2, 0, 0));
  // The corner opposite the first: one unit, half the size, to each side of (3,1,0) gives (2,0) to
  // (4,2).
  EXPECT_EQ(mesh->vertices()[2], Vec3(4, 2, 0));
  EXPECT_EQ(mesh->normals()[0], Vec3(0, 0, -1));
  // Vertices 4 to 7 belong to the second particle, so this also shows that the colour is written
  // beyond the first quad.
  EXPECT_EQ(mesh->colors()[5], Color(1, 0.5f, 0, 0.8f));
  EXPECT_NEAR(Distance(mesh->bounds().center, {3, 1, 0}), 0.0f, 1e-5f);
  EXPECT_TRUE(FrontFacesTheCamera(*mesh));

  p->Clear();
  Step();
  EXPECT_EQ(mesh->vertexCount(), 0);
  p->Emit(2);
  Step();
  p->SetEnabled(false);
  // Emptied by the switching off itself, since no frame runs between the two lines. A disabled
  // effect gets no later chance to clear what it last drew.
  EXPECT_EQ(mesh->vertexCount(), 0) << "a switched-off effect draws nothing";
}

// An effect with nothing to show leaves its empty mesh untouched frame after frame (the renderer
// sees no change to take up), and builds again as soon as there is something.
TEST_F(EffectMeshTest, AnEmptyEffectKeepsItsMeshUntilThereIsSomethingToDraw) {
  auto [p, particleMesh] = Effect<ParticleSystem>();
  p->main.playOnAwake = false;
  p->shape.type = ParticleSystem::ShapeType::Point;
  auto [t, trailMesh] = Effect<TrailRenderer>();
  t->emitting = false;
  Step();
  ASSERT_EQ(particleMesh->vertexCount(), 0);
  // Read after the first frame, so that whatever setting up the meshes did to the version is not
  // counted as a change.
  const uint64_t particlesEmpty = particleMesh->version(), trailEmpty = trailMesh->version();
  Step(3);
  EXPECT_EQ(particleMesh->version(), particlesEmpty);
  EXPECT_EQ(trailMesh->version(), trailEmpty);

  p->Emit(1);
  t->emitting = true;
  for (int i = 0; i < 3; ++i) {
    // A trail needs movement to have a length: two points are the least that make a strip, which
    // is four vertices.
    t->transform().SetPosition({static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_GE(particleMesh->vertexCount(), 4) << "the particle that came is drawn";
  EXPECT_GE(trailMesh->vertexCount(), 4) << "the trail laid is drawn";
  p->Clear();
  t->Clear();
  t->emitting = false;
  Step();
  EXPECT_EQ(particleMesh->vertexCount(), 0) << "and emptied again when it has gone";
  EXPECT_EQ(trailMesh->vertexCount(), 0);
}

TEST_F(EffectMeshTest, TrailsAndLinesBecomeStrips) {
  auto [t, trailMesh] = Effect<TrailRenderer>();
  t->minVertexDistance = 0.5f;
  t->startWidth = 0.4f;
  t->endWidth = 0.0f;
  t->startColor = {0.1f, 0.1f, 0.1f, 1};
  t->endColor = {0.1f, 0.1f, 0.1f, 0};
  // Each frame moves one unit, more than the minimum distance of 0.5, so each position becomes a
  // point of its own.
  for (int i = 0; i <= 4; ++i) {
    t->transform().SetPosition({static_cast<float>(i), 0, 0});
    Step();
  }
  ASSERT_EQ(trailMesh->vertexCount(), 10);  // five points, two sides each
  EXPECT_EQ(trailMesh->triangleCount(), 8);
  // The head is 0.4 wide across the view (up and down here), the tail comes to a point.
  EXPECT_NEAR(Distance(trailMesh->vertices()[0], trailMesh->vertices()[1]), 0.4f, 1e-5f);
  EXPECT_NEAR(Distance(trailMesh->vertices()[8], trailMesh->vertices()[9]), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(trailMesh->colors()[0].a, 1.0f);
  EXPECT_FLOAT_EQ(trailMesh->colors()[9].a, 0.0f);
  EXPECT_TRUE(FrontFacesTheCamera(*trailMesh));

  auto [l, lineMesh] = Effect<LineRenderer>();
  // Runs straight along the camera's view. The sideways direction of a strip comes from the line
  // and the view together, and here the two are parallel and give none, so the width has to be
  // found another way.
  l->SetPositions({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}});
  l->colorGradient.SetKeys({{Vec3(1), 0}}, {{1, 0}, {0, 1}});
  Step();
  ASSERT_EQ(lineMesh->vertexCount(), 6);
  // The middle of three evenly spaced points, half way down an alpha going from 1 to 0.
  EXPECT_FLOAT_EQ(lineMesh->colors()[2].a, 0.5f);
  // A line pointing at the camera still has a width.
  EXPECT_GT(Distance(lineMesh->vertices()[2], lineMesh->vertices()[3]), 0.5f);
  l->SetEnabled(false);
  EXPECT_EQ(lineMesh->vertexCount(), 0);
}

TEST_F(EffectMeshTest, ColourTracksRecolourTheRenderersOwnMaterial) {
  auto shared = std::make_shared<Material>("Kalvero/Lit", "paint");
  shared->SetColor(Color(1, 1, 1, 1));
  auto* car = GameObject::Create("Car");
  auto* light = GameObject::Create("Light", &car->transform());
  auto* r = light->AddComponent<MeshRenderer>(std::make_shared<Mesh>("box"), shared);
  auto c = std::make_shared<AnimatorController>("lights");
  auto clip = std::make_shared<AnimationClip>("glow", 1.0f);
  clip->Color("Light", "_Color", {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 1}}});
  c->AddState("Glow", clip);
  car->AddComponent<Animator>(c);
  Step(30);
  // The first colour written gives the renderer a material of its own, so others using the shared
  // one keep their colour.
  EXPECT_TRUE(r->hasOwnMaterial());
  // Now returns the renderer's own material. Green falls from 1 to 0 over the second, so it is
  // near 0.5 at half time.
  EXPECT_NEAR(r->sharedMaterial()->color().g, 0.5f, 0.02f);
  EXPECT_EQ(shared->color(), Color(1, 1, 1, 1)) << "the shared material is left alone";
}
