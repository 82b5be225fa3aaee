// The roadside rows of Mars, France, Japan and Vietnam rule by rule, on their locations' real
// pools: Mars's town centre, the fence line a lot starts only when it stands, Mars's decorations
// by each side's own edge break, the cap run held back by Mars's set piece with its super cap
// put away, France's one manor to a dirt road, the slope's lot classes, Japan's turned town lot,
// the catch-up fences restarting beyond 2.8 lengths, Vietnam's doughnut shop spacing and its
// alternating edge pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "car/PowerupManager.h"
#include "engine/core/game_object.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/ObstacleManager.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// The generators with their set pieces and lot steps open to the tests.
struct MarsProbe : MarsRoad {
  using MarsRoad::PlaceSetPiece;
};
// The using-declaration makes PlaceLots callable from outside the class. It overrides nothing, so
// the generator under test still behaves as FranceRoad does.
struct FranceProbe : FranceRoad {
  using FranceRoad::PlaceLots;
};

// Stands one location up with the car on its road, after which the tests write the generator's
// fields by hand and call a single placing step. No frame runs between such calls unless a test
// steps one, so the add point can serve as a fixed origin for expected positions.
template <class Generator>
struct Stood : TownRoad<Generator> {
  // The order matters: the reset comes before closestPlane is read, because the car goes onto that
  // plane's marker, and the frame is stepped last so that it runs with the car already on the
  // road.
  explicit Stood(const char* location) : TownRoad<Generator>(location) {
    this->road().ResetRoad();
    this->scene->PutCar(this->road().PlaneMarker(this->road().closestPlane)->position());
    this->headless.Step();
  }
  // Goes through the one static Instance rather than a member of this fixture, so with two
  // fixtures alive at once it cannot tell their pools apart. The test that holds two roads
  // together therefore compares SlopeClass and flags and never asks for a pool.
  ObstacleManager& Pool() { return *ObstacleManager::Instance; }
  const engine::Transform& Add() { return this->road().addHelper->transform(); }
  // The list of the newest plane, dereferenced without a check, so that plane must have one. The
  // placing steps append to it: the tests note its size before a call and find the new pieces from
  // that index on.
  RoadManager::ObjectList& Front() { return *this->road().ObstaclesOf(this->road().planeNumber); }
  // Where a lot of class k goes on a side, and its length.
  const Obstacle& Lot(bool isRight, int k) {
    // Reads the first entry of the class's own array, not a pooled copy. Length, distance and end
    // point in the expectations come from this entry.
    return (isRight ? Pool().obstacleRObjects : Pool().obstacleLObjects)[static_cast<size_t>(k)].obstacleArray[0];
  }
  Vec3 LotTarget(bool isRight, int k) {
    // The sideways offset is a multiple of the road's width, not a fixed distance. With a lot
    // distance of 0.2 and a width of 4 the target is (0.2 + 0.9) * 4 = 4.4 out from the add point,
    // and 0.1 up.
    const Obstacle& lot = Lot(isRight, k);
    return Add().position() + (isRight ? 1.0f : -1.0f) * (lot.distance + 0.9f) * this->road().newRoadWidth * Add().right() +
           Vec3(0, 0.1f, 0);
  }
  // The size class a lot object of the pool belongs to, or -1.
  int ClassOf(const GameObject* o, bool isRight) {
    for (const auto& [k, list] : isRight ? Pool().bordersR : Pool().bordersL)
      for (const Obstacle& lot : list)
        if (lot.obj.Get() == o) return k;
    return -1;
  }
  // Finds the key of the pool list that holds this very object, by pointer. An object from another
  // pool gives -1, so a piece taken from the wrong pool fails the comparison instead of matching
  // by chance.
  template <class Lists>
  static int KindOf(const Lists& lists, const GameObject* o) {
    for (const auto& [k, list] : lists)
      for (const auto& piece : list) {
        const GameObject* p = nullptr;
        // Some pools list structs with an obj field, others list bare references. The requires
        // test picks the right access at compile time, so one function serves both.
        if constexpr (requires { piece.obj; }) p = piece.obj.Get();
        else p = piece.Get();
        if (p == o) return k;
      }
    return -1;
  }
};

