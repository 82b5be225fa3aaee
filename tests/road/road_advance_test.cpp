// Advancing the strip as the car passes markers, recycling planes, and the placement chain.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "road/roadside/RoadIndicators.h"
#include "road/road_fixture.h"

using namespace road_test;

namespace {
// Drives a RoadManager by moving the car and stepping physics, then checks the strip it lays. When
// the car reaches the midpoint to the next marker, closestPlane goes up, the rearmost marker is
// reused as the new front plane, the objects of the plane that drops out are switched off, and one
// plane of distance is reported to the car. ResetRoad has to come first, as it lays the starting
// window. The link structs record what the road tells traffic and wrecks, and ExpectWindowHolds
// states the rules that must hold after each new plane.
class RoadAdvanceTest : public testing_support::HeadlessTest {
 protected:
  // One frame of exactly one physics step.
  void OneStep(int n = 1) { Step(n, 0.02f); }
};

PlaneID* Id(Transform* t) { return t->gameObject()->GetComponent<PlaneID>(); }

// Keeps the plane numbers in the order they arrive, so a test can compare the exact sequence. The
// empty setters are there because the link requires them.
struct Traffic : RoadTrafficLink {
  int resets = 0;
  std::vector<int> updates;
  void ResetCars() override { ++resets; }
  void CarsUpdate(int planeNumber) override { updates.push_back(planeNumber); }
  void SetCars(bool) override {}
  void SetLeft(bool) override {}
};

// Both a component and a link, because the road looks for its wreck placer on its own object. The
// distance starts at -1 so that an untouched value differs from a reported 0, and the score is
// kept as a pointer to compare identity, not contents.
struct Wrecks : engine::Component, RoadWreckLink {
  float distance = -1;
  int resets = 0;
  const ScoreData* score = nullptr;
  void UpdateCurrentDistance(float d) override { distance = d; }
  void ResetWrecks() override { ++resets; }
  void AddNewHighScore(const ScoreData& s) override { score = &s; }
};


// Checks what must hold whenever a frame ends: the window of markers, the strip on the markers,
// nothing left on on a recycled plane, one counted plane per marker passed.
template <class Road>
void ExpectWindowHolds(const RoadScene<Road>& s, int firstClosest, const std::vector<GameObject*>& placed) {
  // The window runs from planeNumber - planeCount to planeNumber, both included, so it has one
  // marker more than planeCount: at plane 11 with a count of 10 it is planes 1 to 11.
  const RoadManager& r = *s.road;
  const int pc = r.planeCount;
  ASSERT_EQ(r.planeIDs.size(), static_cast<size_t>(pc) + 1) << "plane " << r.planeNumber;
  for (int k = 0; k <= pc; ++k) {
    const int plane = r.planeNumber - pc + k;
    Transform* m = r.PlaneMarker(plane);
    ASSERT_NE(m, nullptr) << plane;
    ASSERT_EQ(Id(m)->index, plane);
    // Each marker owns two neighbouring vertices, one on either edge of the road. Pair k starts at
    // 2k, and its middle must lie on the marker.
    const size_t i = 2 * static_cast<size_t>(k);
    const Vec3 mid = (r.verts[i] + r.verts[i + 1]) * 0.5f;
    ASSERT_NEAR(engine::Distance(mid, m->position()), 0, 1e-3) << "pair " << k << " of plane " << r.planeNumber;
    // The texture runs 0.2 per plane and is not wrapped, so plane 1500 is at 300. The tolerance
    // grows with the value because float precision drops.
    ASSERT_NEAR(r.uvsList[i].y, 0.2f * static_cast<float>(plane), 1e-3 * std::max(1.0f, 0.2f * plane));
  }
  for (GameObject* o : placed) {
    const int plane = o->GetComponent<PlaneID>()->index;
    // The rearmost plane counts as recycled: its marker is still in the window, but its objects
    // must already be off.
    if (plane <= r.planeNumber - pc) {
      ASSERT_FALSE(o->activeSelf()) << "object of recycled plane " << plane;
    }
  }
  // ResetRoad lays planeCount planes without counting them. From then on one marker passed means
  // one plane laid and one distance call, so the three counters move together.
  ASSERT_EQ(s.car.distanceCalls, r.closestPlane - firstClosest);
  ASSERT_EQ(s.car.distanceCalls, r.planeNumber - pc);
}
}  // namespace

