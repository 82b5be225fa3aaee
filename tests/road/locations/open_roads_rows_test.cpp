// The roadsides of the forest, desert and snow locations on their real pools: lots by the by-end
// rule (fresh, joined, too near, single), the forest's angle limit, town buildings and front trees
// (on the plane's list, back in their pool when the plane goes), whose lots hand on the special
// edge, the set pieces across dirt roads, edges and fences by their rays, the decorations, the
// forest's doughnut shop in its row, and a long drive on each whose pools stay flat.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/WelcomeSign.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// A generator stood on its reset road, its add point moved out to open ground so that nothing of
// the road laid before the start lies in the side rays' way.
template <class Generator>
struct Open : TownRoad<Generator> {
  // The order matters: the reset comes first, because the add point is moved off the freshly laid
  // road, and Free comes last, because it reads the heading that the add point has by then. The
  // step in between lets the engine take in the moved car and add point before a test places
  // anything.
  explicit Open(const char* location) : TownRoad<Generator>(location) {
    Generator& r = this->road();
    r.ResetRoad();
    this->scene->PutCar(r.PlaneMarker(r.closestPlane)->position());
    r.addHelper->transform().SetPosition(Vec3(400, 0, 400));
    this->headless.Step();
    Free();
  }
  Generator& R() { return this->road(); }
  const engine::Transform& Add() { return R().addHelper->transform(); }
  // Both sides free, no sign pending, the road straight.
  void Free() {
    // Clears what could hold a placement back. Row state (borderLSet, borderLLast and their
    // right-hand twins), cursors, the section and the plane's list are left as they are, so a test
    // that calls this midway must set those itself. Making start and target rotation equal to the
    // present heading leaves no turn in progress.
    Generator& r = R();
    r.placingTownSign = false;
    r.placingBigL = r.placingBigR = 0;
    r.borderLeftOccupied = r.borderRightOccupied = 0;
    r.noEdgeLeft = r.noEdgeRight = false;
    r.turnStep = r.turnSteps = 0;
    r.startRotation = r.targetRotation = Add().eulerAngles();
  }
  ObstacleManager& Pool() { return *ObstacleManager::Instance; }
  // The pool's lists are indexed by class, and the first entry of a class's array stands for all
  // its copies when a test needs length, distance or end point.
  const Obstacle& LotModel(bool right, int k) {
    return (right ? Pool().obstacleRObjects : Pool().obstacleLObjects)[static_cast<size_t>(k)].obstacleArray[0];
  }
  // Where a fresh lot must stand, worked out apart from the generator. `s` is 1 for the right and
  // -1 for the left, and the lot's distance counts in road widths: a distance of 0.6 on a road 10
  // wide gives 1.5 * 10 = 15 units sideways. The lot stands 0.1 above the add point.
  Vec3 LotTarget(float s, const Obstacle& lot) {
    return Add().position() + s * (lot.distance + 0.9f) * R().newRoadWidth * Add().right() + Vec3(0, 0.1f, 0);
  }
  // The first cursor of a cycle that names class k.
  int CursorOf(int section, int k) {
    // The section must be the cycle the tested call will read: 0 town, 1 country, 2 dirt, the last
    // also used before the start. A class missing from the cycle is recorded as a failure without
    // stopping the test, and cursor 0 is returned.
    const auto& cycle = R().kTables.lotCycles[static_cast<size_t>(section)];
    for (int i = 0; i < LocationRoad::kLotCycleLength; ++i)
      if (cycle[static_cast<size_t>(i)] == k) return i;
    ADD_FAILURE() << "no class " << k << " in cycle " << section;
    return 0;
  }
  // The list of the plane being furnished now. Tests note its size before a call and read the new
  // pieces from that index on, since the reset may already have put others on it.
  RoadManager::ObjectList& Listed() { return *R().ObstaclesOf(R().planeNumber); }
  // Active lots of the side's pool, by class.
  std::map<int, int> ActiveLots(bool right) {
    // A class with no active lot has no entry, so a const result has to be asked with count()
    // before at().
    std::map<int, int> n;
    for (const auto& [k, list] : right ? Pool().bordersR : Pool().bordersL)
      for (const Obstacle& o : list)
        if (o.obj && o.obj->activeSelf()) ++n[k];
    return n;
  }
  // What the road does with a plane's list when it recycles the plane: everything on it hidden.
  void Recycle() {
    // Entries whose object is gone are skipped. Nothing is reparented or handed to a pool here, so
    // whatever a piece does on leaving the road must follow from being switched off.
    for (auto& ref : Listed())
      if (GameObject* g = ref.Get()) g->SetActive(false);
    Listed().clear();
  }
  // A box 4 units wide, 15 units out from the add point on side `s`, to be hit by the side ray of
  // the given layer. It is stepped once before it is returned, so that a ray cast right afterwards
  // can meet it.
  GameObject* Block(float s, int layer) {
    GameObject* box = GameObject::Create("Blocker");
    box->SetLayer(layer);
    box->transform().SetPosition(Add().position() + s * 15.0f * Add().right());
    box->AddComponent<engine::BoxCollider>()->SetSize(Vec3(4, 4, 4));
    this->headless.Step();
    return box;
  }
};

float YawDifference(const GameObject& o, float yaw) {
  // Wraps the difference into -180 to 180 before taking its size. With yaws 359 and 1: 358 + 540 =
  // 898, the remainder by 360 is 178, less 180 is -2, so the result is 2 and not 358.
  const float d = std::fmod(o.transform().eulerAngles().y - yaw + 540.0f, 360.0f) - 180.0f;
  return std::fabs(d);
}

