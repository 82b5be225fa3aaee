// Effects drawn from the animation layer's particles, trails and lines; material colour hooks.
#include <gtest/gtest.h>

#include "engine/anim/line_renderer.h"
#include "engine/anim/material_hooks.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/effect_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/null_device.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "support/headless.h"

using namespace engine;

// Checks that EffectRenderer turns particles, trails and lines into meshes, and that the material
// colour hooks act on one object at a time. The drawing tests put an animation component and an
// EffectRenderer on one object, step the world, then read the renderer's mesh. The fixture adds
// the render system, on a null device, and a camera before each test body runs, so a step also
// yields draw records to inspect.
class EffectTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    Screen::Reset();
    system = world().AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullDevice>()));
    GameObject* c = GameObject::Create("cam");
    c->transform().SetPosition({0, 5, -10});
    // The tilt keeps the camera's forward direction off the world axes. Quads simply laid in the
    // xy plane would then fail the particle test's depth check.
    c->transform().SetEulerAngles({20, 10, 0});
    cam = c->AddComponent<Camera>();
  }
  RenderSystem* system = nullptr;
  Camera* cam = nullptr;
};

TEST_F(EffectTest, ParticlesBecomeQuadsFacingTheCameraInTheTransparentQueue) {
  GameObject* o = GameObject::Create("dust");
  o->transform().SetPosition({0, 0, 5});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSpeed = MinMax(0);
  auto* r = o->AddComponent<EffectRenderer>();
  ps->Emit(7);
  Step();
  ASSERT_EQ(r->quadCount(), ps->particleCount());
  ASSERT_GT(ps->particleCount(), 0);
  const auto& v = r->mesh().vertices();
  const Vec3 fwd = cam->transform().forward();
  // Four vertices per quad, in particle order: q = 8 is the first corner of particle 2.
  for (size_t q = 0; q < v.size(); q += 4) {
    // All four corners at one depth: the quad faces the camera.
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(glm::dot(v[q + k] - v[q], fwd), 0, 1e-4);
    // Corners q and q + 2 are opposite, so their distance is a square's diagonal: a size of 2
    // gives about 2.83.
    EXPECT_NEAR(glm::distance(v[q], v[q + 2]), ps->particles()[q / 4].size * std::sqrt(2.0f), 1e-4);
  }
  ASSERT_FALSE(system->frameDraws().empty());
  EXPECT_TRUE(IsTransparentQueue(system->frameDraws().back().queue));
  EXPECT_EQ(r->sharedMaterial()->shader()->name(), "Kalvero/Particles");
}

TEST_F(EffectTest, TrailIsAStripFromTheObjectThroughItsPointsFadingWithAge) {
  GameObject* o = GameObject::Create("tyre");
  auto* t = o->AddComponent<TrailRenderer>(16);
  t->time = 1;
  t->minVertexDistance = 0.5f;
  t->startColor = {1, 1, 1, 1};
  t->endColor = {1, 1, 1, 0};
  auto* r = o->AddComponent<EffectRenderer>();
  // Each step moves the object 1 unit, past the 0.5 minimum spacing. The number of points is left
  // open and read back, and the later counts derive from it.
  for (int i = 0; i <= 4; ++i) {
    o->transform().SetPosition({0, 0, static_cast<float>(i)});
    Step();
  }
  const int points = t->pointCount();
  ASSERT_GE(points, 2);
  // Each cross-section has two vertices: 3 points and the head make 4 sections, so 8 vertices and
  // 3 quads.
  EXPECT_EQ(r->mesh().vertexCount(), 2 * (points + 1));  // the head, then every point
  EXPECT_EQ(r->quadCount(), points);
  const auto& c = r->mesh().colors();
  EXPECT_FLOAT_EQ(c.front().a, 1);        // the head is new
  EXPECT_LT(c.back().a, c.front().a);     // the tail has aged
  // Every pair spans the width across the strip.
  const auto& v = r->mesh().vertices();
  for (size_t i = 0; i + 1 < v.size(); i += 2) EXPECT_NEAR(glm::distance(v[i], v[i + 1]), 1, 1e-3);
}

TEST_F(EffectTest, LineDrawsItsPointsAndALoopClosesIt) {
  GameObject* o = GameObject::Create("line");
  auto* l = o->AddComponent<LineRenderer>();
  l->SetPositions({{0, 0, 5}, {2, 0, 5}, {2, 2, 5}});
  auto* r = o->AddComponent<EffectRenderer>();
  Step();
  EXPECT_EQ(r->quadCount(), 2);
  l->loop = true;
  Step();
  // Three open points give two segments; the loop adds the one from the last point back to the
  // first.
  EXPECT_EQ(r->quadCount(), 3);
  l->SetEnabled(false);
  Step();
  // Switching off the line, not the EffectRenderer, must empty the mesh, or the last shape would
  // stay on screen.
  EXPECT_EQ(r->quadCount(), 0);
}

TEST_F(EffectTest, ColourHooksWriteTheObjectsOwnMaterial) {
  auto shared = std::make_shared<Material>("Kalvero/Unlit");
  GameObject* o = GameObject::Create("sign");
  auto* mr = o->AddComponent<MeshRenderer>(MakeBoxMesh(), shared);
  const MaterialColorHooks& hooks = GetMaterialColorHooks();
  ASSERT_TRUE(hooks.get && hooks.set);
  Vec4 c;
  ASSERT_TRUE(hooks.get(*o, "_Color", c));
  EXPECT_EQ(c, Vec4(1));
  EXPECT_FALSE(hooks.get(*o, "_NoSuch", c));
  hooks.set(*o, "_Color", {1, 0, 0, 1});
  // After the write, sharedMaterial() returns the renderer's own copy, which is why it is red
  // while the material passed in stays white.
  EXPECT_EQ(mr->sharedMaterial()->color(), Color(1, 0, 0, 1));
  EXPECT_EQ(shared->color(), colors::kWhite);  // the shared one is untouched
  GameObject* bare = GameObject::Create("bare");
  EXPECT_FALSE(hooks.get(*bare, "_Color", c));
  hooks.set(*bare, "_Color", c);  // nothing to colour: no effect, no crash
}