// With placeRocketDiff at 20 the highest count tried is 110. Counting down, 110 to 81 are the
// first 30 planes, 80 to 30 the town centre, and 29 to 1 the last 29. The cases sit on both sides
// of each border.
TEST(LocationRoadsRows, MarsTownsTakeTheTownCentreCycleBetweenTheirFirst30AndLast29SwitchPlanes) {
  Stood<MarsRoad> s("mars");
  MarsRoad& r = s.road();
  r.roadVisType = 0;
  r.placeRocketDiff = 20;
  // The cursors are set once for all six cases, so LotClass may only read them. If it moved them
  // on, the second case would already look at another entry of its cycle.
  r.brdrIndLeft = r.brdrIndRight = 3;  // the centre cycle's dome, the town cycle's terrace
  const struct {
    int placeRocket;
    bool centre;
  } cases[] = {{29, false}, {30, true}, {55, true}, {80, true}, {81, false}, {110, false}};
  for (const auto& c : cases) {
    r.placeRocket = c.placeRocket;
    EXPECT_EQ(r.LotClass(false), c.centre ? 9 : 2) << "placeRocket " << c.placeRocket;
    EXPECT_EQ(r.LotClass(true), c.centre ? 9 : 2) << "placeRocket " << c.placeRocket;
  }
  r.roadVisType = 2;
  // The right cursor moves to 4 while the left stays at 3, so the two classes differ and a side
  // that read its neighbour's cursor would show.
  r.brdrIndRight = 4;
  EXPECT_EQ(r.LotClass(true), 8) << "dirt reads the dirt cycle at the side's own cursor";
  EXPECT_EQ(r.LotClass(false), 6);
}

TEST(LocationRoadsRows, MarsOpensItsFenceLinesWideOfItsExitSignAndTurnsToDirt) {
  Stood<MarsRoad> s("mars");
  MarsRoad& r = s.road();
  r.roadVisType = 0;
  r.placingTownSign = true;
  // The flags start as the opposite of what the call must leave behind, so the checks below prove
  // that AddTownSignEnd wrote them. The exception is lotLSpecEdge, which starts true and has to
  // stay true.
  r.edgeSLSet = r.edgeSRSet = r.edgeLSet = r.edgeRSet = true;
  r.fenceLSet = r.fenceRSet = false;
  r.lotLSpecEdge = true;
  r.AddTownSignEnd();
  const engine::Transform& sign = r.townSignEnd->transform();
  EXPECT_TRUE(r.townSignEnd->activeSelf());
  EXPECT_TRUE(r.fenceLSet && r.fenceRSet);
  // Both ends are given in the sign's own space, so they turn with it on a bend: the fence lines
  // begin 26 out and 11 on, the lot rows 6 out and 6.5 on.
  EXPECT_LT(engine::Distance(r.fenceLLast, sign.TransformPoint(Vec3(-26, 0, 11))), 1e-3f);
  EXPECT_LT(engine::Distance(r.fenceRLast, sign.TransformPoint(Vec3(26, 0, 11))), 1e-3f);
  EXPECT_LT(engine::Distance(r.borderLLast, sign.TransformPoint(Vec3(-6, 0, 6.5f))), 1e-3f);
  EXPECT_LT(engine::Distance(r.borderRLast, sign.TransformPoint(Vec3(6, 0, 6.5f))), 1e-3f);
  EXPECT_EQ(r.roadVisType, 1);
  EXPECT_FALSE(r.placingTownSign);
  EXPECT_EQ(r.roadLevel, 4) << "the country begins on dirt";
  EXPECT_FALSE(r.edgeSLSet || r.edgeSRSet || r.edgeLSet || r.edgeRSet);
  EXPECT_TRUE(r.lotLSpecEdge) << "the lots' special-edge wishes are left alone";
  EXPECT_TRUE(r.noEdgeLeft && r.noEdgeRight);
}