// Counts direct children by their own flag; grandchildren, such as a roof on its floor, are not
// counted.
int ActiveUnder(const engine::Transform& t) {
  int n = 0;
  for (int i = 0; i < t.childCount(); ++i) n += t.GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// None: nothing is placed and the cursor waits. Joined: the lot stands at the old row end. Fresh:
// it stands at its own target point, whatever the row was.
enum class Laid { None, Joined, Fresh };

// ---- lots ----------------------------------------------------------------------------------

TEST(OpenRoadsRows, ARowLotJoinsStartsAfreshOrWaitsByItsGapAndASingleLotAlwaysStandsAlone) {
  struct Case {
    const char* what;
    int k;        // desert country classes: 3 a row lot, 5 a lot that stands by itself
    float gap;    // row end behind the target point, in the lot's lengths
    bool open;
    Laid laid;
  };
  // The gaps sit close on either side of both limits. For a lot 10 long, a row end 9.8 behind the
  // target leaves no room, 10.5 and 27.9 are joined, and 28.5 is too far, so a fresh row begins.
  // Class 5 at half a length would be refused as a row lot, yet it is placed.
  const Case cases[] = {
      {"closed row", 3, 1.5f, false, Laid::Fresh},
      {"within one length", 3, 0.98f, true, Laid::None},
      {"just past one length", 3, 1.05f, true, Laid::Joined},
      {"at the join factor", 3, 2.79f, true, Laid::Joined},
      {"past the join factor", 3, 2.85f, true, Laid::Fresh},
      {"single lot in an open row, near", 5, 0.5f, true, Laid::Fresh},
  };
  for (const Case& c : cases) {
    // A new road for each case, so that no lot or row end of the case before is in play.
    Open<DesertRoad> o("desert");
    DesertRoad& r = o.R();
    r.roadVisType = 1;
    r.placingBigL = 1;  // the left side is not free: only the right lot is looked at
    // The cursor is looked up in cycle 1 because roadVisType 1 makes PlaceBorder read that one.
    r.brdrIndRight = o.CursorOf(1, c.k);
    const Obstacle& model = o.LotModel(true, c.k);
    const Vec3 target = o.LotTarget(1, model);
    r.borderRSet = c.open;
    // The row end lies straight behind the target, so the gap is purely one of length, with no
    // sideways part.
    r.borderRLast = target - c.gap * model.length * o.Add().forward();
    // Kept before the call, because placing a lot overwrites both the row end and the cursor.
    const Vec3 oldEnd = r.borderRLast;
    const int cursor = r.brdrIndRight;
    const size_t before = o.Listed().size();
    r.PlaceBorder();
    if (c.laid == Laid::None) {
      EXPECT_EQ(o.Listed().size(), before) << c.what;
      EXPECT_EQ(r.brdrIndRight, cursor) << c.what << ": the cursor waits for the lot";
      EXPECT_EQ(r.borderRightOccupied, 0) << c.what;
      continue;
    }
    // Must hold before going on, since the lot is read from the back of the list.
    ASSERT_EQ(o.Listed().size(), before + 1) << c.what;
    GameObject* lot = o.Listed().back().Get();
    EXPECT_TRUE(lot->activeSelf()) << c.what;
    // 48 entries to a cycle: after entry 47 comes entry 0.
    EXPECT_EQ(r.brdrIndRight, (cursor + 1) % 48) << c.what;
    EXPECT_EQ(r.borderRightOccupied, 2) << c.what;
    const Vec3 at = c.laid == Laid::Fresh ? target : oldEnd;
    EXPECT_LT(engine::Distance(lot->transform().position(), at), 1e-3f) << c.what;
    // Heading is checked for fresh lots, which take the road's own; a joined lot is checked by its
    // position.
    if (c.laid == Laid::Fresh) {
      EXPECT_LT(YawDifference(*lot, o.Add().eulerAngles().y), 1e-3f) << c.what;
    }
    // A row lot leaves its row open and moves the end to its own end point, taken into world
    // space, which is where the next lot joins.
    if (model.newAtEnd) {
      EXPECT_TRUE(r.borderRSet) << c.what;
      EXPECT_LT(engine::Distance(r.borderRLast, lot->transform().TransformPoint(model.endPoint)), 1e-3f) << c.what;
    } else {
      EXPECT_FALSE(r.borderRSet) << c.what << ": a lot that stands alone closes its row";
    }
  }
}

TEST(OpenRoadsRows, TheCursorWrapsAndTheRoadBeforeTheStartTakesTheDirtCycle) {
  Open<SnowRoad> o("snow");
  SnowRoad& r = o.R();
  // Section 0 would lead to the town cycle if the placing before the start went by the section, so
  // the classes counted below tell the two cycles apart.
  r.roadVisType = 0;  // as the reset leaves it
  // With both rows closed no gap is measured, so both sides place a lot and both cursors move.
  r.borderLSet = r.borderRSet = false;
  r.brdrIndLeft = 47;
  r.brdrIndRight = 3;
  const auto before = o.ActiveLots(false);
  r.PlaceBorderStart();
  EXPECT_EQ(r.brdrIndLeft, 0);
  EXPECT_EQ(r.brdrIndRight, 4);
  auto after = o.ActiveLots(false);
  // Entry 47 of the dirt cycle is class 7, not the town cycle's class 0.
  EXPECT_EQ(after[7], before.count(7) ? before.at(7) + 1 : 1);
  EXPECT_EQ(after[0], before.count(0) ? before.at(0) : 0);
}

TEST(OpenRoadsRows, OnlyTheForestWantsTheSideRayClearAndATownSignWaitsForBothSides) {
  {
    Open<ForestRoad> forest("forest");
    // On the layer of the lot ray, on the right-hand side.
    GameObject* blocker = forest.Block(1, LocationRoad::kBorderLayer);
    forest.R().roadVisType = 1;
    forest.R().placingBigL = 1;
    const size_t before = forest.Listed().size();
    forest.R().PlaceBorder();
    EXPECT_EQ(forest.Listed().size(), before) << "the forest's right side is taken by what its ray found";
    // Free also opens the left side again, so the blocker on the right is all that can hold the
    // sign back. The pending flag has to be set after it, because Free clears that too.
    forest.Free();
    forest.R().placingTownSign = true;
    forest.R().PlaceBorder();
    EXPECT_TRUE(forest.R().placingTownSign) << "the sign waits for both rays to be clear";
    blocker->SetActive(false);
    // Switching the blocker off is followed by a step before the next ray is cast.
    forest.headless.Step();
    forest.R().PlaceBorder();
    EXPECT_FALSE(forest.R().placingTownSign);
    EXPECT_GE(forest.traffic.leftOff, 1) << "the forest holds oncoming traffic at its sign";
  }
  Open<DesertRoad> desert("desert");
  desert.Block(1, LocationRoad::kBorderLayer);
  desert.R().roadVisType = 1;
  // The left side is held, so the one extra entry expected below is the right-hand lot behind the
  // blocker.
  desert.R().placingBigL = 1;
  const size_t dBefore = desert.Listed().size();
  desert.R().PlaceBorder();
  EXPECT_EQ(desert.Listed().size(), dBefore + 1) << "the desert trusts the stops step's occupancy";

  // A pending sign with one side taken: nothing on either side, the cursors stay.
  desert.Free();
  desert.R().placingTownSign = true;
  desert.R().borderRightOccupied = 2;
  const int l = desert.R().brdrIndLeft, rr = desert.R().brdrIndRight;
  const size_t sBefore = desert.Listed().size();
  desert.R().PlaceBorder();
  EXPECT_EQ(desert.Listed().size(), sBefore);
  EXPECT_TRUE(desert.R().placingTownSign);
  EXPECT_EQ(desert.R().brdrIndLeft, l);
  EXPECT_EQ(desert.R().brdrIndRight, rr);
  desert.R().borderRightOccupied = 0;
  // Both rows are opened by hand, so that finding them closed afterwards is the sign's doing.
  desert.R().borderLSet = desert.R().borderRSet = true;
  desert.R().PlaceBorder();
  EXPECT_FALSE(desert.R().placingTownSign) << "the sign on the first plane with both sides free";
  EXPECT_TRUE(desert.R().townSign->gameObject()->activeSelf());
  EXPECT_FALSE(desert.R().borderLSet || desert.R().borderRSet) << "the sign closes both rows";
  EXPECT_EQ(desert.R().brdrIndLeft, l) << "the cursors run on through the town's start";
  EXPECT_EQ(desert.traffic.leftOff, 0) << "only the forest holds oncoming traffic at its sign";
}

TEST(OpenRoadsRows, AForestLotJoinedAtARightAngleToTheLastOneShownIsLeftForLater) {
  struct Case {
    float turn;  // degrees between the last lot shown and this lot's joined heading
    bool placed;
  };
  // 89 and 91 degrees bracket the limit at a right angle. Each turn is tried in the town and in
  // the country.
  for (const Case c : {Case{0, true}, Case{60, true}, Case{89, true}, Case{91, false}, Case{150, false}}) {
    for (int section : {0, 1}) {
      Open<ForestRoad> o("forest");
      ForestRoad& r = o.R();
      r.roadVisType = section;
      r.placingBigL = 1;
      // A row class of the section's own cycle, since the limit is about joining and a lot that
      // stands alone does not join.
      const int k = section == 0 ? 0 : 3;
      r.brdrIndRight = o.CursorOf(section, k);
      const Obstacle& model = o.LotModel(true, k);
      const Vec3 target = o.LotTarget(1, model);
      r.borderRSet = true;
      // One and a half lengths is within the joining range, so if nothing is placed it is because
      // of the angle and not the gap.
      r.borderRLast = target - 1.5f * model.length * o.Add().forward();
      // The joined lot faces along the road; the last one shown faced `turn` degrees off it.
      r.prevRotR = engine::Euler(0, o.Add().eulerAngles().y + c.turn, 0);
      const size_t before = o.Listed().size();
      r.PlaceBorder();
      // Asks for growth rather than for exactly one more, because a town row lot brings a building
      // with it and adds two entries.
      EXPECT_EQ(o.Listed().size() > before, c.placed) << c.turn << " degrees, section " << section;
      if (c.placed) {
        // The lot is listed ahead of its building, so index `before` is the lot in both sections.
        EXPECT_LT(engine::Angle(r.prevRotR, o.Listed()[before]->transform().rotation()), 1e-2f)
            << "the lot shown is the next one's reference";
      }
    }
  }
  // Before the start there is no limit.
  Open<ForestRoad> o("forest");
  ForestRoad& r = o.R();
  // Class 6 of the dirt cycle, the cycle used before the start. The row is set up as above with a
  // turn of 150 degrees, which PlaceBorder refused.
  r.brdrIndRight = o.CursorOf(2, 6);
  r.brdrIndLeft = o.CursorOf(2, 6);
  const Obstacle& model = o.LotModel(true, 6);
  r.borderRSet = true;
  r.borderRLast = o.LotTarget(1, model) - 1.5f * model.length * o.Add().forward();
  r.prevRotR = engine::Euler(0, o.Add().eulerAngles().y + 150, 0);
  const auto before = o.ActiveLots(true);
  r.PlaceBorderStart();
  // Only the right-hand pool is counted, so what the left side does has no part in the result.
  EXPECT_EQ(o.ActiveLots(true)[6], (before.count(6) ? before.at(6) : 0) + 1);
}

TEST(OpenRoadsRows, ForestTownRowLotsCarryATownBuildingMirroredOnTheLeft) {
  Open<ForestRoad> o("forest");
  ForestRoad& r = o.R();
  ForestCityBuildings* buildings = ForestCityBuildings::Instance;
  ASSERT_NE(buildings, nullptr);
  r.roadVisType = 0;
  // Closed rows let both sides place at once, each with entry 0 of the town cycle.
  r.borderLSet = r.borderRSet = false;
  r.brdrIndLeft = r.brdrIndRight = 0;
  const size_t before = o.Listed().size();
  r.PlaceBorder();
  // Two lots and two buildings on the plane's list.
  ASSERT_EQ(o.Listed().size(), before + 4);
  int floors = 0;
  // A building is listed right after its lot, so the entry before a building is the lot it belongs
  // to. Lots are passed over by their parent.
  for (size_t i = before; i < o.Listed().size(); ++i) {
    GameObject* g = o.Listed()[i].Get();
    if (g->transform().parent() != &buildings->transform()) continue;
    ++floors;
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->transform().childCount(), 1) << "the roof on the floor";
    // A negative x scale is the mirroring. Further down it is compared with the side the lot
    // really stands on: a negative dot product with the road's right means left.
    const bool left = g->transform().localScale().x < 0;
    const GameObject* lot = o.Listed()[i - 1].Get();
    EXPECT_LT(engine::Distance(g->transform().position(), lot->transform().position()), 1e-3f);
    EXPECT_LT(engine::Angle(g->transform().rotation(), lot->transform().rotation()), 1e-2f);
    EXPECT_EQ(left, glm::dot(lot->transform().position() - o.Add().position(), o.Add().right()) < 0);
  }
  EXPECT_EQ(floors, 2);
  // Out of town, and before the start, none.
  r.roadVisType = 1;
  r.borderLSet = r.borderRSet = false;
  // The town lots just placed have marked both sides as taken, so the sides are freed before the
  // country lots are tried.
  r.borderLeftOccupied = r.borderRightOccupied = 0;
  r.brdrIndLeft = r.brdrIndRight = 0;
  // The town's two buildings are still standing; the number must stay the same, not fall to zero.
  const int active = ActiveUnder(buildings->transform());
  r.PlaceBorder();
  r.PlaceBorderStart();
  EXPECT_EQ(ActiveUnder(buildings->transform()), active);
}

