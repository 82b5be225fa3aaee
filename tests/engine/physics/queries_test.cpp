// Rays and sphere casts: masks, triggers, starting inside, sorting, mesh colliders refreshed in
// place, the last synced state, and bad input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/geometry.h"
#include "engine/render/mesh.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Aims rays and sphere casts at boxes, spheres, capsules and meshes in a small world, and checks
// what was hit, how far away and with which normal. Objects come from MakeBox or are built by
// hand, and each expected distance follows from their position and size. A transform moved after
// its collider was made only counts after SyncTransforms or a physics step, so tests that move
// things do one of these before casting. Later tests feed in unusable rays and shapes, which must
// warn and hit nothing. The Geometry tests call the shape functions directly, with the shape
// centred on the origin and no world.
class Queries : public PhysicsTest {};

TEST_F(Queries, RayHitsTheNearestBoxWithPointNormalAndDistance) {
  GameObject* near = MakeBox("Near", Vec3(0, 0, 5));
  MakeBox("Far", Vec3(0, 0, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 2), 100, hit));  // direction need not be unit
  EXPECT_EQ(hit.gameObject(), near);
  EXPECT_EQ(hit.transform(), &near->transform());
  // The box has a collider but was given no body, so the hit carries no rigidbody.
  EXPECT_EQ(hit.rigidbody(), nullptr);
  // The near face is at 5 - 0.5 = 4.5. The distance is in world units: counted in lengths of the
  // direction, which is 2 long, it would be 2.25.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-6f);
  // Stops 0.1 short of the face at 4.5, so the length limit is measured in the same units as the
  // hit distance.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 4.4f));
  EXPECT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1)));  // unlimited
}

TEST_F(Queries, RotatedAndScaledBoxesAndOtherShapes) {
  GameObject* box = MakeBox("Tilted", Vec3(0, 0, 10), Vec3(2));
  box->transform().SetRotation(Euler(0, 45, 0));
  GameObject* big = MakeBox("Scaled", Vec3(10, 0, 0), Vec3(1));
  big->transform().SetLocalScale(Vec3(4, 1, 1));
  Physics::SyncTransforms();  // poses set after the colliders were made count from the next sync
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);  // onto the edge of a square turned 45 degrees

  ASSERT_TRUE(Physics::Raycast(Vec3(0), kRight, 100, hit));
  EXPECT_EQ(hit.gameObject(), big);
  // Scale stretches the collider: width 1 * 4 = 4, so the near face is at 10 - 2 = 8.
  EXPECT_NEAR(hit.distance, 8, 1e-4f);

  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(Vec3(0, 10, 0));
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(2);
  // The centre offset adds to the object's position: 10 + 1 = 11, and radius 2 puts the lowest
  // point at 9.
  sphere->SetCenter(Vec3(0, 1, 0));
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kUp, 100, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-4f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-4f);

  GameObject* pole = GameObject::Create("Pole");
  pole->transform().SetPosition(Vec3(-10, 0, 0));
  auto* cap = pole->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.5f);
  // Height includes both caps, so the pole spans y -2 to 2 and its straight part, after taking off
  // the radius at each end, y -1.5 to 1.5. The ray at y = 1 therefore meets the side, at x = -10 +
  // 0.5 = -9.5.
  cap->SetHeight(4);
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), -kRight, 100, hit));  // onto the side
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Vec3(-10, 10, 0), -kUp, 100, hit));  // onto the top cap
  // From y = 10 down to the tip of the cap at y = 2. If the caps came on top of the height, this
  // would be 7.5.
  EXPECT_NEAR(hit.distance, 8, 1e-4f);
}

TEST_F(Queries, LayerMaskPicksLayers) {
  GameObject* traffic = MakeBox("Traffic", Vec3(0, 0, 5));
  traffic->SetLayer(15);
  GameObject* barrier = MakeBox("Barrier", Vec3(0, 0, 8));
  barrier->SetLayer(21);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit, 1u << 21));
  // The traffic box stands in front, so hitting the barrier shows that a collider outside the mask
  // does not block the ray.
  EXPECT_EQ(hit.gameObject(), barrier);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit, 1u << 15));
  EXPECT_EQ(hit.gameObject(), traffic);
  // Neither box is on layer 16 yet, so the ray passes through both.
  EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 20, hit, 1u << 16));
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit, (1u << 15) | (1u << 21)));
  EXPECT_EQ(hit.gameObject(), traffic);
  // Layers are read live: moving an object to another layer changes what rays see.
  traffic->SetLayer(16);
  // 0x10000 is 1 << 16, the layer the traffic box has just moved to. No sync comes in between,
  // unlike for a changed pose.
  EXPECT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, 0x10000));
}

