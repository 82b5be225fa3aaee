// A fresh road: markers, mesh arrays, counters and what the reset switches off.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "road/roadside/WelcomeSign.h"
#include "road/road_fixture.h"

using namespace road_test;
using engine::Vec2;
using engine::Vec4;

namespace {
// Adds nothing to the headless base; it only gives these tests a suite of their own.
class RoadResetTest : public testing_support::HeadlessTest {};
}  // namespace

// The fixture sets no road sizes, so the defaults apply: 10 planes over 100 units from z -30. Ten
// planes need eleven markers, one at each end of every plane, numbered 0 to 10. Marker k stands at
// -30 + 10k, which puts marker 3 on the car's zero.
TEST_F(RoadResetTest, DefaultsLayElevenMarkersFromMinusThirtyWithTheCarAtTheMarkerOnZero) {
  RoadScene<> s;
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  EXPECT_EQ(RoadManager::Instance, &r);
  EXPECT_FLOAT_EQ(r.planeLength, 10);
  EXPECT_EQ(r.planeNumber, 10);
  EXPECT_EQ(r.closestPlane, 3);
  EXPECT_EQ(r.nextGasStation, 130);
  EXPECT_FLOAT_EQ(r.lastBigTreshhold, 10);
  ASSERT_EQ(r.planeIDs.size(), 11u);
  for (int k = 0; k <= 10; ++k) {
    Transform* m = r.PlaneMarker(k);
    ASSERT_NE(m, nullptr) << k;
    // On a fresh road the plane number is also the index into planeMarkers.
    EXPECT_EQ(m, r.planeMarkers[static_cast<size_t>(k)]);
    EXPECT_NEAR(m->position().z, -30.0f + 10.0f * k, 1e-4) << k;
    EXPECT_NEAR(m->position().x, 0, 1e-5);
    EXPECT_EQ(m->gameObject()->GetComponent<PlaneID>()->index, k);
    EXPECT_NEAR(engine::Angle(m->rotation(), engine::IdentityQuat()), 0, 1e-3);
  }
  EXPECT_NEAR(r.PlaneMarker(r.closestPlane)->position().z, 0, 1e-4);
  // Recycle lists for every plane of the window, the add point on the front pair.
  for (int k = 0; k <= 10; ++k) EXPECT_NE(r.ObstaclesOf(k), nullptr) << k;
  // 70 is the far end of the strip, -30 + 100, where marker 10 stands.
  EXPECT_NEAR(s.add->transform().position().z, 70, 1e-4);
  EXPECT_EQ(r.startRotation, Vec3(0));
  EXPECT_EQ(r.targetRotation, Vec3(0));
}

// Each marker k owns two vertices, the right edge at index 2k and the left edge at 2k + 1, so
// eleven markers give 22. The other per-vertex arrays keep the same order.
TEST_F(RoadResetTest, VertexPairsSitOnTheEdgesOfTheirMarkerWithVGrowingOneEveryFivePlanes) {
  RoadScene<> s;
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  ASSERT_EQ(r.verts.size(), 22u);
  for (int k = 0; k <= 10; ++k) {
    size_t i = 2 * static_cast<size_t>(k);
    Vec3 marker = r.PlaneMarker(k)->position();
    EXPECT_NEAR(engine::Distance(r.verts[i], marker + Vec3(4, 0, 0)), 0, 1e-4) << k;
    EXPECT_NEAR(engine::Distance(r.verts[i + 1], marker - Vec3(4, 0, 0)), 0, 1e-4) << k;
    EXPECT_EQ(r.uvsList[i], Vec2(0, 0.2f * k));
    EXPECT_EQ(r.uvsList[i + 1], Vec2(1, 0.2f * k));
  }
  // Index 10 is the right vertex of marker 5: five planes at 0.2 each bring V to one full repeat.
  EXPECT_FLOAT_EQ(r.uvsList[10].y, 1.0f);
}

// The starting surface has to agree in three places: the road's own type, the colour of every
// vertex and the type on every plane's marker.
TEST_F(RoadResetTest, SurfaceOfTheFreshStripFollowsDirtStart) {
  struct Case {
    bool dirtStart;
    float colour;
    float type;
    int roadType;
  };
  for (Case c : {Case{true, 1, 1, 5}, Case{false, 0, 0, 0}}) {
    RoadScene<> s([&](RoadManager& r) { r.dirtStart = c.dirtStart; });
    s.road->ResetRoad();
    RoadManager& r = *s.road;
    EXPECT_EQ(r.roadType, c.roadType);
    for (const Vec4& col : r.colorsList) EXPECT_EQ(col, Vec4(c.colour)) << c.dirtStart;
    for (auto& [plane, marker] : r.planeIDs)
      EXPECT_EQ(marker->gameObject()->GetComponent<PlaneID>()->type, c.type) << plane;
  }
}