TEST(OpenRoadsRows, AForestLotThatStandsAloneGetsAFrontTreeThatGoesBackToItsPoolWithThePlane) {
  for (bool preStart : {false, true}) {
    Open<ForestRoad> o("forest");
    ForestRoad& r = o.R();
    FrontTrees* trees = FrontTrees::Instance;
    ASSERT_NE(trees, nullptr);
    r.roadVisType = 1;
    // Class 5 stands alone and asks for a front tree; class 3 is a row lot.
    r.brdrIndLeft = o.CursorOf(preStart ? 2 : 1, preStart ? 8 : 5);
    // Before the start the lots come from the dirt cycle, where class 8 takes the part of class 5
    // and class 6 the part of class 3.
    r.brdrIndRight = o.CursorOf(preStart ? 2 : 1, preStart ? 6 : 3);
    ASSERT_TRUE(o.LotModel(false, preStart ? 8 : 5).edgeSpecial);
    ASSERT_FALSE(o.LotModel(false, preStart ? 8 : 5).newAtEnd);
    // Cleared first, so that a wish found set afterwards comes from this placement.
    r.lotLSpecEdge = r.lotRSpecEdge = false;
    const size_t poolSize = trees->frontTreesList.size();
    const size_t before = o.Listed().size();
    if (preStart) r.PlaceBorderStart();
    else r.PlaceBorder();
    // The left lot, its tree, the right lot.
    ASSERT_EQ(o.Listed().size(), before + 3) << preStart;
    GameObject* lot = o.Listed()[before].Get();
    GameObject* tree = o.Listed()[before + 1].Get();
    // While it stands, the tree is a child of its lot, though it also has its own entry on the
    // plane's list.
    ASSERT_EQ(tree->transform().parent(), &lot->transform()) << preStart;
    EXPECT_TRUE(tree->activeInHierarchy());
    EXPECT_EQ(tree->transform().localScale(), Vec3(-1, 1, 1)) << "mirrored on the left";
    const Obstacle& model = o.LotModel(false, preStart ? 8 : 5);
    // The tree stands at the lot's end point in world space, the same point at which a row lot
    // would be joined.
    EXPECT_LT(engine::Distance(tree->transform().position(), lot->transform().TransformPoint(model.endPoint)), 1e-3f);
    // Only the road before the start hands the special edge on; the forest's own wish is the tree.
    EXPECT_EQ(r.lotLSpecEdge, preStart);
    // The plane goes: lot and tree are free again, the tree under its pool.
    o.Recycle();
    EXPECT_FALSE(lot->activeSelf());
    // Tests the tree's own flag. Hiding the lot alone would make the tree invisible but leave this
    // flag on, and the tree would not count as free.
    EXPECT_FALSE(tree->activeSelf());
    // Recycle only switches things off, so the return under the pool comes from the tree being
    // switched off.
    EXPECT_EQ(tree->transform().parent(), &trees->transform());
    // The same lot's next use takes a tree from the pool without growing it.
    for (int i = 0; i < 3; ++i) {
      // Placing took the side and moved the cursor, so both are put back each round. The right
      // side is held, so one tree at most is asked for at a time.
      o.Free();
      r.brdrIndLeft = o.CursorOf(preStart ? 2 : 1, preStart ? 8 : 5);
      r.placingBigR = 1;
      if (preStart) r.PlaceBorderStart();
      else r.PlaceBorder();
      o.Recycle();
    }
    // Four placements in all, and the pool is as large as before the first, so the one tree that
    // came back was enough.
    EXPECT_EQ(trees->frontTreesList.size(), poolSize) << preStart;
  }
}

