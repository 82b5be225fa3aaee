// The ground of the run scenes, on the real scenes as the program boots them: it lies round the
// road's strip out to far past the camera's reach on every side, leaves the strip itself out,
// faces up everywhere, follows the road as the run goes on and is rewritten in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "content/scenes/location_scenes.h"
#include "road/RoadGround.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using game_testing::GameHarness;

// The ground's triangles in world x and z.
struct Tri {
  Vec2 a, b, c;
};

std::vector<Tri> GroundTriangles(const RoadGround& ground) {
  const engine::Mesh& m = *ground.mesh();
  const Vec3 at = ground.transform().position();
  std::vector<Tri> out;
  const auto& v = m.vertices();
  const auto& idx = m.triangles();
  auto xz = [&](uint32_t i) { return Vec2(v[i].x + at.x, v[i].z + at.z); };
  for (size_t t = 0; t + 2 < idx.size(); t += 3) out.push_back({xz(idx[t]), xz(idx[t + 1]), xz(idx[t + 2])});
  return out;
}

// Positive when a, b, c run clockwise seen from above (x right, z forward): the mesh's front faces up.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// How many of the ground's triangles hold the point (strictly inside: test points stay off edges).
int Cover(const std::vector<Tri>& tris, Vec2 p) {
  int n = 0;
  for (const Tri& t : tris)
    if (Turn(t.a, t.b, p) > 0 && Turn(t.b, t.c, p) > 0 && Turn(t.c, t.a, p) > 0) ++n;
  return n;
}

Vec2 Xz(const Vec3& p) { return Vec2(p.x, p.z); }

// Checks the ground against the road's strip as it stands: every triangle faces up; the middle of
// every plane of the strip is not covered; points just beside either edge, further out, ahead of
// the strip, behind it and far out round the camera are covered exactly once (no hole, no overlap).
void ExpectGroundRoundStrip(const RoadGround& ground, const RoadManager& road, const Vec3& eye, const std::string& where) {
  SCOPED_TRACE(where);
  const std::vector<Tri> tris = GroundTriangles(ground);
  ASSERT_FALSE(tris.empty());
  for (size_t i = 0; i < tris.size(); ++i)
    ASSERT_GT(Turn(tris[i].a, tris[i].b, tris[i].c), 1e-3f) << "triangle " << i << " does not face up";

  const auto& v = road.verts;
  const size_t pairs = v.size() / 2;
  ASSERT_GE(pairs, 2u);
  for (size_t i = 0; i + 1 < pairs; ++i) {
    const Vec2 r0 = Xz(v[2 * i]), l0 = Xz(v[2 * i + 1]), r1 = Xz(v[2 * i + 2]), l1 = Xz(v[2 * i + 3]);
    // The middle of the road is left out (the ground may reach a little under the road's edges,
    // where the road covers it).
    for (float along : {0.25f, 0.75f}) {
      const Vec2 inside = glm::mix(glm::mix(r0, l0, 0.5f), glm::mix(r1, l1, 0.5f), along);
      EXPECT_EQ(Cover(tris, inside), 0) << "the middle of the strip's plane " << i;
    }
    // Beside the edges, a little and far out sideways from the middle of the plane's edge.
    const Vec2 rMid = (r0 + r1) * 0.5f, lMid = (l0 + l1) * 0.5f;
    const Vec2 out = glm::normalize(rMid - lMid);
    for (float d : {0.3f, 5.0f, 40.0f, 400.0f}) {
      EXPECT_EQ(Cover(tris, rMid + out * d), 1) << d << " right of plane " << i;
      EXPECT_EQ(Cover(tris, lMid - out * d), 1) << d << " left of plane " << i;
    }
  }
  const Vec2 back = (Xz(v[0]) + Xz(v[1])) * 0.5f, front = (Xz(v[2 * pairs - 2]) + Xz(v[2 * pairs - 1])) * 0.5f;
  const Vec2 forward = glm::normalize(front - back);
  for (float d : {0.3f, 20.0f, 400.0f}) {
    EXPECT_EQ(Cover(tris, front + forward * d), 1) << d << " ahead of the strip";
    EXPECT_EQ(Cover(tris, back - forward * d), 1) << d << " behind the strip";
  }
  // Everything the camera can see (its far plane is 400) is ground, whichever way it looks.
  for (int k = 0; k < 16; ++k) {
    const float a = static_cast<float>(k) * 0.3927f + 0.1f;
    for (float d : {150.0f, 450.0f}) {
      const Vec2 p = Xz(eye) + Vec2(std::sin(a), std::cos(a)) * d;
      EXPECT_EQ(Cover(tris, p), 1) << d << " from the camera at bearing " << k;
    }
  }
}

RoadGround* SceneGround() { return engine::World::Get().FindObjectOfType<RoadGround>(); }

Vec3 Eye() {
  const engine::Camera* cam = engine::Camera::main();
  return cam ? cam->transform().position() : Vec3(0);
}