// Ten planes of two triangles with three indices each make 60. Consecutive triangles share two
// vertices, so the odd ones swap their first two indices to keep the same winding: triangle 0 is
// 0, 1, 2 and triangle 1 is 2, 1, 3. Without the swap every second triangle would face down.
TEST_F(RoadResetTest, TrianglesPairUpEachPlaneAndFaceUp) {
  RoadScene<> s;
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  ASSERT_EQ(r.triangles.size(), 60u);
  for (int i = 0; i < 20; ++i) {
    const size_t t = 3 * static_cast<size_t>(i);
    const uint32_t u = static_cast<uint32_t>(i);
    if (i % 2 == 0) {
      EXPECT_EQ((std::vector<uint32_t>{r.triangles[t], r.triangles[t + 1], r.triangles[t + 2]}),
                (std::vector<uint32_t>{u, u + 1, u + 2}));
    } else {
      EXPECT_EQ((std::vector<uint32_t>{r.triangles[t], r.triangles[t + 1], r.triangles[t + 2]}),
                (std::vector<uint32_t>{u + 1, u, u + 2}));
    }
    Vec3 a = r.verts[static_cast<size_t>(r.triangles[t])];
    Vec3 b = r.verts[static_cast<size_t>(r.triangles[t + 1])];
    Vec3 c = r.verts[static_cast<size_t>(r.triangles[t + 2])];
    // For triangle 0, b - a is (-8, 0, 0) and c - a is (0, 0, 10), so the cross product has y =
    // 80, pointing up.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0) << i;
  }
  // Every point of the strip is under the road.
  for (float z = -29.5f; z < 70; z += 2.5f)
    for (float x : {-3.9f, 0.0f, 3.9f}) {
      // The probes at x = 3.9 stay just within the edge at 4; those at 4.2 further down lie just
      // outside it.
      auto h = RayDown(r, x, z);
      ASSERT_TRUE(h.has_value()) << x << "," << z;
      EXPECT_NEAR(*h, 0, 1e-4);
    }
  // ... and nothing beside it or beyond its ends.
  for (auto [x, z] : {std::pair{4.2f, 10.0f}, std::pair{-4.2f, 10.0f}, std::pair{0.0f, -30.5f}, std::pair{0.0f, 70.5f}})
    EXPECT_FALSE(RayDown(r, x, z).has_value()) << x << "," << z;
}

// The script hands out its values strictly in draw order, so a draw moved within the reset shifts
// every later value to another field. It is set after the scene is built, which leaves all fifteen
// values for the draws that follow.
TEST_F(RoadResetTest, ResetDrawsTheFirstStopsAndPlacementsInOrder) {
  RoadScene<> s;
  // Draws in order: two decorations, doughnut, motel, junkyard, police, six sides, caps, two borders.
  engine::Random::Script({0.0, 0.99, 0.5, 0.0, 0.99, 0.25, 0.9, 0.1, 0.6, 0.4, 0.51, 0.5, 0.0, 0.5, 0.99});
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  // A draw dropped from the reset would leave a value over here.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  // The two decoration draws show both ends of the range: 0.0 gives 20 and 0.99 gives 29.
  EXPECT_EQ(r.nextDecoL, 20);
  EXPECT_EQ(r.nextDecoR, 29);
  EXPECT_EQ(r.nextDShop, 90);
  EXPECT_EQ(r.nextMotel, 200);
  EXPECT_EQ(r.nextJunkyard, 229);
  EXPECT_EQ(r.nextPolice, 170);
  // A side is right only when its draw is above one half: 0.9, 0.6 and 0.51 give right, while 0.1,
  // 0.4 and 0.5 give left.
  EXPECT_TRUE(r.nextGasStationRight);
  EXPECT_FALSE(r.nextServiceRight);
  EXPECT_TRUE(r.nextDShopRight);
  EXPECT_FALSE(r.nextMotelRight);
  EXPECT_TRUE(r.nextJunkyardRight);
  EXPECT_FALSE(r.nextPoliceRight);  // exactly one half is left
  EXPECT_EQ(r.placeCoins, 20);
  EXPECT_EQ(r.brdrIndLeft, 3);
  EXPECT_EQ(r.brdrIndRight, 9);
  EXPECT_EQ(r.nextService, 1);
  EXPECT_EQ(r.placeRocket, 80);
}