// ---- set pieces ------------------------------------------------------------------------------

// Puts a set piece up if the plane's draw lets it, trying again on a fresh plane state when it
// does not; the row state just before the plane that put it up is kept for comparing.
struct Rows {
  // Whether each side's row is open, and where it ends.
  bool lSet = false, rSet = false;
  Vec3 lLast{0}, rLast{0};
};
template <class Generator>
GameObject* TrySetPiece(Open<Generator>& o, int section, float sinceLast, Rows* rows = nullptr, int tries = 30) {
  // A tried plane that gets no set piece may still get lots, which move the rows; that is why the
  // rows are noted again on every try. The last wait is reset each time too, so exactly
  // `sinceLast` seconds have passed at each draw. A piece is known by both no-edge flags, which
  // Free has just cleared. Null means that none came in `tries` planes, or that nothing was listed
  // with the flags.
  Generator& r = o.R();
  for (int i = 0; i < tries; ++i) {
    o.Free();
    r.roadVisType = section;
    r.lastHugeFarm = static_cast<float>(engine::Time::time()) - sinceLast;
    if (rows) *rows = {r.borderLSet, r.borderRSet, r.borderLLast, r.borderRLast};
    const size_t before = o.Listed().size();
    r.PlaceBorder();
    if (r.noEdgeLeft && r.noEdgeRight) return o.Listed().size() > before ? o.Listed().back().Get() : nullptr;
  }
  return nullptr;
}