// Walks one lot through the three outcomes of the row's gap, measured in the lot's own lengths:
// under one length it is refused, between one and 2.8 it joins the row's end, and beyond 2.8 it
// starts a new row at its own target.
TEST(LocationRoadsRows, ADomeStartsItsSidesFenceLineOnlyWhenItStands) {
  Stood<MarsRoad> s("mars");
  MarsRoad& r = s.road();
  const Obstacle& dome = s.Lot(true, 9);
  // The dome must ask for no fence and for special edges, or the checks on its wishes and on the
  // opened fence line would say nothing.
  ASSERT_FALSE(dome.hasFence);
  ASSERT_TRUE(dome.edgeSpecial);
  const Vec3 target = s.LotTarget(true, 9);
  const Vec3 forward = s.Add().forward();
  float lean = 0;
  // Too near its row's end: not placed, and the fence line keeps what it had.
  r.borderRSet = true;
  // The row ends half a length short of the target. For a lot 10 long that is a gap of 5, too
  // little for it to stand clear of the row.
  r.borderRLast = target - 0.5f * dome.length * forward;
  r.fenceRSet = false;
  const Vec3 oldFence = r.fenceRLast;
  EXPECT_FALSE(r.PlaceLotOfClass(true, 9, lean, false));
  EXPECT_FALSE(r.fenceRSet);
  // Compared exactly, without a tolerance, because a refused lot must not write the fence line's
  // end at all.
  EXPECT_EQ(r.fenceRLast, oldFence);
  EXPECT_FALSE(r.lotRHasFence) << "its wishes hold whether or not it stands";
  // Joined beyond one length: it stands, and the fence line opens at its end.
  r.borderRLast = target - 1.5f * dome.length * forward;
  Obstacle placed;
  // The last argument receives the lot that was placed, so the checks look at the object that
  // really stands and not at the class's first entry.
  ASSERT_TRUE(r.PlaceLotOfClass(true, 9, lean, false, &placed));
  EXPECT_TRUE(placed.obj->activeSelf());
  EXPECT_TRUE(r.fenceRSet);
  // The fence line picks up at the lot's far end. Opened at its near end instead, the fence would
  // run along the front of the dome.
  EXPECT_LT(engine::Distance(r.fenceRLast, placed.obj->transform().TransformPoint(dome.endPoint)), 1e-3f);
  EXPECT_LT(engine::Distance(placed.obj->transform().position(), target - 1.5f * dome.length * forward), 1e-3f)
      << "joined at the row's end";
  // Beyond 2.8 lengths the row starts afresh at the lot's place.
  r.borderRLast = target - 3.0f * dome.length * forward;
  ASSERT_TRUE(r.PlaceLotOfClass(true, 9, lean, false, &placed));
  EXPECT_LT(engine::Distance(placed.obj->transform().position(), target), 1e-3f);
}