TEST_F(Queries, TriggersAreSkippedUnlessAskedFor) {
  // The trigger is nearer than the wall, so the first ray has to pass through it rather than stop
  // there.
  MakeBox("Pickup", Vec3(0, 0, 3), Vec3(1), true);
  GameObject* wall = MakeBox("Wall", Vec3(0, 0, 6));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit));
  EXPECT_EQ(hit.gameObject(), wall);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject()->name(), "Pickup");
}

TEST_F(Queries, ARayDoesNotHitTheColliderItStartsInside) {
  GameObject* car = MakeBox("Car", Vec3(0), Vec3(2, 1, 4));
  // The car reaches from z -2 to 2, so the casts from z = 1 below start inside it.
  AddBody(car, true);
  GameObject* ahead = MakeBox("Ahead", Vec3(0, 0, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 1), kForward, 20, hit));
  EXPECT_EQ(hit.gameObject(), ahead);
  std::vector<RaycastHit> all;
  // Only the box ahead is counted; the collider around the start is left out of the full list as
  // well.
  EXPECT_EQ(Physics::RaycastAll(Vec3(0, 0, 1), kForward, 20, all), 1);
  // The whole sphere of radius 0.3 starts within the car, and the sphere cast follows the same
  // rule as the ray.
  ASSERT_TRUE(Physics::SphereCast(Vec3(0, 0, 1), 0.3f, kForward, 20, hit));
  EXPECT_EQ(hit.gameObject(), ahead);
  // Asked to, it reports the start at distance 0.
  Physics::SetQueriesHitStartInside(true);
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 1), kForward, 20, hit));
  EXPECT_EQ(hit.gameObject(), car);
  EXPECT_EQ(hit.distance, 0);
  // With the setting on, the car joins the list and, at distance 0, sorts before the box ahead.
  EXPECT_EQ(Physics::RaycastAll(Vec3(0, 0, 1), kForward, 20, all), 2);
  EXPECT_EQ(all[0].gameObject(), car);
}

TEST_F(Queries, RaycastAllIsSortedByDistanceOnePerCollider) {
  // Created far to near, so sorting is what puts them in order.
  for (int i = 5; i >= 1; --i) MakeBox("B" + std::to_string(i), Vec3(0, 0, i * 3.0f));
  // Stands 5 to the side of the ray, so the count below is five and not six.
  MakeBox("Off", Vec3(5, 0, 6));
  std::vector<RaycastHit> hits;
  ASSERT_EQ(Physics::RaycastAll(Vec3(0), kForward, 100, hits), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(hits[static_cast<size_t>(i)].gameObject()->name(), "B" + std::to_string(i + 1));
    // Box centres are 3 apart and each near face is 0.5 closer: 2.5 for B1, 5.5 for B2, up to 14.5
    // for B5.
    EXPECT_NEAR(hits[static_cast<size_t>(i)].distance, (i + 1) * 3.0f - 0.5f, 1e-4f);
  }
  // No box was put on layer 3. The vector still holds five hits from the call before, so it must
  // be emptied and not just left alone.
  EXPECT_EQ(Physics::RaycastAll(Vec3(0), kForward, 7, hits, 1u << 3), 0);
  EXPECT_TRUE(hits.empty());
}

TEST_F(Queries, SphereCastTouchesAtTheRadius) {
  GameObject* wall = MakeBox("Wall", Vec3(0, 0, 10), Vec3(4, 4, 1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vec3(0), 1, kForward, 50, hit));
  EXPECT_EQ(hit.gameObject(), wall);
  // The distance is how far the sphere's centre travels: the wall's face is at 9.5 and the radius
  // is 1, so it stops at 8.5. The hit point lies on the wall itself, at 9.5.
  EXPECT_NEAR(hit.distance, 8.5f, 0.02f);
  EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1, 0.02f);
  // A sphere passes beside a box that a ray along its centre line would miss narrowly.
  EXPECT_FALSE(Physics::Raycast(Vec3(2.5f, 0, 0), kForward, 50));
  // The wall ends at x = 2, half a unit from this centre line, which is less than the radius of 1.
  EXPECT_TRUE(Physics::SphereCast(Vec3(2.5f, 0, 0), 1, kForward, 50, hit));
  // The centre would need 8.5 to touch the wall, so a cast of 8 falls short.
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 1, kForward, 8, hit));
}