TEST(OpenRoadsRows, ASetPieceComesOnDirtAfterItsWaitAndKeepsTheRowsOpen) {
  {
    Open<ForestRoad> o("forest");
    ForestRoad& r = o.R();
    // 59 here and 61 below stand on either side of the 60 second wait.
    EXPECT_EQ(TrySetPiece(o, 2, 59), nullptr) << "not within 60 s";
    EXPECT_EQ(TrySetPiece(o, 1, 120), nullptr) << "not on a country road";
    std::set<GameObject*> seen;
    // Repeated so that the draw between the two kinds has the chance to show both.
    for (int i = 0; i < 40; ++i) {
      Rows rows;
      GameObject* piece = TrySetPiece(o, 2, 61, &rows);
      ASSERT_NE(piece, nullptr);
      seen.insert(piece);
      EXPECT_TRUE(piece->activeSelf());
      // In the forest a piece is lifted 0.05 above the add point; the desert's stands level with
      // it.
      EXPECT_NEAR(piece->transform().position().y, o.Add().position().y + 0.05f, 1e-4f);
      EXPECT_LT(YawDifference(*piece, o.Add().eulerAngles().y), 1e-3f);
      EXPECT_EQ(r.borderLSet, rows.lSet) << "the rows stay as they were";
      EXPECT_EQ(r.borderRSet, rows.rSet);
      // Compared exactly: the row ends must be untouched, not merely close, so that lots after the
      // piece go on from the same place.
      EXPECT_EQ(r.borderLLast, rows.lLast);
      EXPECT_EQ(r.borderRLast, rows.rLast);
      EXPECT_TRUE(r.borderStraightLeft && r.borderStraightRight);
      EXPECT_FALSE(r.lotLHasFence || r.lotRHasFence);
      EXPECT_EQ(r.borderLeftOccupied, 2);
    }
    // Set equality asks for both kinds and rules out any third object.
    EXPECT_EQ(seen, (std::set<GameObject*>{r.hugeFarm.Get(), r.trainObj.Get()})) << "the farm or the train";
    // One side taken: no piece.
    r.lastHugeFarm = -1000;
    r.borderRightOccupied = 2;
    r.roadVisType = 2;
    // The last piece left both flags set; they must be down for the check below to mean anything.
    r.noEdgeLeft = r.noEdgeRight = false;
    r.PlaceBorder();
    EXPECT_FALSE(r.noEdgeLeft);
  }
  {
    Open<SnowRoad> o("snow");
    // 89 and 91 seconds bracket the snow road's longer wait.
    EXPECT_EQ(TrySetPiece(o, 2, 89), nullptr) << "snow waits 90 s";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(TrySetPiece(o, 2, 91), o.R().hugeFarm.Get()) << "always the farm";
  }
  {
    Open<DesertRoad> o("desert");
    std::set<GameObject*> seen;
    for (int i = 0; i < 30; ++i) {
      GameObject* piece = TrySetPiece(o, 2, 61);
      ASSERT_NE(piece, nullptr);
      seen.insert(piece);
      EXPECT_NEAR(piece->transform().position().y, o.Add().position().y, 1e-5f) << "exactly at the add point";
    }
    EXPECT_EQ(seen, (std::set<GameObject*>{o.R().hugeFarm.Get(), o.R().overRoadObj.Get()}));
  }
}

// ---- the special edge, edges and fences ---------------------------------------------------------

TEST(OpenRoadsRows, DesertAndSnowHandTheLotsSpecialEdgeWishOnTheForestOnlyBeforeTheStart) {
  // Desert country class 5 asks for a special edge; class 3 does not.
  {
    Open<DesertRoad> d("desert");
    d.R().roadVisType = 1;
    d.R().brdrIndLeft = d.CursorOf(1, 5);
    // The two sides get different classes in one call, so a wish written to the wrong side would
    // show.
    d.R().brdrIndRight = d.CursorOf(1, 3);
    d.R().PlaceBorder();
    EXPECT_TRUE(d.R().lotLSpecEdge);
    EXPECT_FALSE(d.R().lotRSpecEdge);
  }
  {
    Open<SnowRoad> s("snow");
    s.R().roadVisType = 1;
    s.R().brdrIndLeft = s.CursorOf(1, 5);
    s.R().PlaceBorder();
    EXPECT_TRUE(s.R().lotLSpecEdge);
  }
  Open<ForestRoad> f("forest");
  f.R().roadVisType = 1;
  f.R().brdrIndLeft = f.CursorOf(1, 5);
  f.R().PlaceBorder();
  // The forest's class 5 asks for a special edge as well, but in PlaceBorder that wish is met by
  // the front tree and is not passed to the edges.
  EXPECT_FALSE(f.R().lotLSpecEdge);
}