// A side takes a town decoration while its own edge break is 0 or more, and a country one at -1.
// The mixed cases would fail if one side's break decided for both.
TEST(LocationRoadsRows, MarsDecorationsFollowEachSidesOwnEdgeBreak) {
  Stood<MarsRoad> s("mars");
  MarsRoad& r = s.road();
  const struct {
    int breakL, breakR;
    bool leftTown, rightTown;
  } cases[] = {{0, -1, true, false}, {-1, 0, false, true}, {-1, -1, false, false}, {3, 5, true, true}};
  for (const auto& c : cases) {
    r.roadVisType = 1;
    r.placingBigL = r.placingBigR = 0;
    r.noEdgeLeft = r.noEdgeRight = false;
    r.lotLHasFence = r.lotRHasFence = true;
    // A countdown of -1 makes a decoration due on both sides at once. With no big stop being
    // placed and no side without an edge, nothing else holds one back.
    r.nextDecoL = r.nextDecoR = -1;
    r.decorIndexL = 2;  // both entries are 3: a class-2 / class-6 decoration or a town one
    r.decorIndexR = 7;
    r.currentEdgeBreakL = c.breakL;
    r.currentEdgeBreakR = c.breakR;
    const size_t before = s.Front().size();
    r.PlaceDecos();
    ASSERT_EQ(s.Front().size(), before + 2);
    // The left side is served first, so its piece is the first of the two appended and the right
    // one follows.
    const GameObject* left = s.Front()[before].Get();
    const GameObject* right = s.Front()[before + 1].Get();
    // The parent tells the two sorts apart, since town decorations hang under CityDecors. Country
    // ones are then looked up in the roadside pool by their class.
    auto isTown = [](const GameObject* o) { return o->transform().parent() == &CityDecors::Instance->transform(); };
    EXPECT_EQ(isTown(left), c.leftTown) << c.breakL << "/" << c.breakR;
    EXPECT_EQ(isTown(right), c.rightTown) << c.breakL << "/" << c.breakR;
    if (!c.leftTown) { EXPECT_EQ(s.KindOf(s.Pool().decorations, left), 2); }
    if (!c.rightTown) { EXPECT_EQ(s.KindOf(s.Pool().decorations, right), 6); }
    EXPECT_GE(r.nextDecoL, 2) << "3 to 5 planes in the country, less the plane's own count";
  }
}

// A cap countdown below 8 is pushed back by 12 and one of 8 or more is left alone: 4 becomes 16, 0
// becomes 12, 7 becomes 19, and 8 stays 8.
TEST(LocationRoadsRows, MarsSetPieceHoldsTheCapRunBackAndPutsAwayASuperCapAlreadyTaken) {
  Stood<MarsProbe> s("mars");
  MarsProbe& r = s.road();
  PowerupManager* pickups = PowerupManager::Instance;
  ASSERT_NE(pickups, nullptr);
  const struct {
    int placeCoins;
    bool superTaken;
    int after;
  } cases[] = {{4, true, 16}, {0, true, 12}, {7, false, 19}, {8, false, 8}};
  for (const auto& c : cases) {
    r.roadVisType = 0;
    // Puts the last set piece far back, so that the spacing between set pieces cannot refuse this
    // one. It is written again for each case because the loop places a piece every time.
    r.lastHugeFarm = -1000;
    r.placeCoins = c.placeCoins;
    GameObject* super = nullptr;
    if (c.superTaken) {
      super = pickups->GetNewSCoin(Vec3(0));
      ASSERT_NE(super, nullptr);
      // Sets up a run whose super cap has been taken from its pool and is held by the generator,
      // the state in which a set piece has to get rid of it.
      r.superCoin = super->GetComponent<HiddenCap>();
    }
    ASSERT_TRUE(r.PlaceSetPiece(true, true));
    EXPECT_EQ(r.placeCoins, c.after) << "from " << c.placeCoins;
    if (super) {
      EXPECT_EQ(r.superCoin.Get(), nullptr);
      const auto& front = s.Front();
      EXPECT_TRUE(std::any_of(front.begin(), front.end(), [&](const auto& o) { return o.Get() == super; }))
          << "the super cap goes with the front plane";
    }
    EXPECT_TRUE(r.fenceLSet && r.fenceRSet) << "fences open beyond the piece";
    // When a super cap was handed over it may be the last object on the list, and then the piece
    // is the one before it. Without a super cap the last object is the piece.
    const GameObject* piece = s.Front().back().Get() == super ? s.Front()[s.Front().size() - 2].Get() : s.Front().back().Get();
    EXPECT_LT(engine::Distance(r.fenceRLast, piece->transform().TransformPoint(Vec3(26, 0, 11))), 1e-3f);
    EXPECT_LT(engine::Distance(r.borderLLast, piece->transform().TransformPoint(Vec3(-6, 0, 8))), 1e-3f);
  }
  // Recycled with its plane, the super cap is back in its pool.
  GameObject* super = pickups->GetNewSCoin(Vec3(0));
  r.superCoin = super->GetComponent<HiddenCap>();
  r.placeCoins = 3;
  r.lastHugeFarm = -1000;
  ASSERT_TRUE(r.PlaceSetPiece(true, true));
  // Switching off what the front plane lists does the work of recycling that plane. The super cap
  // goes dark with the rest only because PlaceSetPiece put it on this list; otherwise it would
  // stay lit with nobody holding it.
  for (RoadManager::ObjectRef& o : s.Front())
    if (o) o->SetActive(false);
  EXPECT_FALSE(super->activeSelf());
}