// The stop and the pavement are never handed to the road, so the reset has to find them by their
// tags. The sign, eagle and farm are reached through the road's own fields.
TEST_F(RoadResetTest, ResetSwitchesOffStopsSignsAndWidthsAndForgetsTheOldRun) {
  GameObject* stop = GameObject::Create("Fuel");
  // A Ref can be asked whether its object is still there, which a plain pointer to a destroyed
  // object could not tell.
  stop->SetTag("bigpower");
  engine::Ref<GameObject> pavement = GameObject::Create("Pavement");
  pavement->SetTag("pavement");
  GameObject* sign = GameObject::Create("TownSign");
  GameObject* eagle = GameObject::Create("Eagle");
  GameObject* farm = GameObject::Create("HugeFarm");
  RoadScene<> s([&](RoadManager& r) {
    r.townSign = sign->AddComponent<WelcomeSign>();
    r.eagle = eagle;
    r.hugeFarm = farm;
  });
  RoadManager& r = *s.road;
  // These values imitate a run broken off midway, each different from what the reset must leave
  // behind.
  r.newRoadWidth = 6;
  r.roadChangeStep = 3;
  r.placingBigL = 5;
  r.bigTypeRight = EBigPowerup::Motel;
  r.placingTownSign = true;
  r.roadVisType = 2;
  r.backToCenter = true;
  r.roadLevel = 4;
  r.ResetRoad();
  Step();
  EXPECT_FALSE(stop->activeSelf());
  EXPECT_FALSE(pavement) << "destroyed";
  EXPECT_FALSE(sign->activeSelf());
  EXPECT_FALSE(eagle->activeSelf());
  EXPECT_FALSE(farm->activeSelf());
  // Widths count from the centre line to one edge, so 4 matches the edge points at +4 and -4
  // below.
  EXPECT_FLOAT_EQ(r.newRoadWidth, 4);
  EXPECT_FLOAT_EQ(r.prevRoadWidth, 4);
  EXPECT_EQ(r.roadChangeStep, -1);
  EXPECT_EQ(s.right->transform().localPosition(), Vec3(4, 0, 0));
  EXPECT_EQ(s.left->transform().localPosition(), Vec3(-4, 0, 0));
  EXPECT_EQ(r.placingBigL, 0);
  EXPECT_EQ(r.bigTypeRight, EBigPowerup::None);
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_EQ(r.roadVisType, 0);
  EXPECT_FALSE(r.backToCenter);
  EXPECT_EQ(r.roadLevel, 0);
}

TEST_F(RoadResetTest, ASecondResetReusesTheSameMarkersAndLaysTheSameStrip) {
  RoadScene<> s;
  s.road->ResetRoad();
  std::vector<Transform*> first = s.road->planeMarkers;
  // A copy, because the run and the second reset rewrite the road's own array.
  auto firstVerts = s.road->verts;
  s.PutCar({0, 0, 0});
  s.driver->speed = 2;
  s.road->StartGenerate();
  Step(200);
  // Guards the test itself: if no plane had been laid, the second reset would be compared with an
  // untouched road.
  ASSERT_GT(s.road->planeNumber, 10);
  s.road->ResetRoad();
  EXPECT_EQ(s.road->planeMarkers, first);
  EXPECT_EQ(s.road->planeNumber, 10);
  EXPECT_EQ(s.road->cors.size(), 0u);
  for (size_t i = 0; i < firstVerts.size(); ++i) EXPECT_NEAR(engine::Distance(s.road->verts[i], firstVerts[i]), 0, 1e-4);
}

TEST_F(RoadResetTest, PlaneMarkersAreCopiesOfTheTemplateUnderOneParent) {
  GameObject* tmpl = GameObject::Create("MarkerTemplate");
  tmpl->AddComponent<PlaneID>();
  // This replaces the template the fixture has already set, since configure runs after that and
  // before the road wakes. The markers exist without any call to ResetRoad.
  RoadScene<> s([&](RoadManager& r) { r.planeIDObj = tmpl; });
  ASSERT_EQ(s.road->planeMarkers.size(), 11u);
  Transform* parent = s.road->planeMarkers[0]->parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->gameObject()->name(), "PlaneIDs");
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(s.road->planeMarkers[i]->parent(), parent);
    EXPECT_EQ(s.road->planeMarkers[i]->gameObject()->GetComponent<PlaneID>()->index, static_cast<int>(i));
    EXPECT_NE(s.road->planeMarkers[i]->gameObject(), tmpl);
  }
}