TEST_F(Queries, QueriesSeeTheLastSyncedPose) {
  GameObject* box = MakeBox("Box", Vec3(0, 0, 5));
  // The step records the box at z = 5, which is the pose the first ray must still find after the
  // move.
  PhysicsSteps(1);
  box->transform().SetPosition(Vec3(0, 0, 10));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // still where the last step left it
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
  box->transform().SetPosition(Vec3(0, 0, 20));
  // A physics step brings poses up to date by itself; no SyncTransforms is needed after this move.
  PhysicsSteps(1);
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
  // The collider's bounds follow the same synced pose, not only the rays.
  EXPECT_NEAR(box->GetComponent<Collider>()->bounds().center.z, 20, 1e-4f);
}

TEST_F(Queries, NewAndResizedCollidersCountAtOnce) {
  GameObject* lot = MakeBox("Lot", Vec3(0, 0, 5));
  EXPECT_TRUE(Physics::Raycast(Vec3(0), kForward, 20));  // no step needed
  // Shape setters take effect without a sync. Depth 3 puts the near face at 5 - 1.5 = 3.5.
  lot->GetComponent<BoxCollider>()->SetSize(Vec3(1, 1, 3));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  // Moves the shape but not the object: the centre is now at z = 6 and the near face at 6 - 1.5 =
  // 4.5.
  lot->GetComponent<BoxCollider>()->SetCenter(Vec3(0, 0, 1));
  ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 20, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  lot->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 20));
}