TEST(LocationRoadsRows, FranceBuildsOneManorToADirtRoad) {
  Stood<FranceProbe> s("france");
  FranceProbe& r = s.road();
  r.roadVisType = 2;
  // LotClass reads entry 39 twice below without moving the cursor. The flag alone turns the same
  // entry from class 8 into class 6.
  r.brdrIndLeft = 39;  // the dirt cycle's manor
  r.thirdlevelHouse = false;
  EXPECT_EQ(r.LotClass(false), 8);
  r.thirdlevelHouse = true;
  EXPECT_EQ(r.LotClass(false), 6) << "a second manor becomes a plain plot";
  // A manor taken but not placed does not count; one that stands does.
  r.thirdlevelHouse = false;
  // A manor that let the next lot join its end would keep the row open, and the last check of this
  // test would not apply.
  ASSERT_FALSE(s.Lot(false, 8).newAtEnd) << "the manor stands on its own";
  // Runs the step for the left side alone. The flag was cleared just above, so finding it set
  // afterwards shows that placing the manor sets it, not asking for its class. The cursor moves
  // from 39 to 40 in the same step.
  r.PlaceLots(true, false);
  EXPECT_TRUE(r.thirdlevelHouse);
  EXPECT_EQ(r.brdrIndLeft, 40);
  EXPECT_FALSE(r.borderLSet) << "the row begins again after it";
}

TEST(LocationRoadsRows, TheSlopeSetsEachLotsClassBySectionSideAndTransition) {
  // Both locations are alive together here, which works because the test touches only each road's
  // own fields and SlopeClass, nothing reached through the shared pool instance.
  Stood<JapanRoad> japan("japan");
  Stood<VietnamRoad> vietnam("vietnam");
  // The road laid before the start leaves every slope flag set: no transition before the next
  // country section.
  for (SlopeRoad* r : {static_cast<SlopeRoad*>(&japan.road()), static_cast<SlopeRoad*>(&vietnam.road())})
    EXPECT_TRUE(r->slopeLStarted && r->slopeRStarted && r->slopeLEnded && r->slopeREnded);
  // In the town and dirt rows with a transition due, the started and ended flags decide before the
  // cycle does. The cursors count in the ordinary town row and the country rows, where the side
  // not being asked holds another value: the right side at 25 gives 9 in Japan and 11 in Vietnam.
  const struct {
    const char* what;
    int section;
    bool isRight, slopeRight, started, ended;
    int cursorL, cursorR;
    int japan, vietnam;
  } cases[] = {
      {"first town lot, slope side", 0, true, true, true, false, 0, 0, 8, 8},
      {"first town lot, other side", 0, false, true, true, false, 0, 0, 5, 5},
      {"ordinary town lot", 0, true, false, true, true, 0, 5, 2, 1},
      {"first dirt lot, slope side", 2, false, false, false, false, 0, 0, 6, 6},
      {"first dirt lot, other side", 2, true, false, false, false, 0, 0, 3, 3},
      {"dirt, slope side", 2, false, false, true, false, 0, 0, 7, 7},
      {"dirt, other side", 2, true, false, true, false, 0, 0, 4, 4},
      {"country, slope side", 1, true, true, false, false, 0, 25, 9, 11},
      {"country, other side", 1, false, true, false, false, 1, 0, 10, 9},
  };
  for (const auto& c : cases) {
    for (SlopeRoad* r : {static_cast<SlopeRoad*>(&japan.road()), static_cast<SlopeRoad*>(&vietnam.road())}) {
      // All the state SlopeClass depends on here is written anew for each case, so the rows of the
      // table can be reordered or extended freely.
      r->roadVisType = c.section;
      r->slopeRight = c.slopeRight;
      r->slopeLStarted = r->slopeRStarted = c.started;
      r->slopeLEnded = r->slopeREnded = c.ended;
      r->brdrIndLeft = c.cursorL;
      r->brdrIndRight = c.cursorR;
    }
    EXPECT_EQ(japan.road().SlopeClass(c.isRight), c.japan) << "Japan: " << c.what;
    EXPECT_EQ(vietnam.road().SlopeClass(c.isRight), c.vietnam) << "Vietnam: " << c.what;
  }
}