TEST(OpenRoadsRows, OneEdgePieceASideWhereTheRayIsClearTheSpecialKindWhereTheLotAsks) {
  {
    Open<ForestRoad> f("forest");
    const size_t before = f.Listed().size();
    // Called without any further setup, since the forest lays nothing here.
    f.R().PlaceEdgeStart();
    EXPECT_EQ(f.Listed().size(), before) << "no edges before the start in the forest";
  }
  Open<DesertRoad> o("desert");
  DesertRoad& r = o.R();
  ObstacleManager& pool = o.Pool();
  // Looks a piece up by identity, first among the plain edges and then among the special ones. If
  // it is in neither, -1 comes back and `special` keeps its old value.
  auto classOf = [&](GameObject* g, bool& special) {
    for (int sp = 0; sp < 2; ++sp)
      for (const auto& [k, list] : sp ? pool.specEdges : pool.edges)
        for (const Edge& e : list)
          if (e.obj.Get() == g) {
            special = sp != 0;
            return k;
          }
    return -1;
  };
  r.roadVisType = 1;
  // Closed edge lines, so each side starts a new one.
  r.edgeLSet = r.edgeRSet = false;
  r.lotLSpecEdge = true;
  r.lotRSpecEdge = false;
  size_t before = o.Listed().size();
  r.PlaceEdge();
  ASSERT_EQ(o.Listed().size(), before + 2);
  bool special = false;
  // The left piece is listed before the right. In the country section 1 the left takes class 1 and
  // the right class 1 + 3 = 4, whichever kind is used.
  EXPECT_EQ(classOf(o.Listed()[before].Get(), special), 1);
  EXPECT_TRUE(special) << "the left lot asked for the special kind";
  EXPECT_EQ(classOf(o.Listed()[before + 1].Get(), special), 4);
  EXPECT_FALSE(special);
  EXPECT_TRUE(r.edgeLSet && r.edgeRSet);
  // An edge-free side and a side whose edge ray hits get nothing and keep their lines.
  r.noEdgeLeft = true;
  o.Block(1, LocationRoad::kEdgeLayer);
  // A mark no placement would leave, so an edge line that was touched would show.
  r.edgeRLast = Vec3(7, 7, 7);
  before = o.Listed().size();
  r.PlaceEdge();
  EXPECT_EQ(o.Listed().size(), before);
  EXPECT_EQ(r.edgeRLast, Vec3(7, 7, 7));
  // Before the start: the fixed classes 2 and 5 in the desert and snow.
  r.noEdgeLeft = false;
  r.edgeLSet = false;
  // The town section, which would mean class 0 if the section counted; the left piece is still
  // expected to be class 2.
  r.roadVisType = 0;
  r.lotLSpecEdge = false;
  before = o.Listed().size();
  r.PlaceEdgeStart();
  // One piece, not two: the blocker still stands in the right-hand edge ray.
  ASSERT_EQ(o.Listed().size(), before + 1);
  EXPECT_EQ(classOf(o.Listed()[before].Get(), special), 2);
}

TEST(OpenRoadsRows, FencesStandBesideLotsThatWantThemByEachLocationsRule) {
  // The class of the pooled fence that is this very object, or -1 if it is no fence.
  auto fenceClass = [](GameObject* g) {
    for (const auto& [k, list] : ObstacleManager::Instance->fences)
      for (const Fence& f : list)
        if (f.obj.Get() == g) return k;
    return -1;
  };
  {
    // Snow: straight along the road, of the section's class, only where the lot wants a fence.
    Open<SnowRoad> o("snow");
    SnowRoad& r = o.R();
    r.roadVisType = 2;
    r.lotLHasFence = false;
    r.lotRHasFence = true;
    // Tried several times because a random turn could be near zero once by chance.
    for (int i = 0; i < 5; ++i) {
      // The line is closed before each piece, so each one is placed afresh and does not follow on
      // from the last.
      r.fenceRSet = false;
      const size_t before = o.Listed().size();
      r.PlaceFence();
      ASSERT_EQ(o.Listed().size(), before + 1);
      GameObject* piece = o.Listed().back().Get();
      EXPECT_EQ(fenceClass(piece), 2);
      EXPECT_LT(YawDifference(*piece, o.Add().eulerAngles().y), 1e-3f) << "no jitter in the snow";
    }
    const size_t before = o.Listed().size();
    r.fenceLSet = r.fenceRSet = false;
    r.PlaceFenceStart();
    EXPECT_EQ(o.Listed().size(), before) << "no fences before the start";
    // The blocker stands on the right, the one side whose lot wants a fence, so the list must not
    // grow at all.
    o.Block(1, LocationRoad::kFenceLayer);
    r.PlaceFence();
    EXPECT_EQ(o.Listed().size(), before) << "a fence ray that hits keeps the side bare";
  }
  {
    // Desert: class 1, now and then 2, turned a little.
    Open<DesertRoad> o("desert");
    DesertRoad& r = o.R();
    r.roadVisType = 1;
    r.lotLHasFence = r.lotRHasFence = true;
    std::map<int, int> classes;
    bool turned = false;
    for (int i = 0; i < 200; ++i) {
      r.fenceLSet = r.fenceRSet = false;
      r.PlaceFence();
      // The left piece is listed first, so the back of the list is the right-hand one.
      GameObject* piece = o.Listed().back().Get();
      ++classes[fenceClass(piece)];
      turned = turned || YawDifference(*piece, o.Add().eulerAngles().y) > 0.5f;
      // The turn stays within 5 degrees to either side.
      EXPECT_LE(YawDifference(*piece, o.Add().eulerAngles().y), 5.0f + 1e-3f);
    }
    EXPECT_EQ(classes.size(), 2u);
    // One in ten of the right-hand pieces looked at.
    EXPECT_GT(classes[1], 150);
    EXPECT_GT(classes[2], 5);
    EXPECT_TRUE(turned);
    const size_t before = o.Listed().size();
    r.fenceLSet = r.fenceRSet = false;
    r.PlaceFenceStart();
    EXPECT_EQ(o.Listed().size(), before);
  }
  {
    // Forest: before the start, class 2; the left row mirrored.
    Open<ForestRoad> o("forest");
    ForestRoad& r = o.R();
    r.lotLHasFence = true;
    r.lotRHasFence = false;
    // With only the left lot wanting a fence, the single new entry is the left piece, whose
    // mirroring is checked below.
    r.fenceLSet = false;
    const size_t before = o.Listed().size();
    r.PlaceFenceStart();
    ASSERT_EQ(o.Listed().size(), before + 1);
    EXPECT_EQ(fenceClass(o.Listed().back().Get()), 2);
    EXPECT_EQ(o.Listed().back()->transform().localScale(), Vec3(-1, 1, 1));
  }
}

// ---- decorations and the forest's doughnut shop ---------------------------------------------------