// A strip of road: `planes` quads along +z from z0, width 8, all at height y.
void Road(int planes, float z0, float y, std::vector<Vec3>& verts, std::vector<uint32_t>& tris) {
  // The vectors are reused between calls, so old vertices and indices must go first or the strip
  // would grow.
  verts.clear();
  tris.clear();
  // One more row than planes, since neighbours share a row: 20 planes make 21 rows of two
  // vertices, 42 in all.
  for (int k = 0; k <= planes; ++k) {
    float z = z0 + static_cast<float>(k) * 4;
    verts.push_back({-4, y, z});
    verts.push_back({4, y, z});
  }
  for (uint32_t k = 0; k < static_cast<uint32_t>(planes); ++k) {
    // a is the -x vertex of row k. For k = 1 the quad is 2, 4, 3 and 3, 4, 5, and both triangles
    // are wound so that the cross product of their edges points up.
    uint32_t a = 2 * k;
    tris.insert(tris.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

TEST_F(Queries, MeshColliderRefreshedInPlaceIsHitWhereItNowIs) {
  GameObject* road = GameObject::Create("Road");
  road->SetTag("Asphalt");
  auto* mesh = road->AddComponent<MeshCollider>();
  std::vector<Vec3> verts;
  std::vector<uint32_t> tris;
  Road(20, 0, 0, verts, tris);  // 42 vertices
  ASSERT_TRUE(mesh->SetMesh(verts, tris));
  RaycastHit hit;
  // The strip covers z 0 to 80 and x -4 to 4, so this ray comes down well inside it.
  ASSERT_TRUE(Physics::Raycast(Vec3(1, 10, 30), -kUp, 20, hit));
  EXPECT_NEAR(hit.distance, 10, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  EXPECT_TRUE(hit.gameObject()->CompareTag("Asphalt"));
  EXPECT_EQ(mesh->rebuildCount(), 1);

  // The road slides forward and rises: same counts, rewritten in place.
  Road(20, 40, 2, verts, tris);
  ASSERT_TRUE(mesh->SetMesh(verts, tris));
  // Still 42 vertices and 120 indices, so the new positions went in without a second build.
  EXPECT_EQ(mesh->rebuildCount(), 1);
  // The strip now covers z 40 to 120. A hit at z = 30 would mean that the old triangles were still
  // in use.
  EXPECT_FALSE(Physics::Raycast(Vec3(1, 10, 30), -kUp, 20));
  ASSERT_TRUE(Physics::Raycast(Vec3(1, 10, 70), -kUp, 20, hit));
  EXPECT_NEAR(hit.distance, 8, 1e-4f);
  EXPECT_NEAR(mesh->bounds().min().z, 40, 1e-3f);
  // From below it is hit too, the normal facing the ray.
  ASSERT_TRUE(Physics::Raycast(Vec3(1, -5, 70), kUp, 20, hit));
  EXPECT_NEAR(hit.normal.y, -1, 1e-5f);

  // A different size is a rebuild.
  Road(10, 0, 0, verts, tris);
  ASSERT_TRUE(mesh->SetMesh(verts, tris));
  // Ten planes give 22 vertices instead of 42. The strip covers z 0 to 40, so z = 30 is on it
  // again and z = 70 is not.
  EXPECT_EQ(mesh->rebuildCount(), 2);
  EXPECT_TRUE(Physics::Raycast(Vec3(1, 10, 30), -kUp, 20));
  EXPECT_FALSE(Physics::Raycast(Vec3(1, 10, 70), -kUp, 20));
}

TEST_F(Queries, MeshColliderTakesARenderMesh) {
  std::vector<Vec3> verts;
  std::vector<uint32_t> tris;
  Road(5, 0, 1, verts, tris);
  Mesh mesh("road");
  mesh.SetVertices(verts);
  ASSERT_TRUE(mesh.SetTriangles(tris));
  GameObject* road = GameObject::Create("Road");
  road->transform().SetPosition(Vec3(0, 2, 0));
  auto* coll = road->AddComponent<MeshCollider>();
  ASSERT_TRUE(coll->SetMesh(mesh));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 10, 10), -kUp, 20, hit));
  // Mesh vertices are local to the object: vertex height 1 plus object height 2 gives 3.
  EXPECT_NEAR(hit.point.y, 3, 1e-4f);
  // Rewritten in place, as the road does after a plane.
  for (auto& v : mesh.mutableVertices()) v.y = 0;
  mesh.MarkChanged();
  ASSERT_TRUE(coll->SetMesh(mesh));
  // The same vertex and triangle counts went in again, so the first build is kept, as it is with
  // raw vectors.
  EXPECT_EQ(coll->rebuildCount(), 1);
  ASSERT_TRUE(Physics::Raycast(Vec3(0, 10, 10), -kUp, 20, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-4f);
}

TEST_F(Queries, KinematicCarStandsOnTheRoadMeshAndReportsIt) {
  GameObject* road = GameObject::Create("Road");
  std::vector<Vec3> verts;
  std::vector<uint32_t> tris;
  Road(20, -10, 0, verts, tris);
  road->AddComponent<MeshCollider>()->SetMesh(verts, tris);
  // The box is 1 high and centred at 0.4, so its underside is at -0.1, just below the road surface
  // at 0.
  GameObject* car = MakeBox("Car", Vec3(0, 0.4f, 0), Vec3(1, 1, 2));
  AddBody(car, true);
  // Ten steps of 0.1 move the car 1 unit along a strip that runs from z -10 to 70, so it never
  // leaves the road.
  car->AddComponent<Mover>()->step = Vec3(0, 0, 0.1f);
  auto* log = car->AddComponent<Recorder>();
  PhysicsSteps(10);
  // The road is one collider however many triangles the car touches, so moving along it must not
  // enter a second time.
  EXPECT_EQ(log->Count("enter:Road"), 1);
  EXPECT_EQ(log->Count("exit:Road"), 0);
  ASSERT_GT(log->last.contactCount(), 0);
  // Deepest first: the car sinks 0.1 into the road; the front face only grazes the next edge.
  EXPECT_NEAR(log->last.GetContact(0).normal.y, 1, 1e-3f);
  EXPECT_NEAR(log->last.GetContact(0).separation, -0.1f, 1e-3f);
  for (int i = 1; i < log->last.contactCount(); ++i)
    EXPECT_GE(log->last.GetContact(i).separation, log->last.GetContact(i - 1).separation);
}

TEST_F(Queries, BadInputLogsAndHitsNothing) {
  // Straight ahead and within reach, so a cast that misses does so because of its input and not
  // for lack of a target.
  MakeBox("Box", Vec3(0, 0, 5));
  struct Case {
    const char* name;
    Vec3 origin, dir;
    float distance;
    // Whether a warning is expected. A negative distance is a quiet miss; the other cases must be
    // logged.
    bool logs;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {"zero direction", Vec3(0), Vec3(0), 10, true},
      {"tiny direction", Vec3(0), Vec3(0, 0, 1e-20f), 10, true},
      {"nan direction", Vec3(0), Vec3(nan, 0, 1), 10, true},
      {"nan origin", Vec3(nan), kForward, 10, true},
      {"nan distance", Vec3(0), kForward, nan, true},
      {"negative distance", Vec3(0), kForward, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The warning count is a running total, so each case compares it with its own starting value.
    int before = Log::WarningCount();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(c.origin, c.dir, c.distance, hit));
    std::vector<RaycastHit> all;
    EXPECT_EQ(Physics::RaycastAll(c.origin, c.dir, c.distance, all), 0);
    EXPECT_FALSE(Physics::SphereCast(c.origin, 0.5f, c.dir, c.distance, hit));
    // Looks at the three casts together: one warning is enough where logs is true, and none is
    // allowed where it is false.
    EXPECT_EQ(Log::WarningCount() > before, c.logs);
  }
  int before = Log::WarningCount();
  RaycastHit hit;
  // All but the radius is good here, and a sphere with a real radius would reach the box.
  EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0, kForward, 10, hit));
  EXPECT_GT(Log::WarningCount(), before);
}