// A town lot is refused when the side's last lot faces the other way, and the cursor then stays
// put, so the same entry comes up again on a later plane. In the country the same half turn does
// not matter.
TEST(LocationRoadsRows, JapanLeavesOutATownLotTurnedBackOnTheLastButNotOutOfTown) {
  Stood<JapanRoad> s("japan");
  JapanRoad& r = s.road();
  // Only the heading is kept, so a slope in the road adds nothing to the angle between two lots.
  const engine::Quat ahead = engine::YawOnly(s.Add().rotation());
  const engine::Quat back = ahead * engine::Euler(0, 180, 0);
  const struct {
    int section;
    engine::Quat prev;
    bool placed;
  } cases[] = {{0, back, false}, {0, ahead, true}, {1, back, true}};
  for (const auto& c : cases) {
    r.roadVisType = c.section;
    r.slopeLEnded = r.slopeREnded = true;
    r.brdrIndRight = 0;
    // Asks for the class before the step does, from the same state, because the row's end below
    // has to be set by that lot's length.
    const int k = r.SlopeClass(true);
    r.placingTownSign = false;
    r.placingBigL = r.placingBigR = 0;
    r.borderLeftOccupied = 2;  // only the right-hand side is free
    r.borderRightOccupied = 0;
    r.borderRSet = true;
    // One and a half lengths is a gap at which a lot joins its row, so a refusal in the first case
    // can come only from the turn and not from the spacing.
    r.borderRLast = s.LotTarget(true, k) - 1.5f * s.Lot(true, k).length * s.Add().forward();
    r.prevRotR = c.prev;
    // Places the last set piece far ahead of the road, so that PlaceBorder lays a lot here and no
    // set piece takes its place.
    r.lastHugeFarm = 1e9f;
    r.PlaceBorder();
    EXPECT_EQ(r.brdrIndRight, c.placed ? 1 : 0) << "section " << c.section;
    if (c.placed) { EXPECT_LT(engine::Angle(r.prevRotR, ahead), 1.0f) << "the joined lot, facing ahead, becomes the side's last"; }
  }
}

// Each piece laid moves the row's end on by one length, and laying stops once less than a length
// is left. A gap of 2.5 leaves 1.5, then 0.5, so two pieces. A gap of 10 is beyond 2.8 and gets
// one piece at the target instead of a long chain.
template <class Generator>
void CatchUpCases(const char* location) {
  SCOPED_TRACE(location);
  Stood<Generator> s(location);
  Generator& r = s.road();
  // Japan lifts its fence 0.1 above the add point and Vietnam does not, so the expected height
  // depends on the generator.
  constexpr bool kLift = std::is_same_v<Generator, JapanRoad>;
  const Fence& template0 = s.Pool().fenceObjects[0].fenceArray[0];
  const struct {
    float gap;  // the row's end behind the target, in piece lengths
    size_t pieces;
    bool fresh;
  } cases[] = {{0.5f, 0, false}, {1.5f, 1, false}, {2.5f, 2, false}, {10, 1, true}};
  for (const auto& c : cases) {
    r.roadVisType = 1;
    r.slopeRight = false;  // the right-hand side is flat: no outward shift
    // The left side wants no fence, so every piece counted on the front list belongs to the right.
    r.lotLHasFence = false;
    r.lotRHasFence = true;
    r.noEdgeLeft = r.noEdgeRight = false;
    const Vec3 target = s.Add().position() + template0.dis * r.newRoadWidth * s.Add().right() +
                        Vec3(0, kLift ? 0.1f : 0.0f, 0);
    r.fenceRSet = true;
    r.fenceRLast = target - c.gap * template0.length * s.Add().forward();
    // Copied before the step, because PlaceFence moves the row's end on with each piece it lays. A
    // joined piece has to start at the old end.
    const Vec3 end = r.fenceRLast;
    const size_t before = s.Front().size();
    r.PlaceFence();
    ASSERT_EQ(s.Front().size(), before + c.pieces) << "gap " << c.gap;
    if (c.pieces == 0) continue;
    const Vec3 first = s.Front()[before]->transform().position();
    EXPECT_LT(engine::Distance(first, c.fresh ? target : end), 1e-3f) << "gap " << c.gap;
  }
}