TEST_F(RoadResetTest, ASceneWithTooFewPlanesIsRefusedAtLoad) {
  struct Case {
    int planeCount;
    float roadLength;
    float roadStart;
    bool accepted;
  };
  // Two conditions must both hold: at least 17 planes, and the car's start marker plus 12 no
  // greater than the plane count. The start marker is the distance back to roadStart divided by
  // the plane length, rounded up: 30 / 5.88 is 5.1, hence marker 6, and 61 / 5 is 12.2, hence 13.
  const Case cases[] = {
      {10, 100, -30, false},  // the code default is no scene
      {16, 160, -30, false},  // fewer than 17 planes
      {17, 170, -30, true},   // planes of 10: the car starts at marker 3, 15 <= 17
      {20, 100, -30, true},   // planes of 5: marker 6, 18 <= 20
      {17, 100, -30, false},  // planes of 5.88: marker 6, 18 > 17
      {24, 120, -60, true},   // planes of 5: marker 12, 24 <= 24
      {24, 120, -61, false},  // marker 13, 25 > 24
  };
  for (const Case& c : cases) {
    const bool expected = c.accepted;
    // The road is loaded as a scene because the refusal belongs to loading: RoadScene builds its
    // road directly, and the same 10-plane default works there.
    engine::SceneManager::Register("roadtest", [c] {
      GameObject* o = GameObject::Create("SceneRoad");
      // Kept off until the sizes are set, so that the road wakes with this case's numbers.
      o->SetActive(false);
      auto* r = o->AddComponent<RoadManager>();
      r->planeCount = c.planeCount;
      r->roadLength = c.roadLength;
      r->roadStart = c.roadStart;
      o->SetActive(true);
    });
    // Cleared so that a road accepted in an earlier case cannot pass for this one's.
    RoadManager::Instance = nullptr;
    int warnings = engine::Log::WarningCount();
    engine::SceneManager::LoadScene("roadtest");
    Step();
    RoadManager* r = world().FindObjectOfType<RoadManager>(true);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->enabled(), expected) << c.planeCount << " " << c.roadLength << " " << c.roadStart;
    EXPECT_EQ(RoadManager::Instance != nullptr, expected) << c.planeCount;
    if (!expected) {
      EXPECT_GT(engine::Log::WarningCount(), warnings);
      EXPECT_NE(engine::Log::LastLine().find("refused"), std::string::npos);
    }
  }
  engine::SceneManager::ClearRegistry();
}

TEST_F(RoadResetTest, TheRenderersMeshIsTheRoadAndFollowsEveryPlaneInPlace) {
  // The renderer is added before the road wakes, and already shares the road's mesh before any
  // reset.
  RoadScene<> s([](RoadManager& r) { r.gameObject()->AddComponent<engine::MeshRenderer>(); });
  RoadManager& r = *s.road;
  auto* renderer = r.gameObject()->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer->mesh(), nullptr);
  ASSERT_EQ(renderer->mesh(), r.mesh);
  EXPECT_TRUE(r.mesh->dynamic());
  r.ResetRoad();
  engine::Mesh& m = *r.mesh;
  EXPECT_EQ(m.vertices(), r.verts);
  EXPECT_EQ(m.uvs(), r.uvsList);
  EXPECT_EQ(m.colors(), r.colorsList);
  EXPECT_EQ(m.triangles(), r.triangles);
  // The strip runs from -30 to 70, so its middle is 20; one plane later it runs from -20 to 80 and
  // the middle is 30.
  EXPECT_NEAR(m.bounds().center.z, 20, 1e-4);
  // In the engine's own winding the strip faces up.
  engine::Mesh copy(m);
  // Done on a copy so that the road's own mesh keeps its arrays and version.
  copy.RecalculateNormals();
  for (const Vec3& n : copy.normals()) EXPECT_NEAR(n.y, 1, 1e-5);

  const uint64_t version = m.version();
  const Vec3* storage = m.vertices().data();
  // At z 6 the car is nearer marker 4 on 10 than marker 3 on 0, and a single step then lays plane
  // 11.
  s.PutCar({0, 0, 6});
  Step(1, 0.02f);
  ASSERT_EQ(r.planeNumber, 11);
  EXPECT_GT(m.version(), version);
  EXPECT_EQ(m.vertices().data(), storage) << "rewritten in place";
  EXPECT_EQ(m.vertices(), r.verts);
  EXPECT_NEAR(m.vertices().back().z, 80, 1e-4);
  EXPECT_NEAR(m.bounds().center.z, 30, 1e-4);
  EXPECT_EQ(renderer->mesh(), r.mesh);
  // The collider follows too, refitted in place.
  auto* collider = r.coll.Get();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->positions(), r.verts);
  EXPECT_EQ(collider->indices(), r.triangles);
  // The count stays at 1 although the positions have moved on by a plane, which tells a refit from
  // a second build.
  EXPECT_EQ(collider->rebuildCount(), 1);
}