TEST_F(Queries, DegenerateShapesLogAndNeverTouchAnything) {
  struct Case {
    const char* name;
    std::vector<Vec3> verts;
    std::vector<uint32_t> tris;
  };
  // Each mesh is unusable in its own way: no data, triangles without area, index 3 with only three
  // vertices, two indices instead of three, or a NaN coordinate.
  const Case meshes[] = {
      {"empty", {}, {}},
      {"all one point", {Vec3(0), Vec3(0), Vec3(0)}, {0, 1, 2}},
      {"on a line", {Vec3(-1, 0, 0), Vec3(0), Vec3(1, 0, 0)}, {0, 1, 2}},
      {"index out of range", {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, {0, 1, 3}},
      {"not triples", {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)}, {0, 1}},
      {"not finite", {Vec3(0), Vec3(std::nanf(""), 0, 0), Vec3(0, 0, 1)}, {0, 1, 2}},
  };
  for (const Case& c : meshes) {
    SCOPED_TRACE(c.name);
    GameObject* o = GameObject::Create(std::string("Mesh ") + c.name);
    auto* mesh = o->AddComponent<MeshCollider>();
    int before = Log::WarningCount();
    EXPECT_FALSE(mesh->SetMesh(c.verts, c.tris));
    EXPECT_GT(Log::WarningCount(), before);
    // A refused mesh leaves the collider out of the world, so nothing can hit or touch it.
    EXPECT_FALSE(mesh->inWorld());
  }
  int before = Log::WarningCount();
  GameObject* flat = MakeBox("Flat", Vec3(0, 0, 5), Vec3(1, 0, 1));
  GameObject* ball = GameObject::Create("Dot");
  ball->AddComponent<SphereCollider>()->SetRadius(0);
  // At least one warning each for the box without height and the sphere without radius.
  EXPECT_GE(Log::WarningCount(), before + 2);
  EXPECT_FALSE(flat->GetComponent<Collider>()->inWorld());
  // This ray passes through the origin, where the dot and the failed meshes are, and through the
  // flat box at z = 5.
  EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, -5), kForward, 100));
  EXPECT_FALSE(Physics::Raycast(Vec3(0, 10, 0), -kUp, 100));
  // A body moving through them reports nothing and stays finite.
  GameObject* car = MakeBox("Car", Vec3(0, 0, -3));
  AddBody(car, true);
  // 40 steps of 0.2 carry the car from z -3 to 5, through the origin and into the flat box.
  car->AddComponent<Mover>()->step = Vec3(0, 0, 0.2f);
  auto* log = car->AddComponent<Recorder>();
  PhysicsSteps(40);
  EXPECT_TRUE(log->events.empty());
  EXPECT_TRUE(physics_geometry::Finite(car->transform().position()));
  // A good size later brings it in.
  flat->GetComponent<BoxCollider>()->SetSize(Vec3(1));
  EXPECT_TRUE(flat->GetComponent<Collider>()->inWorld());
  EXPECT_TRUE(Physics::Raycast(Vec3(0, 0, -5), kForward, 100));
}