TEST(LocationRoadsRows, CatchUpFencesJoinCatchUpOrRestartWhereTheRoadIsBeyondTwoPointEightLengths) {
  CatchUpCases<JapanRoad>("japan");
  CatchUpCases<VietnamRoad>("vietnam");
}

TEST(LocationRoadsRows, VietnamShiftsTheSlopesCountryFenceOutwardAfterTakingItsEnd) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  r.roadVisType = 1;
  r.slopeRight = false;  // the left-hand side is the slope
  r.lotLHasFence = true;
  r.lotRHasFence = false;
  // With the row closed the piece starts afresh at its target, so the shift outward can be
  // measured from that one point.
  r.fenceLSet = false;
  const size_t before = s.Front().size();
  r.PlaceFence();
  ASSERT_EQ(s.Front().size(), before + 1);
  const GameObject* piece = s.Front()[before].Get();
  const Fence& f = s.Pool().fenceObjects[0].fenceArray[0];
  const Vec3 target = s.Add().position() - f.dis * r.newRoadWidth * s.Add().right();
  EXPECT_NEAR(engine::Distance(piece->transform().position(), target), 23, 1e-3f) << "23 out on the bank";
  // The row remembers where the piece would have ended without the shift. If it kept the shifted
  // end, the next piece would be moved out from there again, to 46 instead of 23.
  EXPECT_LT(engine::Distance(r.fenceLLast, target + f.length * s.Add().forward()), 1e-2f)
      << "the row goes on from the unshifted piece's end";
  EXPECT_NEAR(piece->transform().position().y, s.Add().position().y, 1e-4f) << "no lift";
}

// The gap must be strictly more than 10, and it is measured from the last row end even while the
// row is closed: 10 is refused and 10.5 passes. An open row only changes where the shop stands, at
// the row's end instead of at its own target.
TEST(LocationRoadsRows, VietnamsDoughnutShopNeedsMoreThanTenFromTheLastRowEnd) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  const struct {
    float distance;
    bool rowOpen, placed;
  } cases[] = {{9.5f, false, false}, {10, false, false}, {10.5f, false, true}, {12, true, true}};
  for (const auto& c : cases) {
    // The side has one shop object that is used again for each case, so it is hidden first;
    // otherwise a shop left over from the case before would look like a new one.
    r.doughnutR->SetActive(false);
    r.bigTypeRight = EBigPowerup::Doughnut;
    r.waitingBigRight = true;
    const Vec3 target = s.Add().position() + 1.05f * r.newRoadWidth * s.Add().right();
    r.borderRSet = c.rowOpen;
    r.borderRLast = target - c.distance * s.Add().forward();
    const Vec3 end = r.borderRLast;
    r.SpawnDoughnut(true);
    EXPECT_EQ(r.doughnutR->activeSelf(), c.placed) << c.distance;
    EXPECT_EQ(r.waitingBigRight, !c.placed) << c.distance << ": the shop stays queued on its side";
    if (!c.placed) continue;
    EXPECT_LT(engine::Distance(r.doughnutR->transform().position(), c.rowOpen ? end : target), 1e-3f);
    EXPECT_FALSE(r.borderRSet) << "the lots after the shop start afresh";
    // The row is closed, yet its end is still moved 10 past the shop, because the next distance
    // check reads that point whether the row is open or not.
    EXPECT_LT(engine::Distance(r.borderRLast, r.doughnutR->transform().TransformPoint(Vec3(0, 0, 10))), 1e-3f);
  }
}