TEST(OpenRoadsRows, DecorationsFollowEachLocationsClassesDistancesAndCountdowns) {
  // The class of a pooled decoration, or -1 for anything else on the list, such as a lot or one of
  // the town's own decorations.
  auto decoClass = [](GameObject* g) {
    for (const auto& [k, list] : ObstacleManager::Instance->decorations)
      for (const auto& d : list)
        if (d.Get() == g) return k;
    return -1;
  };
  // How far out a piece stands from the add point, in road widths and without regard to side.
  auto out = [](auto& o, GameObject* g) {
    return std::fabs(glm::dot(g->transform().position() - o.Add().position(), o.Add().right())) / o.R().newRoadWidth;
  };
  {
    Open<SnowRoad> o("snow");
    // Tables by section: town, country, dirt. The first gives the distance in road widths, the
    // other two the range of the next countdown.
    const float factor[3] = {0.85f, 1.1f, 1.3f};
    const int lo[3] = {5, 10, 20}, hi[3] = {9, 19, 29};
    for (int t = 0; t < 3; ++t) {
      o.R().roadVisType = t;
      // Below zero a side is due, so both sides place in this call.
      o.R().nextDecoL = o.R().nextDecoR = -1;
      const size_t before = o.Listed().size();
      o.R().PlaceDecos();
      ASSERT_EQ(o.Listed().size(), before + 2) << t;
      EXPECT_EQ(decoClass(o.Listed()[before].Get()), t);
      EXPECT_EQ(decoClass(o.Listed()[before + 1].Get()), t + 3);
      EXPECT_NEAR(out(o, o.Listed()[before].Get()), factor[t], 1e-3f);
      for (int next : {o.R().nextDecoL, o.R().nextDecoR}) {
        // The countdown is read one below its table: in the town, 5 to 9 is found as 4 to 8 after
        // the call.
        EXPECT_GE(next, lo[t] - 1);
        EXPECT_LE(next, hi[t] - 1);
      }
    }
  }
  {
    // The desert before ten section markers: never the wide pick.
    Open<DesertRoad> o("desert");
    // 3 is below the ten section markers from which the wide pick is possible.
    o.scene->car.diff = 3;
    o.R().roadVisType = 2;
    for (int i = 0; i < 30; ++i) {
      o.R().nextDecoL = o.R().nextDecoR = -1;
      o.R().PlaceDecos();
      bool leftSeen = false;
      // The list can hold lots and edges from the reset, so whatever is no decoration is passed
      // over.
      for (const auto& g : o.Listed()) {
        const int k = decoClass(g.Get());
        if (k < 0) continue;
        EXPECT_TRUE(k == 1 || k == 5) << k;
        EXPECT_NEAR(out(o, g.Get()), 1.0f, 1e-3f);
        EXPECT_LT(YawDifference(*g, o.Add().eulerAngles().y), 1e-3f);
        leftSeen = leftSeen || k == 1;
      }
      EXPECT_TRUE(leftSeen);
      EXPECT_GE(o.R().nextDecoL, 7);
      EXPECT_LE(o.R().nextDecoL, 10);
      // Empties the list, so the next round judges only its own pieces.
      o.Recycle();
    }
  }
  {
    // The forest's town: its own decorations or the pool's town class, mirrored on the right,
    // and the countdowns kept at 1 or below.
    Open<ForestRoad> o("forest");
    ForestRoad& r = o.R();
    r.roadVisType = 0;
    // The two cursors point at different kinds of entry, so one call shows both the pool's class
    // and a town decoration.
    r.decorIndexL = 0;
    r.decorIndexR = 1;
    r.nextDecoL = r.nextDecoR = -1;
    size_t before = o.Listed().size();
    r.PlaceDecos();
    ASSERT_EQ(o.Listed().size(), before + 2);
    EXPECT_EQ(decoClass(o.Listed()[before].Get()), 0) << "entry 0 of the town cycle";
    GameObject* town = o.Listed()[before + 1].Get();
    EXPECT_EQ(town->transform().parent(), &CityDecors::Instance->transform()) << "entry 1: a town decoration";
    EXPECT_EQ(town->transform().localScale(), Vec3(-1, 1, 1));
    EXPECT_NEAR(out(o, town), 0.9f, 1e-3f);
    EXPECT_EQ(r.decorIndexL, 1);
    EXPECT_EQ(r.decorIndexR, 2);
    // A long countdown brought in from outside the town must be cut down at once, not run out step
    // by step.
    r.nextDecoL = 12;
    r.nextDecoR = 0;
    r.PlaceDecos();
    EXPECT_LE(r.nextDecoL, 1);
    EXPECT_LE(r.nextDecoR, 1);
    // Out of town the cursors stay and the countdowns are long.
    r.roadVisType = 2;
    r.nextDecoL = r.nextDecoR = -1;
    // The cycle belongs to the town: elsewhere the class follows from the section, 2 on the left
    // and 2 + 3 = 5 on the right.
    const int cursor = r.decorIndexL;
    before = o.Listed().size();
    r.PlaceDecos();
    ASSERT_EQ(o.Listed().size(), before + 2);
    EXPECT_EQ(decoClass(o.Listed()[before].Get()), 2);
    EXPECT_EQ(decoClass(o.Listed()[before + 1].Get()), 5);
    EXPECT_NEAR(out(o, o.Listed()[before].Get()), 1.5f, 1e-3f);
    EXPECT_EQ(r.decorIndexL, cursor);
    EXPECT_GE(r.nextDecoL, 19);
  }
}