TEST(Geometry, RayBoxFacesAndMisses) {
  using namespace physics_geometry;
  // Half sizes: the box spans -1 to 1, -2 to 2 and -3 to 3. A ray from x = -5 thus hits at 5 - 1 =
  // 4, and one from y = 10 at 10 - 2 = 8.
  const Vec3 h(1, 2, 3);
  struct Case {
    Vec3 origin, dir;
    bool hit;
    float t;
    Vec3 normal;
  };
  const Case cases[] = {
      {{-5, 0, 0}, {1, 0, 0}, true, 4, {-1, 0, 0}},
      {{5, 0, 0}, {-1, 0, 0}, true, 4, {1, 0, 0}},
      {{0, 10, 0}, {0, -1, 0}, true, 8, {0, 1, 0}},
      {{0, 0, -9}, {0, 0, 1}, true, 6, {0, 0, -1}},
      {{-5, 3, 0}, {1, 0, 0}, false, 0, {}},   // passes above
      {{-5, 0, 0}, {-1, 0, 0}, false, 0, {}},  // points away
      {{-5, 2, 0}, {1, 0, 0}, true, 4, {-1, 0, 0}},  // grazes the top face
  };
  for (const Case& c : cases) {
    RayResult r;
    // Starts as true so that the check below proves RayBox clears it, on a miss as well as on a
    // hit.
    bool inside = true;
    EXPECT_EQ(RayBox(c.origin, c.dir, h, 100, r, inside), c.hit);
    EXPECT_FALSE(inside);
    if (c.hit) {
      EXPECT_FLOAT_EQ(r.t, c.t);
      EXPECT_EQ(r.normal, c.normal);
    }
  }
  RayResult r;
  bool inside = false;
  // A start inside is no hit, but the flag is set, which tells it apart from a plain miss.
  EXPECT_FALSE(RayBox(Vec3(0), Vec3(1, 0, 0), h, 100, r, inside));
  EXPECT_TRUE(inside);
  EXPECT_FALSE(RayBox(Vec3(-5, 0, 0), Vec3(1, 0, 0), h, 3.9f, r, inside));  // too short
}

TEST(Geometry, RayCapsuleSideAndCaps) {
  using namespace physics_geometry;
  RayResult r;
  bool inside = false;
  // Capsule along z: radius 1, segment -2..2.
  ASSERT_TRUE(RayCapsule(Vec3(-5, 0, 1), Vec3(1, 0, 0), 1, 2, 2, 100, r, inside));
  EXPECT_FLOAT_EQ(r.t, 4);
  EXPECT_NEAR(r.normal.x, -1, 1e-6f);
  ASSERT_TRUE(RayCapsule(Vec3(0, 0, 10), Vec3(0, 0, -1), 1, 2, 2, 100, r, inside));
  // The cap's tip is at 2 + 1 = 3, so the ray travels 10 - 3 = 7.
  EXPECT_FLOAT_EQ(r.t, 7);
  EXPECT_NEAR(r.normal.z, 1, 1e-6f);
  // Past the side of the cylinder but inside the cap's sphere.
  ASSERT_TRUE(RayCapsule(Vec3(-5, 0, 2.5f), Vec3(1, 0, 0), 1, 2, 2, 100, r, inside));
  // z = 2.5 is 0.5 beyond the end of the segment, where the cap is sqrt(1 - 0.25) = 0.866 wide on
  // each side, so t is about 4.134.
  EXPECT_NEAR(r.t, 5 - std::sqrt(0.75f), 1e-5f);
  // Beyond the tip at z = 3, so the ray misses the cap as well.
  EXPECT_FALSE(RayCapsule(Vec3(-5, 0, 3.5f), Vec3(1, 0, 0), 1, 2, 2, 100, r, inside));
  // Starts within the cap, not the cylinder; that counts as inside too.
  EXPECT_FALSE(RayCapsule(Vec3(0, 0, 2.5f), Vec3(1, 0, 0), 1, 2, 2, 100, r, inside));
  EXPECT_TRUE(inside);
}

}  // namespace
}  // namespace physics_test