TEST(LocationRoadsRows, VietnamEdgesComeInPairsThatAlternateUnlessALotAsksForSpecials) {
  Stood<VietnamRoad> s("vietnam");
  VietnamRoad& r = s.road();
  s.scene->car.delay = false;
  r.roadVisType = 1;
  // Sets the phase of the alternation so that the first pair is 0 and 3. The loop below resets
  // everything but this, so the change from pair to pair has to come from PlaceEdge itself.
  r.emptyPost = false;
  std::vector<int> left, right;
  for (int plane = 0; plane < 4; ++plane) {
    r.noEdgeLeft = r.noEdgeRight = false;
    r.lotLSpecEdge = r.lotRSpecEdge = false;
    // The add point stays where it is between these calls, so the edge rows are closed each time
    // to let the next pair start afresh.
    r.edgeLSet = r.edgeRSet = false;
    const size_t before = s.Front().size();
    r.PlaceEdge();
    ASSERT_EQ(s.Front().size(), before + 2);
    left.push_back(s.KindOf(s.Pool().edges, s.Front()[before].Get()));
    right.push_back(s.KindOf(s.Pool().edges, s.Front()[before + 1].Get()));
    EXPECT_NEAR(s.Front()[before]->transform().position().y, s.Add().position().y, 1e-4f) << "no lift";
  }
  EXPECT_EQ(left, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(right, (std::vector<int>{3, 4, 3, 4}));
  // One lot asking for specials gives both sides special pieces; one edge-free side, none at all.
  r.lotRSpecEdge = true;
  r.edgeLSet = r.edgeRSet = false;
  size_t before = s.Front().size();
  r.PlaceEdge();
  ASSERT_EQ(s.Front().size(), before + 2);
  EXPECT_EQ(s.KindOf(s.Pool().specEdges, s.Front()[before].Get()), 1);
  EXPECT_EQ(s.KindOf(s.Pool().specEdges, s.Front()[before + 1].Get()), 4);
  r.noEdgeLeft = true;
  before = s.Front().size();
  r.PlaceEdge();
  EXPECT_EQ(s.Front().size(), before);
  // Cleared first, so that the mark left by the check before cannot be what keeps the edges away
  // in the town.
  r.noEdgeLeft = false;
  r.roadVisType = 0;
  r.PlaceEdge();
  EXPECT_EQ(s.Front().size(), before) << "no edges in a town once the run is on";
}

// Every lot class the pools of Mars, Japan and Vietnam are built with gets pooled copies, the last
// ones too (Mars's domes are class 9; the slope roads' country lots 9 to 11).
template <class Generator>
void EveryClassHandsOutLots(const char* location) {
  SCOPED_TRACE(location);
  Stood<Generator> s(location);
  ObstacleManager& pool = s.Pool();
  // Asserted before the loop, which asks for classes 0 to 11 by number on both sides. With fewer
  // classes it would ask for ones that do not exist.
  ASSERT_EQ(pool.obstacleLObjects.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    EXPECT_NE(pool.GetNewBorderL(k).obj.Get(), nullptr) << "left class " << k;
    EXPECT_NE(pool.GetNewBorderR(k).obj.Get(), nullptr) << "right class " << k;
  }
}

// Each call builds its own location and takes it down on return, so the pool instance it reads
// belongs to the location being checked.
TEST(LocationRoadsRows, EveryLotClassOfAPoolHandsOutLots) {
  EveryClassHandsOutLots<MarsRoad>("mars");
  EveryClassHandsOutLots<JapanRoad>("japan");
  EveryClassHandsOutLots<VietnamRoad>("vietnam");
}

}  // namespace