// Every run scene: the ground is the road's, drawn with the scene's ground material, without a
// collider, and lies round the strip the run starts on.
TEST(RoadGround, LiesRoundTheStripOnEveryRunScene) {
  const char* scenes[] = {"scene_desert_day", "scene_snow_day",   "scene_forest_day", "scene_japan_day",
                          "scene_vietnam_day", "scene_france_day", "scene_mars_day",   "scene_poland_day",
                          "scene_mexico_day", "scene_ukraine_day", "tutorial_scene",   "learner_park_scene",
                          "scene_japan_hanami"};
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    GameHarness game(std::string("road_ground_") + scene);
    game.SeenFirstRunHints();
    // The tutorial holds its start for its own panels: the scene open is enough for the road.
    MainLoader::SetSceneAfterBoot(scene);
    game.Boot();
    ASSERT_TRUE(game.WaitForScene(scene, 10));
    MainLoader::SetSceneAfterBoot({});
    RoadGround* ground = SceneGround();
    RoadManager* road = RoadManager::Instance;
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->ground.Get(), ground) << "the road rebuilds the scene's ground";
    EXPECT_EQ(ground->GetComponent<engine::Collider>(), nullptr) << "the car's probes hit the road, not the ground";
    auto* renderer = ground->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->mesh(), ground->mesh());
    EXPECT_FLOAT_EQ(ground->transform().position().y, -0.03f);
    game.Seconds(4);
    ASSERT_GT(road->planeNumber, road->planeCount) << "the road has laid its strip";
    // The location's look has put its ground material in: the renderer draws it after the road.
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_TRUE(renderer->sharedMaterial()->shader()->ground) << "drawn last, as the ground";
    ExpectGroundRoundStrip(*ground, *road, Eye(), scene);
  }
}
}  // namespace

namespace {
// Keeps the car on its lane as the road turns, topped up and unbreakable, so that one run goes on
// for minutes: the car's own motion carries it forward, this only takes out its drift sideways.
void HoldOnTheLane(CarMovement& car) {
  car.fuel = 100;
  car.carDestroy = true;
  if (RoadManager::Instance && RoadManager::Instance->trafficManager) RoadManager::Instance->trafficManager->SetCars(false);
  const engine::GameObject* follower = car.carFollower.Get();
  if (!follower) return;
  const engine::Transform& f = follower->transform();
  const Vec3 p = car.transform().position();
  const float side = glm::dot(p - f.position(), f.right());
  car.transform().SetPositionAndRotation(p - f.right() * (side - 1.5f), f.rotation());
}

// Drives `seconds` game seconds held on the lane, calling `look(second)` every `every` seconds;
// stops early when the run ends (a failure) or at the first failure `look` finds.
template <class Look>
void DriveOnTheLane(GameHarness& game, CarMovement& car, int seconds, int every, Look&& look) {
  for (int second = 1; second <= seconds; ++second) {
    for (int f = 0; f < 60; ++f) {
      HoldOnTheLane(car);
      game.Frame();
    }
    ASSERT_FALSE(car.gameEnded) << "the run ended at second " << second;
    if (second % every) continue;
    look(second);
    if (::testing::Test::HasFailure()) return;
  }
}

// One run on Poland for four minutes, some 3.8 km along the road: every ten seconds the ground lies
// round the strip where the car is, and its arrays are the ones the first strip was laid in. A
// restart lays it round the new run's strip, in the same arrays again.
TEST(RoadGround, FollowsTheRoadInPlaceOnALongRunAndARestart) {
  GameHarness game("road_ground_long");
  game.SeenFirstRunHints();
  CarMovement* car = game.OpenRun("scene_poland_day");
  ASSERT_NE(car, nullptr);
  RoadGround* ground = SceneGround();
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(road, nullptr);
  const engine::Mesh& mesh = *ground->mesh();
  const Vec3* positions = mesh.vertices().data();
  const engine::Vec2* uvs = mesh.uvs().data();
  const uint32_t* indices = mesh.triangles().data();
  const int vertexCount = mesh.vertexCount(), triangleCount = mesh.triangleCount();
  auto expectSameArrays = [&](const std::string& when) {
    EXPECT_EQ(mesh.vertices().data(), positions) << when;
    EXPECT_EQ(mesh.uvs().data(), uvs) << when;
    EXPECT_EQ(mesh.triangles().data(), indices) << when;
    EXPECT_EQ(mesh.vertexCount(), vertexCount) << when;
    EXPECT_EQ(mesh.triangleCount(), triangleCount) << when;
  };

  const int firstPlane = road->planeNumber, firstRebuilds = ground->rebuilds();
  DriveOnTheLane(game, *car, 240, 10, [&](int second) {
    const std::string when = "second " + std::to_string(second) + ", plane " + std::to_string(road->planeNumber);
    ExpectGroundRoundStrip(*ground, *road, Eye(), when);
    expectSameArrays(when);
  });
  if (HasFatalFailure()) return;
  const float driven = static_cast<float>(road->planeNumber - firstPlane) * road->planeLength;
  EXPECT_GT(driven, 3500) << "the run went well past 2 km";
  EXPECT_GE(ground->rebuilds() - firstRebuilds, road->planeNumber - firstPlane) << "one rebuild per plane laid";

  ASSERT_NE(IngameController::Instance, nullptr);
  IngameController::Instance->RestartLevel();
  ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay && !car->gameEnded; }, 10));
  game.Seconds(2);
  ExpectGroundRoundStrip(*ground, *road, Eye(), "after the restart");
  expectSameArrays("after the restart");
}

// Two minutes on every location, looked at every two seconds: through each location's own turns,
// narrowings and surfaces the hole stays on the road (points just beside its edges are ground).
TEST(RoadGround, StaysOffTheRoadsideThroughEveryLocationsTurns) {
  for (std::string_view scene : content::kLocationScenes) {
    SCOPED_TRACE(std::string(scene));
    GameHarness game(std::string("road_ground_turns_") + std::string(scene));
    game.SeenFirstRunHints();
    CarMovement* car = game.OpenRun(std::string(scene).c_str());
    ASSERT_NE(car, nullptr);
    RoadGround* ground = SceneGround();
    ASSERT_NE(ground, nullptr);
    DriveOnTheLane(game, *car, 120, 2, [&](int second) {
      ExpectGroundRoundStrip(*ground, *RoadManager::Instance, Eye(), "second " + std::to_string(second));
    });
    if (HasFailure()) return;
  }
}

}  // namespace