// Planes are 10 units long and plane 3 lies at z = 0, so plane p is at (p - 3) * 10. The midpoint
// to plane 4 is z = 5: at 4.9 the car is still closer to plane 3, 4.9 against 5.1.
TEST_F(RoadAdvanceTest, NothingIsAddedUntilTheCarPassesTheMidpointThenExactlyOnePlane) {
  RoadScene<> s;
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  GameObject* onPlane1 = GameObject::Create("Cap");
  r.ObstaclesOf(1)->push_back(onPlane1);
  s.PutCar({0, 0, 4.9f});
  OneStep(10);
  EXPECT_EQ(r.planeNumber, 10);
  EXPECT_EQ(r.closestPlane, 3);
  EXPECT_EQ(s.car.distanceCalls, 0);
  EXPECT_EQ(s.car.carOnDirt, 1.0f);  // the marker ahead is dirt

  s.PutCar({0, 0, 5.0f});  // equal distances advance
  OneStep();
  EXPECT_EQ(r.closestPlane, 4);
  EXPECT_EQ(r.planeNumber, 11);
  EXPECT_EQ(s.car.distanceCalls, 1);
  // Marker 0 is now plane 11 at the front; plane 1's list is recycled, plane 0's is not.
  EXPECT_EQ(r.PlaneMarker(11), r.planeMarkers[0]);
  // The marker object lives on under its new number, so the old number must no longer find it.
  EXPECT_EQ(r.PlaneMarker(0), nullptr);
  EXPECT_EQ(Id(r.planeMarkers[0])->index, 11);
  EXPECT_NEAR(r.planeMarkers[0]->position().z, 80, 1e-4);
  EXPECT_FALSE(onPlane1->activeSelf());
  EXPECT_EQ(r.ObstaclesOf(1), nullptr);
  EXPECT_NE(r.ObstaclesOf(0), nullptr);
  EXPECT_NE(r.ObstaclesOf(11), nullptr);
  // Pair 10 is the front, plane 11 at (11 - 3) * 10 = 80. Pair 0 is now plane 1, at -20.
  EXPECT_NEAR(r.verts[20].z, 80, 1e-4);
  EXPECT_NEAR(r.verts[0].z, -20, 1e-4);
  EXPECT_FLOAT_EQ(r.uvsList[21].y, 2.2f);

  // The car has not moved: plane 4 is 5 units away and plane 5 is 15, so more steps must not add
  // another plane.
  OneStep(10);
  EXPECT_EQ(r.planeNumber, 11);
  EXPECT_EQ(s.car.distanceCalls, 1);
}

TEST_F(RoadAdvanceTest, NothingMovesBeforeTheCarIsLoadedOrWithoutACar) {
  RoadScene<> s;
  s.road->ResetRoad();
  s.car.loaded = false;
  // z = 8 is well past the midpoint at 5, so only the missing car state holds the road back. Once
  // both the link and the loaded flag are there, a single step advances it.
  s.PutCar({0, 0, 8});
  OneStep(3);
  EXPECT_EQ(s.road->closestPlane, 3);
  s.road->carController = nullptr;
  OneStep(3);
  EXPECT_EQ(s.road->closestPlane, 3);
  s.road->carController = &s.car;
  s.car.loaded = true;
  OneStep();
  EXPECT_EQ(s.road->closestPlane, 4);
}