TEST(OpenRoadsRows, TheForestsDoughnutShopStandsInItsRowAndHoldsTheHeading) {
  Open<ForestRoad> o("forest");
  ForestRoad& r = o.R();
  GameObject* shop = r.doughnutR.Get();
  ASSERT_NE(shop, nullptr);
  // The state in which a shop on the right is due: its type chosen and the side waiting for it.
  r.bigTypeRight = EBigPowerup::Doughnut;
  r.waitingBigRight = true;
  r.borderRSet = true;
  // The shop's own place is 1.4 road widths out and, unlike a lot's, is not lifted.
  const Vec3 target = o.Add().position() + 1.4f * r.newRoadWidth * o.Add().right();
  r.borderRLast = target - 10.0f * o.Add().forward();
  // Edge line, fence line and the no-edge flag are all set beforehand, so that the call has
  // something to clear.
  r.edgeRSet = r.fenceRSet = true;
  r.noEdgeRight = true;
  r.SpawnDoughnut(true);
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_LT(engine::Distance(shop->transform().position(), target - 10.0f * o.Add().forward()), 1e-3f)
      << "at the row's end, facing its place";
  // The shop is 7.2 long along its own forward. Standing 10 behind its place and facing it, it
  // moves the row end to 2.8 behind that place.
  EXPECT_LT(engine::Distance(r.borderRLast, shop->transform().TransformPoint(Vec3(0, 0, 7.2f))), 1e-3f);
  EXPECT_TRUE(r.borderRSet);
  EXPECT_TRUE(r.borderStraightRight);
  EXPECT_FALSE(r.edgeRSet || r.fenceRSet || r.noEdgeRight);
  EXPECT_FALSE(r.waitingBigRight);
  EXPECT_EQ(r.placingBigR, 0) << "the side stays open to the next lot";
}

// ---- a long drive on each --------------------------------------------------------------------

struct Furnished {
  int lots = 0, edges = 0, fences = 0, decorations = 0;
};

template <class Generator>
void DriveFurnishedAndFlat(const char* location) {
  SCOPED_TRACE(location);
  TownRoad<Generator> t(location);
  Generator& r = t.road();
  t.Start();
  ObstacleManager* pool = ObstacleManager::Instance;
  ForestCityBuildings* buildings = ForestCityBuildings::Instance;
  // Every pool's size in the same order at each call, so comparing two results finds growth in any
  // single pool. The last three pools are counted where the location has them.
  auto sizes = [&] {
    std::vector<size_t> s;
    for (auto* m : {&pool->bordersL, &pool->bordersR})
      for (auto& [k, l] : *m) s.push_back(l.size());
    for (auto& [k, l] : pool->edges) s.push_back(l.size());
    for (auto& [k, l] : pool->specEdges) s.push_back(l.size());
    for (auto& [k, l] : pool->fences) s.push_back(l.size());
    for (auto& [k, l] : pool->decorations) s.push_back(l.size());
    if (FrontTrees::Instance) s.push_back(FrontTrees::Instance->frontTreesList.size());
    if (buildings) s.push_back(buildings->firstFloorList.size() + buildings->roofList.size());
    if (CityDecors::Instance) s.push_back(CityDecors::Instance->cityDecorList.size());
    return s;
  };
  // Works for any of the pool's maps whose entries hold an `obj`; empty references count as not
  // active.
  auto active = [](const auto& lists) {
    int n = 0;
    for (const auto& [k, l] : lists)
      for (const auto& e : l) n += e.obj && e.obj->activeSelf() ? 1 : 0;
    return n;
  };
  Furnished most;
  std::vector<size_t> warm;
  int townPlanes = 0;
  // The cap is 60 * 60 * 40 = 144000 steps, so a car that no longer gets on ends the loop and
  // fails the plane check after it.
  for (int guard = 0; r.planeNumber < 1500 && guard < 60 * 60 * 40; ++guard) {
    t.headless.Step();
    // Many steps can pass on plane 500; the empty check keeps the first reading. By then the pools
    // have grown to what the drive needs.
    if (r.planeNumber == 500 && warm.empty()) warm = sizes();
    // The peaks are taken kind by kind, so they need not fall on the same step.
    most.lots = std::max(most.lots, active(pool->bordersL) + active(pool->bordersR));
    most.edges = std::max(most.edges, active(pool->edges) + active(pool->specEdges));
    most.fences = std::max(most.fences, active(pool->fences));
    // Counts steps in the town section, several to a plane; all that is asked of it is to be above
    // zero.
    if (r.roadVisType == 0) ++townPlanes;
    if (buildings) {
      // Every town row lot standing has its building, and no building stands without one.
      int townLots = 0;
      // Classes 0 to 2 are the town's row lots, on both sides. The two totals are compared at
      // every step, so a building left behind by its lot shows on the step it happens.
      for (auto* m : {&pool->bordersL, &pool->bordersR})
        for (int k = 0; k <= 2; ++k)
          if (m->count(k))
            for (const Obstacle& o : m->at(k)) townLots += o.obj->activeSelf() ? 1 : 0;
      int floors = 0;
      for (const auto& f : buildings->firstFloorList) floors += f && f->activeSelf() ? 1 : 0;
      ASSERT_EQ(floors, townLots) << "plane " << r.planeNumber;
    }
    // A tree with its own flag on under a hidden lot was not switched off with the plane, so it
    // would not have gone back to its pool.
    if (FrontTrees::Instance)
      for (const auto& tree : FrontTrees::Instance->frontTreesList)
        if (tree->activeSelf() && !tree->activeInHierarchy())
          FAIL() << "a front tree left on under a lot put away, plane " << r.planeNumber;
  }
  ASSERT_GE(r.planeNumber, 1500) << "the drive stalled";
  EXPECT_GT(townPlanes, 0);
  // Low bounds: they show that the roadsides were really furnished, without which flat pools would
  // prove nothing.
  EXPECT_GT(most.lots, 10);
  EXPECT_GT(most.edges, 10);
  EXPECT_GT(most.fences, 3);
  EXPECT_EQ(sizes(), warm) << "the pools stay flat after the first 500 planes";
}

TEST(OpenRoadsRows, TheForestDrivesFurnishedWithItsPoolsFlat) { DriveFurnishedAndFlat<ForestRoad>("forest"); }
TEST(OpenRoadsRows, TheDesertDrivesFurnishedWithItsPoolsFlat) { DriveFurnishedAndFlat<DesertRoad>("desert"); }
TEST(OpenRoadsRows, TheSnowRoadDrivesFurnishedWithItsPoolsFlat) { DriveFurnishedAndFlat<SnowRoad>("snow"); }

}  // namespace