// With carController left null the road falls back to CarMovement::Instance. The controller object
// is activated before the road steps, because the road needs that instance to be set.
TEST_F(RoadAdvanceTest, WithNoOtherLinkTheRoadReadsTheScenesRunController) {
  RoadScene<> s([](RoadManager& r) { r.carController = nullptr; });
  RoadManager& r = *s.road;
  r.ResetRoad();
  GameObject* carObject = GameObject::Create("PlayerCar");
  carObject->SetActive(false);
  auto* controller = carObject->AddComponent<CarMovement>();
  carObject->SetActive(true);
  ASSERT_EQ(CarMovement::Instance, controller);
  r.car = carObject;
  controller->carLoaded = true;
  controller->startDelay = false;
  controller->gameEnded = false;
  controller->carOnDirt = 0;
  // z = 6 is past the midpoint at 5, which brings plane 11. Later z = 16 passes the one at 15, but
  // as the game has ended only closestPlane moves.
  carObject->transform().SetPosition({0, 0, 6});
  const float distanceBefore = controller->distance;
  Step(1, 0.02f);
  EXPECT_EQ(r.planeNumber, 11);
  EXPECT_EQ(controller->carOnDirt, 1.0f) << "the marker ahead is dirt";
  EXPECT_GT(controller->distance, distanceBefore);
  controller->gameEnded = true;
  carObject->transform().SetPosition({0, 0, 16});
  Step(1, 0.02f);
  EXPECT_EQ(r.closestPlane, 5);
  EXPECT_EQ(r.planeNumber, 11);
}

TEST_F(RoadAdvanceTest, AfterTheEndMarkersArePassedButNothingIsAddedOrCounted) {
  RoadScene<> s;
  s.road->ResetRoad();
  RoadManager& r = *s.road;
  s.car.ended = true;
  // Speed is in units per physics step, so 100 steps cover 300 units, far beyond the last marker
  // at z = 70.
  s.driver->speed = 3;
  s.PutCar({0, 0, 0});
  for (int i = 0; i < 100; ++i) {
    OneStep();
    ASSERT_EQ(r.planeNumber, 10);
  }
  // The car has rolled to the last marker; the lookups past the window skip, nothing breaks.
  EXPECT_EQ(r.closestPlane, 10);
  EXPECT_EQ(s.car.distanceCalls, 0);
  // No marker lies ahead of plane 10, so however far the car goes closestPlane must stop there.
  s.PutCar({0, 0, 500});
  OneStep(5);
  EXPECT_EQ(r.closestPlane, 10);
  EXPECT_EQ(r.planeIDs.size(), 11u);
}

// Twenty planes over 100 units make each plane 5 long. Two minutes at 80 units a second is 9600
// units, about 1900 planes, enough for slow drift between markers, vertices and counters to show.
TEST_F(RoadAdvanceTest, ALongDriveKeepsTheWindowTheStripAndTheCountInStep) {
  RoadScene<TestRoad> s([](RoadManager& r) {
    r.planeCount = 20;
    r.roadLength = 100;
  });
  TestRoad& r = *s.road;
  r.ResetRoad();
  const int firstClosest = r.closestPlane;
  ASSERT_EQ(firstClosest, 6);
  r.MakeRoadAsphalt();
  r.StartGenerate();
  // Starting on the closest marker keeps the first step from counting a plane the car never drove.
  s.PutCar(r.PlaneMarker(firstClosest)->position());
  s.driver->speed = 1.6f;  // 80 units a second
  int lastPlane = r.planeNumber;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    Step();
    if (frame == 1200) r.roadVisType = 1;  // country road: longer, sharper turns
    if (frame == 3600) r.roadVisType = 2;
    // The window changes only when a plane is laid, so the costly checks are skipped on other
    // frames.
    if (r.planeNumber == lastPlane) continue;
    lastPlane = r.planeNumber;
    ExpectWindowHolds(s, firstClosest, r.placed);
    // A failed ASSERT leaves only the helper, so the loop has to stop itself or it would repeat
    // the failure for every later plane.
    if (HasFatalFailure()) return;
    // A ray from above meets the road everywhere between the markers of the strip.
    for (int plane = r.planeNumber - r.planeCount; plane < r.planeNumber; ++plane) {
      Vec3 a = r.PlaneMarker(plane)->position(), b = r.PlaneMarker(plane + 1)->position();
      Vec3 side = r.PlaneMarker(plane)->right();
      for (float f : {0.1f, 0.5f, 0.9f})
        for (float lateral : {-2.0f, 0.0f, 2.0f}) {
          // The points lie on the straight line between two markers, shifted sideways along the
          // first marker's right, and so also test the mesh in bends.
          Vec3 p = engine::Lerp(a, b, f) + side * lateral;
          ASSERT_TRUE(RayDown(r, p.x, p.z).has_value()) << "plane " << plane << " at " << f << "," << lateral;
        }
    }
  }
  EXPECT_GT(r.planeNumber, 1500);
  // The buildings of a plane come from a sequence that waits first, so the newest planes may not
  // have had their turn yet.
  EXPECT_GE(r.buildingsRuns, r.planeNumber - r.planeCount - 2);
  // The road turned: the add point is no longer heading along +z.
  EXPECT_GT(std::fabs(r.targetRotation.y), 1.0f);
  // Handles of ended sequences do not pile up.
  EXPECT_LT(r.cors.size(), 64u);
  EXPECT_LT(r.placed.size(), 40u);  // placed objects come back from recycled planes
  EXPECT_EQ(r.coll->rebuildCount(), 1) << "the collider is refitted in place, never rebuilt";
}

TEST_F(RoadAdvanceTest, TwoPlanesInConsecutiveStepsEachMoveTheirOwnMarker) {
  RoadScene<TestRoad> s;
  TestRoad& r = *s.road;
  r.ResetRoad();
  r.StartGenerate();
  s.PutCar({0, 0, 0});
  // The speed equals the plane length, so a new plane is due in step after step with no idle step
  // between. Work left over from one plane must not touch the marker of the next.
  s.driver->speed = 10;  // a whole plane every step
  for (int i = 0; i < 200; ++i) {
    OneStep();
    ExpectWindowHolds(s, 3, r.placed);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(r.planeNumber, 150);
}

TEST_F(RoadAdvanceTest, BeforeTheStartOnlyThePreStartPlacersRunAndTheSurfaceRamps) {
  // Counts the placers that run before the start; the building count comes from TestRoad.
  struct Counting : TestRoad {
    int border = 0, edge = 0, fence = 0;
    void PlaceBorderStart() override { ++border; }
    void PlaceEdgeStart() override { ++edge; }
    void PlaceFenceStart() override { ++fence; }
  };
  Traffic traffic;
  RoadScene<Counting> s([&](RoadManager& r) { r.trafficManager = &traffic; });
  Counting& r = *s.road;
  r.ResetRoad();
  EXPECT_EQ(traffic.resets, 1);
  EXPECT_EQ(r.border, 9);  // pairs 2 ... 10
  EXPECT_EQ(r.edge, 9);
  EXPECT_EQ(r.fence, 9);
  // Holds the run in its start delay: planes are laid, but buildings and traffic must wait.
  s.car.delay = true;
  r.MakeRoadAsphalt();
  s.PutCar({0, 0, 0});
  s.driver->speed = 1;
  std::vector<int> roadTypes;
  while (r.planeNumber < 18) {
    int before = r.planeNumber;
    OneStep();
    if (r.planeNumber != before) roadTypes.push_back(r.roadType);
  }
  // Nine from the reset plus one for each of planes 11 to 18 makes 17.
  EXPECT_EQ(r.border, 17);
  EXPECT_EQ(r.buildingsRuns, 0);
  EXPECT_TRUE(traffic.updates.empty());
  // MakeRoadAsphalt lowers the surface from 5 by one per plane until it reaches 0 and stays there,
  // so eight planes give 4, 3, 2, 1 and four zeros.
  EXPECT_EQ(roadTypes, (std::vector<int>{4, 3, 2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(r.roadTypeChange, 0);
  // The markers laid in the start delay keep the dirt start.
  for (int p = 11; p <= 18; ++p) EXPECT_EQ(Id(r.PlaneMarker(p))->type, 1.0f) << p;
  // The colours follow the ramp.
  EXPECT_EQ(r.colorsList[r.verts.size() - 1], engine::Vec4(0));

  s.car.delay = false;
  int before = r.planeNumber;
  while (r.planeNumber < before + 3) OneStep();
  // Three more steps at speed 1 give waiting sequences time to run but are too short for another
  // 10-unit plane, so the traffic list can be compared exactly.
  OneStep(3);
  EXPECT_EQ(traffic.updates, (std::vector<int>{19, 20, 21}));
  EXPECT_EQ(Id(r.PlaneMarker(21))->type, 0.0f);  // the ramp's surface now: asphalt
  EXPECT_GE(r.buildingsRuns, 2);
}

// A marker has type 1, dirt, unless roadRandom is on and roadType is below 5. The vertex colour
// ignores that rule and follows roadType / 5: type 4 gives 0.8 in the front pair.
TEST_F(RoadAdvanceTest, MarkerSurfaceComesFromTheRampOnlyWhenRandomAndOnlyAtFullDirt) {
  struct Case {
    bool roadRandom;
    int roadType;
    float type;
  };
  for (Case c : {Case{false, 0, 1}, Case{false, 5, 1}, Case{true, 4, 0}, Case{true, 5, 1}, Case{true, 0, 0}}) {
    // Each case gets a fresh scene, so plane 11 is again the first one laid.
    RoadScene<> s;
    RoadManager& r = *s.road;
    r.ResetRoad();
    r.roadRandom = c.roadRandom;
    r.roadType = c.roadType;
    s.PutCar({0, 0, 6});
    OneStep();
    ASSERT_EQ(r.planeNumber, 11);
    EXPECT_EQ(Id(r.PlaneMarker(11))->type, c.type) << c.roadRandom << " " << c.roadType;
    EXPECT_EQ(r.colorsList[21], engine::Vec4(c.roadType / 5.0f));
  }
}

TEST_F(RoadAdvanceTest, TakingAnObjectOffItsListKeepsItOnWhenThePlaneIsRecycled) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  GameObject* cap = GameObject::Create("Cap");
  GameObject* rock = GameObject::Create("Rock");
  GameObject* other = GameObject::Create("Other");
  // A reference to the road's own list for plane 1. It must not be used after the step below,
  // which recycles that plane and its list.
  auto& list = *r.ObstaclesOf(1);
  list.push_back(cap);
  list.push_back(rock);
  list.push_back(cap);  // twice: only the first goes
  list.push_back(other);
  r.DeletePowerupOnPickup(1, cap);
  r.DeleteRock(1, rock);
  // Four entries less one cap and one rock leaves the second cap and `other`.
  EXPECT_EQ(list.size(), 2u);
  r.DeleteRock(7, other);  // not on that plane's list
  r.DeleteRock(99, other); // no such list
  r.DeletePowerupOnPickup(1, nullptr);
  EXPECT_EQ(list.size(), 2u);
  s.PutCar({0, 0, 6});
  OneStep();
  EXPECT_TRUE(rock->activeSelf());
  EXPECT_FALSE(cap->activeSelf());  // its second entry was still on the list
  EXPECT_FALSE(other->activeSelf());
  r.DeleteRock(1, other);  // plane 1 is gone: nothing happens
  EXPECT_EQ(r.ObstaclesOf(1), nullptr);
}

TEST_F(RoadAdvanceTest, StopRoadEndsTheChainAndForgetsTheListsLeavingTheirObjects) {
  RoadScene<TestRoad> s;
  TestRoad& r = *s.road;
  r.ResetRoad();
  GameObject* sign = GameObject::Create("Sign");
  r.ObstaclesOf(5)->push_back(sign);
  s.PutCar({0, 0, 6});
  // The step ends while that sequence is still waiting, so StopRoad has something to cancel.
  OneStep();  // the plane is laid and its buildings sequence waits
  ASSERT_EQ(r.planeNumber, 11);
  ASSERT_FALSE(r.cors.empty());
  r.StopRoad();
  EXPECT_TRUE(r.cors.empty());
  EXPECT_TRUE(r.obstacles.empty());
  OneStep(5);
  EXPECT_EQ(r.buildingsRuns, 0);
  // StopRoad drops the lists without switching anything off; the road can no longer recycle these
  // objects afterwards.
  EXPECT_TRUE(sign->activeSelf());
}

TEST_F(RoadAdvanceTest, WrecksGoOnTheFrontPlaneAndRivalScoresReachTheWreckPlacer) {
  // Added during configuration, so the placer is already on the object when the road looks for it.
  RoadScene<> s([](RoadManager& r) { r.gameObject()->AddComponent<Wrecks>(); });
  RoadManager& r = *s.road;
  auto* wrecks = r.gameObject()->GetComponent<Wrecks>();
  ASSERT_EQ(r.wreckedCarPlacer, static_cast<RoadWreckLink*>(wrecks));
  r.ResetRoad();
  GameObject* wreck = GameObject::Create("Wreck");
  GameObject* canvas = GameObject::Create("WreckCanvas");
  // The front plane after a reset is 10. The wreck and its canvas go on the same list, so they are
  // recycled together.
  r.AddWreckToObstacles(wreck, canvas);
  ASSERT_EQ(r.ObstaclesOf(10)->size(), 2u);
  EXPECT_EQ(r.ObstaclesOf(10)->at(0).Get(), wreck);
  EXPECT_EQ(r.ObstaclesOf(10)->at(1).Get(), canvas);
  r.SetCurrentDistance(123.5f);
  r.ResetWrecks();
  const ScoreData* score = reinterpret_cast<const ScoreData*>(&r);
  r.AddNewHighScore(*score);
  EXPECT_FLOAT_EQ(wrecks->distance, 123.5f);
  EXPECT_EQ(wrecks->resets, 1);
  EXPECT_EQ(wrecks->score, score);
  // Without a wreck placer the calls do nothing.
  r.wreckedCarPlacer = nullptr;
  r.SetCurrentDistance(1);
  EXPECT_FLOAT_EQ(wrecks->distance, 123.5f);
}

// Only one side of each stop is linked, which leaves a missing left doughnut shop for the last
// part. The templates exist before the scene because its configuration links them.
TEST_F(RoadAdvanceTest, SpawningAStopPutsItBesideTheFrontPlaneAndTakesTheSide) {
  GameObject* shopR = GameObject::Create("DoughnutR");
  GameObject* motelL = GameObject::Create("MotelL");
  GameObject* policeR = GameObject::Create("PoliceR");
  GameObject* arrowTemplate = GameObject::Create("DonutArrow");
  arrowTemplate->SetActive(false);
  for (GameObject* o : {shopR, motelL, policeR}) o->SetActive(false);
  RoadScene<> s([&](RoadManager& r) {
    r.planeCount = 20;
    r.roadLength = 200;
    r.doughnutR = shopR;
    r.motelL = motelL;
    r.policePatrolR = policeR;
    r.gameObject()->AddComponent<RoadIndicators>()->donutIndicator = arrowTemplate;
  });
  RoadManager& r = *s.road;
  GameObject* arrow = r.riObj->GetDonutIndicator();
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow, arrowTemplate) << "the road moves a copy";
  r.ResetRoad();
  // No step runs after this, so the add point stays here and all the stops are measured from it.
  const Vec3 add = s.add->transform().position();
  r.waitingBigRight = true;
  r.bigTypeRight = EBigPowerup::Doughnut;
  // Scripted draws make the spawn repeatable; the exact values checked below hold for these draws.
  engine::Random::Script({0.9, 0.1, 0.9});
  r.SpawnDoughnut(true);
  EXPECT_TRUE(shopR->activeSelf());
  EXPECT_NEAR(engine::Distance(shopR->transform().position(), add + Vec3(4, 0, 0)), 0, 1e-4);
  EXPECT_EQ(r.ObstaclesOf(20)->back().Get(), shopR);
  EXPECT_EQ(r.placingBigR, 12);
  EXPECT_FALSE(r.waitingBigRight);
  EXPECT_EQ(r.bigTypeRight, EBigPowerup::None);
  EXPECT_TRUE(r.noEdgeRight);
  EXPECT_TRUE(r.nextDShopRight);
  // The arrow stands at plane 9, half a unit to the right, turned back towards the road.
  ASSERT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(engine::Distance(arrow->transform().position(), r.PlaneMarker(9)->position() + Vec3(0.5f, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(arrow->transform().eulerAngles().y, 245, 1e-2);

  r.SpawnMotel(false);
  EXPECT_NEAR(engine::Distance(motelL->transform().position(), add - Vec3(4, 0, 0)), 0, 1e-4);
  // Left and right keep separate counters, so the motel sets placingBigL and leaves the doughnut
  // shop's 12 on the right alone.
  EXPECT_EQ(r.placingBigL, 11);
  EXPECT_TRUE(r.noEdgeLeft);
  EXPECT_FALSE(r.nextMotelRight);

  r.SpawnPolice(true);
  EXPECT_NEAR(engine::Distance(policeR->transform().position(), add + Vec3(3.5f, 0.05f, 0)), 0, 1e-4);
  // A second stop on the right replaces the counter of the first, 12 becoming 7, rather than
  // adding to it.
  EXPECT_EQ(r.placingBigR, 7);
  EXPECT_TRUE(r.nextPoliceRight);

  // A side with no stop object linked is still consumed.
  r.waitingBigLeft = true;
  r.SpawnDoughnut(false);
  EXPECT_FALSE(r.waitingBigLeft);
  // The counter is set as if a shop had been placed, so the wait ends and the side cannot stay
  // blocked.
  EXPECT_EQ(r.placingBigL, 12);
}

TEST_F(RoadAdvanceTest, SectionLengthsAndTheFirstTownSignRequest) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  struct Case {
    int visType;
    int roadDiff;
    int diffBefore;
    int placeRocket;
    int diffAfter;
  };
  // In these rows type 0 turns on roadDiff, with 50 up to 15 and 30 from 16. Type 1 gives 60 plus
  // half of diffBefore, and type 2 gives 70 plus diffBefore and also raises the stored value by
  // 20.
  const Case cases[] = {
      {0, 0, 0, 50, 0}, {0, 15, 0, 50, 0}, {0, 16, 40, 30, 40}, {1, 3, 0, 60, 0},
      {1, 3, 20, 70, 20}, {1, 3, 40, 80, 40}, {2, 3, 0, 70, 20}, {2, 3, 20, 90, 40},
  };
  for (const Case& c : cases) {
    r.roadVisType = c.visType;
    s.car.diff = c.roadDiff;
    // Set anew for each row, because PlaceRockets can change it.
    r.placeRocketDiff = c.diffBefore;
    r.PlaceRockets();
    EXPECT_EQ(r.placeRocket, c.placeRocket) << c.visType << " " << c.diffBefore;
    EXPECT_EQ(r.placeRocketDiff, c.diffAfter);
  }
  EXPECT_FALSE(r.placingTownSign);
  r.PlaceFirstTownSign();
  EXPECT_TRUE(r.placingTownSign);
}

TEST(RoadDeterminism, TheSameSeedLaysTheSameRoad) {
  // Each drive owns its world and seeds the generator before the scene is built, so draws made
  // while building are repeated too. This is a plain TEST because it needs two worlds, one after
  // the other.
  auto drive = [] {
    testing_support::HeadlessWorld h;
    engine::Random::Seed(77);
    RoadScene<TestRoad> s;
    s.road->ResetRoad();
    s.road->StartGenerate();
    s.road->roadVisType = 1;
    s.driver->speed = 2;
    h.Step(60 * 30);
    std::vector<Vec3> out;
    for (auto& [plane, marker] : s.road->planeIDs) out.push_back(marker->position());
    // The plane count travels as a last entry, so the same loop compares it and back().x can read
    // it.
    out.push_back(Vec3(static_cast<float>(s.road->planeNumber)));
    return out;
  };
  auto a = drive();
  auto b = drive();
  ASSERT_EQ(a.size(), b.size());
  // Compared exactly, not within a tolerance: the same seed must repeat the same arithmetic.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
  EXPECT_GT(a.back().x, 200);
}

TEST_F(RoadAdvanceTest, ALostAddPointStopsTheRoadWithALineInsteadOfACrash) {
  RoadScene<TestRoad> s;
  TestRoad& r = *s.road;
  r.ResetRoad();
  r.StartGenerate();
  s.driver->speed = 2;
  OneStep(20);
  const int planes = r.planeNumber;
  ASSERT_GT(planes, 10);
  // The counter is shared by the whole process, so only the difference from here on counts.
  const int warnings = engine::Log::WarningCount();
  GameObject::Destroy(s.add);
  Step(1);  // the destroy happens at the end of the frame
  // After the add point is gone, stepping, resetting, spawning and turning are each tried;
  // together they may log one warning. The bound of planes + 1 allows for a plane laid in the
  // frame that still had the point.
  OneStep(50);
  r.ResetRoad();
  r.SpawnMotel(true);
  r.CheckTurnSteps();
  EXPECT_LE(r.planeNumber, planes + 1) << "nothing more is laid";
  EXPECT_EQ(engine::Log::WarningCount(), warnings + 1) << "said once";
}
