// The roadside rows of the town roads on their locations' real pools: fence rows (fresh, joined,
// too near, the pre-start reach, the mirrored left row, a side whose ray hits), edge lines (the
// angle-limited join, the edge breaks, the dirt lamps' side, the edge rays of Ukraine), and the
// decorations (the cursors, the gates, the doughnut shop's side, the centre line).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/RoadIndicators.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// Lays the road out first, because the car is put on a plane marker read from it, then runs one
// step. From there a test sets the row fields by hand and calls a single Place or Spawn method,
// and what that call laid is the growth of the current plane's list.
template <class Generator>
struct Stood : TownRoad<Generator> {
  explicit Stood(const char* location) : TownRoad<Generator>(location) {
    this->road().ResetRoad();
    this->scene->PutCar(this->road().PlaneMarker(this->road().closestPlane)->position());
    this->headless.Step();
  }
  const engine::Transform& Add() { return this->road().addHelper->transform(); }
  // The point beside the add point at `dis` widths on side s, as the rows aim for it.
  Vec3 Target(float s, float dis) {
    // s is 1 for the right and -1 for the left, and the aim is lifted by 0.1. Placed pieces are
    // compared with this point to within 1e-3, so the formula has to stay in step with the one the
    // rows use.
    return Add().position() + s * dis * this->road().newRoadWidth * Add().right() + Vec3(0, 0.1f, 0);
  }
  size_t Listed() { return this->road().ObstaclesOf(this->road().planeNumber)->size(); }
  // Pieces are appended, and where both sides lay one the left goes first, so the last entry is
  // the right-hand piece. Call it after something has been laid: back() on an empty list is
  // undefined.
  GameObject* LastListed() { return this->road().ObstaclesOf(this->road().planeNumber)->back().Get(); }
  // A box on `layer` beside the road on side s, where the side rays look.
  void Block(float s, int layer) {
    GameObject* box = GameObject::Create("Blocker");
    box->SetLayer(layer);
    // Centred 15 out and 4 wide, the box spans 13 to 17 sideways. The step that follows brings its
    // collider into the physics world, without which the side's ray would miss it. That step runs
    // the scene too, so tests set the blocked row's fields after this call.
    box->transform().SetPosition(Add().position() + s * 15.0f * Add().right());
    box->AddComponent<engine::BoxCollider>()->SetSize(Vec3(4, 4, 4));
    this->headless.Step();
  }
};

float YawDifference(const GameObject& o, float yaw) {
  // Wraps the difference into -180 to 180 before taking its size: yaws of 350 and 10 give 340 +
  // 540 = 880, which leaves 160 and then -20, so 20 degrees and not 340. The 540 keeps fmod's
  // argument positive for differences above -540.
  float d = std::fmod(o.transform().eulerAngles().y - yaw + 540.0f, 360.0f) - 180.0f;
  return std::fabs(d);
}

// The size class of the edge pool (or special pool) a piece came from, or -1.
int EdgeClassOf(const std::map<int, std::vector<Edge>>& pools, const GameObject* o) {
  // Compared by pointer, so a special edge looked up in the normal pools gives -1 and cannot pass
  // for a normal piece of the same class number.
  for (const auto& [k, list] : pools)
    for (const Edge& e : list)
      if (e.obj.Get() == o) return k;
  return -1;
}

// None leaves the row's end where it was, Joined puts the piece at the row's old end, and Fresh
// puts it at the target point beside the add point.
enum class Laid { None, Joined, Fresh };

TEST(TownRoadsRows, AFencePieceJoinsItsRowStartsAfreshOrWaitsByTheGap) {
  struct Case {
    const char* what;
    float gap;  // in piece lengths behind the target point
    bool open, preStart;
    Laid laid;
  };
  // The gaps lie just either side of the limits, so rounding cannot decide a case. A piece needs
  // more than 1.4 lengths to join and starts afresh beyond 2.8; before the start one length is
  // enough, which is why 1.05 joins there while 1.399 is too near in the normal row.
  const Case cases[] = {
      {"closed row", 1.0f, false, false, Laid::Fresh},
      {"at the reach", 1.399f, true, false, Laid::None},
      {"just past the reach", 1.45f, true, false, Laid::Joined},
      {"at the join factor", 2.799f, true, false, Laid::Joined},
      {"just past the join factor", 2.85f, true, false, Laid::Fresh},
      {"before the start, past one length", 1.05f, true, true, Laid::Joined},
      {"before the start, within one length", 0.95f, true, true, Laid::None},
  };
  for (const Case& c : cases) {
    // A new road for each case, so that no piece laid and no row end moved by the case before can
    // change the count or the gap.
    Stood<PolandRoad> s("poland");
    PolandRoad& r = s.road();
    r.roadVisType = 1;
    const Fence& model = ObstacleManager::Instance->fenceObjects[c.preStart ? 2 : 1].fenceArray[0];
    const Vec3 target = s.Target(1, model.dis);
    r.fenceRSet = c.open;
    // The end is set back straight along the road's heading, so its distance from the target is
    // exactly the gap: with 1.45 and a piece of length 2 it lies 2.9 behind.
    r.fenceRLast = target - c.gap * model.length * s.Add().forward();
    const Vec3 oldEnd = r.fenceRLast;
    r.fenceLSet = false;
    const size_t before = s.Listed();
    if (c.preStart) r.PlaceFenceStart();
    else r.PlaceFence();
    // The left row was closed: it always starts afresh, mirrored.
    ASSERT_EQ(s.Listed(), before + (c.laid == Laid::None ? 1 : 2)) << c.what;
    if (c.laid == Laid::None) {
      EXPECT_EQ(r.fenceRLast, oldEnd) << c.what << ": the row stays as it was";
      continue;
    }
    GameObject* piece = s.LastListed();
    EXPECT_TRUE(piece->activeSelf()) << c.what;
    EXPECT_EQ(piece->transform().localScale(), Vec3(1, 1, 1)) << c.what << ": right pieces are not mirrored";
    if (c.laid == Laid::Fresh) {
      EXPECT_LT(engine::Distance(piece->transform().position(), target), 1e-3f) << c.what;
      // A fresh piece may be turned a little off the road's heading, by up to 5 degrees to either
      // side; the extra 1e-3 is for rounding.
      EXPECT_LE(YawDifference(*piece, s.Add().eulerAngles().y), 5.0f + 1e-3f) << c.what;
    } else {
      EXPECT_LT(engine::Distance(piece->transform().position(), oldEnd), 1e-3f) << c.what;
    }
    EXPECT_LT(engine::Distance(r.fenceRLast, piece->transform().TransformPoint(model.endPoint)), 1e-3f)
        << c.what << ": the row goes on from the piece's own end";
    EXPECT_TRUE(r.fenceRSet);
  }
}

TEST(TownRoadsRows, LeftFencesAreMirroredAndASideWhoseRayHitsKeepsItsRow) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.roadVisType = 0;
  r.fenceLSet = r.fenceRSet = false;
  s.Block(1, LocationRoad::kFenceLayer);
  // The row end is a made-up point compared exactly afterwards, so even a recomputed end close to
  // the old one would show. The row is marked open to tell a side that is skipped from one that is
  // closed.
  r.fenceRSet = true;
  r.fenceRLast = Vec3(1, 2, 3);
  const size_t before = s.Listed();
  r.PlaceFence();
  ASSERT_EQ(s.Listed(), before + 1) << "only the left side gets a piece";
  GameObject* left = s.LastListed();
  EXPECT_EQ(left->transform().localScale(), Vec3(-1, 1, 1));
  const Fence& model = ObstacleManager::Instance->fenceObjects[0].fenceArray[0];
  // The end point is taken through the piece's own transform, so the scale of -1 in x mirrors it
  // as well. Working it out from position and heading alone would put the next left piece on the
  // wrong side of the line.
  EXPECT_LT(engine::Distance(r.fenceLLast, left->transform().TransformPoint(model.endPoint)), 1e-3f);
  EXPECT_TRUE(r.fenceRSet) << "a blocked side's row is neither moved nor closed";
  EXPECT_EQ(r.fenceRLast, Vec3(1, 2, 3));
}

TEST(TownRoadsRows, PolandsEdgeJoinsSkipsTooNearOrTurnedAwayAndCountsEveryAttempt) {
  struct Case {
    const char* what;
    float gap;  // in piece lengths; negative: the line's end lies ahead
    bool open;
    Laid laid;
  };
  const Case cases[] = {
      {"closed line", 1, false, Laid::Fresh},
      {"within one length", 0.9f, true, Laid::None},
      {"two lengths behind", 2.0f, true, Laid::Joined},
      {"beyond the join factor", 2.6f, true, Laid::Fresh},
      {"ahead of the target", -1.8f, true, Laid::None},
  };
  for (const Case& c : cases) {
    Stood<PolandRoad> s("poland");
    PolandRoad& r = s.road();
    r.roadVisType = 0;
    r.placingTownSign = false;
    // With the left's fence wish and both special-edge wishes off, the right's normal edge is the
    // one piece PlaceEdge can lay, so the list grows by one or not at all.
    r.lotLHasFence = r.lotLSpecEdge = r.lotRSpecEdge = false;
    r.lotRHasFence = true;
    r.noEdgeRight = false;
    r.currentEdgeBreakR = 5;
    r.nextEdgeBreakR = 9;
    const Edge& model = ObstacleManager::Instance->edgeObjects[3].edgeArray[0];
    const Vec3 target = s.Target(1, model.dis);
    r.edgeRSet = c.open;
    // A negative gap puts the end ahead: -1.8 gives a point 1.8 lengths past the target. That
    // distance alone would allow a join, as the case at 2.0 shows, but the piece would have to
    // point back down the road, so it is turned away by its angle.
    r.edgeRLast = target - c.gap * model.length * s.Add().forward();
    // Kept as a copy because a piece that stands overwrites edgeRLast with its own end, while a
    // joined piece is checked against the end it started from.
    const Vec3 oldEnd = r.edgeRLast;
    const size_t before = s.Listed();
    r.PlaceEdge();
    EXPECT_EQ(r.currentEdgeBreakR, 4) << c.what << ": an attempt counts whether or not a piece stands";
    EXPECT_EQ(r.nextEdgeBreakR, 8) << c.what;
    ASSERT_EQ(s.Listed(), before + (c.laid == Laid::None ? 0 : 1)) << c.what;
    if (c.laid == Laid::None) {
      EXPECT_EQ(r.edgeRLast, oldEnd) << c.what;
      continue;
    }
    GameObject* piece = s.LastListed();
    EXPECT_EQ(EdgeClassOf(ObstacleManager::Instance->edges, piece), 3) << c.what << ": the town's right edge";
    const Vec3 at = c.laid == Laid::Fresh ? target : oldEnd;
    EXPECT_LT(engine::Distance(piece->transform().position(), at), 1e-3f) << c.what;
    EXPECT_LT(engine::Distance(r.edgeRLast, piece->transform().TransformPoint(model.endPoint)), 1e-3f) << c.what;
  }
}

TEST(TownRoadsRows, PolandsEdgesWaitForTheTownSignAndKeepOffAnEdgeFreeSide) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.roadVisType = 1;
  r.lotLHasFence = r.lotRHasFence = r.lotLSpecEdge = r.lotRSpecEdge = true;
  r.noEdgeLeft = r.noEdgeRight = false;
  r.edgeLSet = r.edgeRSet = r.edgeSLSet = r.edgeSRSet = false;
  r.currentEdgeBreakL = r.nextEdgeBreakL = 7;
  r.placingTownSign = true;
  const size_t before = s.Listed();
  r.PlaceEdge();
  EXPECT_EQ(s.Listed(), before);
  EXPECT_EQ(r.currentEdgeBreakL, 7) << "a pending town sign changes nothing";
  // The first call laid nothing and counted nothing, so the second starts from the same state and
  // the earlier list size still serves as its base.
  r.placingTownSign = false;
  r.noEdgeLeft = true;
  r.PlaceEdge();
  EXPECT_EQ(r.currentEdgeBreakL, 7) << "an edge-free side makes no attempt";
  EXPECT_EQ(s.Listed(), before + 3) << "the right's two pieces and the left's special one";
  EXPECT_TRUE(r.edgeSLSet) << "the special line runs on an edge-free side";
  EXPECT_FALSE(r.edgeLSet);
}

TEST(TownRoadsRows, PolandsCountryEdgeBreakLaysTheDirtEdgeForItsFirstAttempts) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.roadVisType = 1;
  r.placingTownSign = false;
  // The left's fence wish is the one wish left on, so each attempt adds just a left normal edge
  // and the last listed piece is the one to classify.
  r.lotLHasFence = true;
  r.lotRHasFence = r.lotLSpecEdge = r.lotRSpecEdge = false;
  r.noEdgeLeft = false;
  r.currentEdgeBreakL = 8;
  r.nextEdgeBreakL = 16;
  for (int attempt = 1; attempt <= 16; ++attempt) {
    r.edgeLSet = false;  // every piece fresh, so each attempt lays one
    r.PlaceEdge();
    const int k = EdgeClassOf(ObstacleManager::Instance->edges, s.LastListed());
    // The short counter starts at 8 and drops by one an attempt, so it reads 8 before the first
    // and 0 before the ninth: nine pieces of class 2. From the tenth on the class is 1, until the
    // long counter has gone from 16 to 0.
    EXPECT_EQ(k, attempt <= 9 ? 2 : 1) << "attempt " << attempt;
  }
  EXPECT_EQ(r.nextEdgeBreakL, 0);
  r.StopsStep();  // the plane's countdowns re-arm a side that has run out
  EXPECT_GE(r.nextEdgeBreakL, 15) << "re-armed (one attempt of the step itself may count)";
  EXPECT_GE(r.currentEdgeBreakL, 7);
}

TEST(TownRoadsRows, PolandsDirtSpecialEdgesRunOnTheLampsSideOnly) {
  for (bool lampsRight : {true, false}) {
    Stood<PolandRoad> s("poland");
    PolandRoad& r = s.road();
    r.roadVisType = 2;
    r.placingTownSign = false;
    r.countryLampsR = lampsRight;
    // Without fence wishes no normal edge is laid, so the last listed piece is a special one. Both
    // special lines begin open, which makes the closing of the side without lamps visible.
    r.lotLHasFence = r.lotRHasFence = false;
    r.lotLSpecEdge = r.lotRSpecEdge = true;
    r.edgeSLSet = r.edgeSRSet = true;
    r.edgeSLLast = r.edgeSRLast = Vec3(0, -100, 0);  // far behind: a continuing piece restarts
    r.PlaceEdge();
    const int k = EdgeClassOf(ObstacleManager::Instance->specEdges, s.LastListed());
    EXPECT_EQ(k, lampsRight ? 2 : 5) << "lamps " << lampsRight;
    EXPECT_EQ(r.edgeSLSet, lampsRight) << "the other side's special line is closed";
    EXPECT_EQ(r.edgeSRSet, !lampsRight);
  }
}

// Shared by the two roads whose edges obey a sideways ray. An edge-free side behaves the other way
// round from Poland's: here it keeps its normal piece and loses the special one, whereas Poland
// keeps the special line and drops the normal edge. A side whose ray hits lays neither, and its
// line stays open at the same end.
template <class Generator>
void UkraineEdges(const char* location) {
  Stood<Generator> s(location);
  Generator& r = s.road();
  r.roadVisType = 1;
  r.edgeLSet = r.edgeRSet = r.edgeSLSet = r.edgeSRSet = false;
  r.noEdgeLeft = true;
  r.noEdgeRight = false;
  s.Block(1, LocationRoad::kEdgeLayer);
  r.edgeRSet = true;
  r.edgeRLast = Vec3(4, 5, 6);
  const size_t before = s.Listed();
  r.PlaceEdge();
  ASSERT_EQ(s.Listed(), before + 1) << location << ": the left's normal piece only";
  EXPECT_EQ(EdgeClassOf(ObstacleManager::Instance->edges, s.LastListed()), 1) << location;
  EXPECT_FALSE(r.edgeSLSet) << location << ": an edge-free side gets no special piece";
  EXPECT_TRUE(r.edgeRSet) << location << ": a blocked side keeps its lines";
  EXPECT_EQ(r.edgeRLast, Vec3(4, 5, 6)) << location;
}

TEST(TownRoadsRows, UkraineAndMexicoEdgesFollowTheirEdgeRays) {
  UkraineEdges<UkraineRoad>("ukraine");
  UkraineEdges<MexicoRoad>("mexico");
}

TEST(TownRoadsRows, DecorationCursorsKeepApartAndWrap) {
  struct Case {
    int left, right, wantLeft, wantRight;
  };
  // A cursor that has reached 15 or fallen below 0 goes back to 0. When both are equal the right
  // one moves on by 7, and the result wraps too: 3 and 3 become 3 and 10, while 8 and 8 would give
  // 15 and so become 8 and 0.
  const Case cases[] = {{3, 3, 3, 10}, {8, 8, 8, 0}, {15, 4, 0, 4}, {2, 15, 2, 0}, {0, 0, 0, 7}, {-3, 5, 0, 5}};
  for (const Case& c : cases) {
    int l = c.left, r = c.right;
    LocationRoad::DecoCursorCheck(l, r, LocationRoad::kDecorCycleLength);
    EXPECT_EQ(l, c.wantLeft) << c.left << "/" << c.right;
    EXPECT_EQ(r, c.wantRight) << c.left << "/" << c.right;
  }
}

TEST(TownRoadsRows, PolandsTownDecorationsKeepOffTheSideOfADoughnutShopDueSoon) {
  struct Case {
    int nextDShop;
    bool shopRight, wantLeft, wantRight;
  };
  // A shop 5 planes off already clears its own side, and the other side still places; at 8 planes
  // off both sides place.
  const Case cases[] = {{5, true, true, false}, {5, false, false, true}, {8, true, true, true}};
  for (const Case& c : cases) {
    Stood<PolandRoad> s("poland");
    PolandRoad& r = s.road();
    r.roadVisType = 0;
    r.placingBigL = r.placingBigR = 0;
    r.noEdgeLeft = r.noEdgeRight = false;
    r.lotLHasFence = r.lotRHasFence = true;
    // At -1 a side is due on this call. A wait of 0 would still let the plane pass without a
    // decoration.
    r.nextDecoL = r.nextDecoR = -1;
    r.nextDShop = c.nextDShop;
    r.nextDShopRight = c.shopRight;
    r.decorIndexL = 0;
    r.decorIndexR = 1;
    const size_t before = s.Listed();
    r.PlaceDecos();
    EXPECT_EQ(s.Listed(), before + (c.wantLeft ? 1 : 0) + (c.wantRight ? 1 : 0)) << c.nextDShop << c.shopRight;
    // A side that placed draws its next wait (3 to 5 planes in town) and ends one below it.
    EXPECT_EQ(r.nextDecoL >= 2, c.wantLeft);
    EXPECT_EQ(r.nextDecoR >= 2, c.wantRight);
    EXPECT_EQ(r.decorIndexL, c.wantLeft ? 1 : 0);
    if (c.wantRight) {
      // Right decorations stand outward of the right edge, at the town's one road width.
      const Vec3 at = s.LastListed()->transform().position();
      // The dot product with the road's right vector is the sideways distance from the centre
      // line, whatever the road's heading; the factor 0.99 leaves room for rounding.
      EXPECT_GT(glm::dot(at - s.Add().position(), s.Add().right()), 0.99f * r.newRoadWidth);
    }
  }
}

TEST(TownRoadsRows, ABlockedDecorationSideStillCountsDown) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  r.roadVisType = 1;
  // The two sides are blocked for different reasons, the left by a big stop and the right by being
  // edge-free. Both waits still go from -1 to -2, so a blocked side does not hold its count.
  r.placingBigL = 3;
  r.noEdgeRight = true;
  r.lotLHasFence = r.lotRHasFence = true;
  r.nextDecoL = r.nextDecoR = -1;
  const size_t before = s.Listed();
  r.PlaceDecos();
  EXPECT_EQ(s.Listed(), before);
  EXPECT_EQ(r.nextDecoL, -2);
  EXPECT_EQ(r.nextDecoR, -2);
}

TEST(TownRoadsRows, UkrainePutsACentreDecorationOnEveryTownAndDirtPlaneEvenWhenBothSidesAreBlocked) {
  for (int type : {0, 1, 2}) {
    Stood<UkraineRoad> s("ukraine");
    UkraineRoad& r = s.road();
    r.roadVisType = type;
    // Holding both sides with big stops leaves the centre decoration as the one piece that can be
    // listed, so its presence or absence shows in the count.
    r.placingBigL = r.placingBigR = 4;
    const size_t before = s.Listed();
    r.PlaceDecos();
    ASSERT_EQ(s.Listed(), before + (type == 1 ? 0 : 1)) << "section " << type;
    if (type == 1) continue;
    const GameObject* centre = s.LastListed();
    bool fromCityDecors = false;
    for (const auto& o : CityDecors::Instance->cityDecorList) fromCityDecors |= o.Get() == centre;
    EXPECT_TRUE(fromCityDecors);
    EXPECT_LT(engine::Distance(centre->transform().position(), s.Add().position()), 1e-3f);
  }
}

TEST(TownRoadsRows, TheCentreLineDecorationsLeaveTheRoadFree) {
  for (const char* location : {"ukraine", "mexico"}) {
    TownRoad<UkraineRoad> t(location);
    // An empty list would let the loop below pass without looking at a single object.
    ASSERT_FALSE(CityDecors::Instance->cityDecorList.empty()) << location;
    // Only triggers (a speed camera's detector), which the car's ground probe does not see.
    std::function<void(const engine::Transform&)> solidFree = [&](const engine::Transform& t) {
      const auto* c = t.gameObject()->GetComponent<engine::Collider>();
      EXPECT_TRUE(!c || c->isTrigger()) << location << " " << t.gameObject()->name();
      // Goes down through the children as well, since a collider may sit on a nested object rather
      // than on the decoration's root.
      for (int i = 0; i < t.childCount(); ++i) solidFree(*t.GetChild(i));
    };
    for (const auto& o : CityDecors::Instance->cityDecorList) solidFree(o->transform());
  }
}

TEST(TownRoadsRows, UkrainesPreStartTownBringsTheNextDecorationsForward) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  r.roadVisType = 0;
  r.placingBigL = r.placingBigR = 0;
  r.noEdgeLeft = r.noEdgeRight = false;
  r.lotLHasFence = r.lotRHasFence = true;
  // Waits of 5 and 0 both stand at 0 after the first call and at -1 after the second, so the third
  // places both sides. With one centre piece a call the list grows by 1, then 1, then 3, which
  // makes 5.
  r.nextDecoL = 5;
  r.nextDecoR = 0;
  const size_t before = s.Listed();
  r.PlaceDecosStart();
  EXPECT_EQ(s.Listed(), before + 1) << "the centre decoration only";
  EXPECT_EQ(r.nextDecoL, 0);
  EXPECT_EQ(r.nextDecoR, 0);
  r.PlaceDecosStart();
  EXPECT_EQ(s.Listed(), before + 2) << "both at -1 now: the next plane places";
  r.PlaceDecosStart();
  EXPECT_EQ(s.Listed(), before + 5) << "the centre and both sides";
}

TEST(TownRoadsRows, APoolShortOfTheLocationsClassesIsRefusedAtLoadAndTheRowsStayBare) {
  // The plain fixture is used because Stood resets the road in its constructor, which would lay
  // rows before the test could empty a class.
  TownRoad<PolandRoad> t("poland");
  PolandRoad& r = t.road();
  ObstacleManager* pool = ObstacleManager::Instance;
  pool->fenceObjects[2].fenceArray.clear();
  EXPECT_EQ(r.MissingRowClasses(*pool), "fence class 2");
  // Taken before the first RowPool call, since that call gives the warning; the second returns
  // null again but stays silent.
  const int said = engine::Log::WarningCount();
  EXPECT_EQ(r.RowPool(), nullptr);
  EXPECT_NE(engine::Log::LastLine().find("lacks fence class 2"), std::string::npos) << engine::Log::LastLine();
  EXPECT_EQ(r.RowPool(), nullptr);
  EXPECT_EQ(engine::Log::WarningCount() - said, 1) << "said once";
  // The reset would normally lay the rows before the start. With the pool refused it has to get
  // through without them and leave the pooled pieces inactive.
  r.ResetRoad();
  for (auto& [k, list] : pool->fences)
    for (const Fence& f : list) EXPECT_FALSE(f.obj->activeSelf()) << "nothing laid from a refused pool";
  for (auto& [k, list] : pool->bordersL)
    for (const Obstacle& o : list) EXPECT_FALSE(o.obj->activeSelf());
}

TEST(TownRoadsRows, UkraineDoesNotNeedFences) {
  TownRoad<UkraineRoad> t("ukraine");
  ObstacleManager* pool = ObstacleManager::Instance;
  for (MDFence& set : pool->fenceObjects) set.fenceArray.clear();
  EXPECT_EQ(t.road().MissingRowClasses(*pool), "");
  pool->decorationObjects[5].objectArray.clear();
  pool->obstacleRObjects[8].obstacleArray.clear();
  // The names come in the check's own order and not in the order of clearing: the lot class was
  // emptied last but is named first.
  EXPECT_EQ(t.road().MissingRowClasses(*pool), "right lot class 8, decoration class 5");
}

// A stop of `spawn` on side s with the side's row end `gap` behind its place (ahead when negative).
struct StopCase {
  const char* what;
  bool right, open;
  // In world units along the road, unlike the fence and edge cases, which count in piece lengths.
  float gap;
  // atEnd means the stop stands at the row's old end instead of at its place beside the add point.
  // facesPlace means it is turned along the line from that end to its place; otherwise it keeps
  // the road's heading.
  bool atEnd, facesPlace;
};

// Sets one side's row end, spawns a stop and checks where it stands, which way it faces and where
// the row goes on. width is the stop's distance from the add point in road widths, and frontage is
// the stretch of the row it takes up, measured along its own forward axis.
template <class Generator, class Spawn>
void StopsInTheRow(const char* location, float width, float frontage, const StopCase& c, Spawn spawn,
                   GameObject* (*stopOf)(Generator&, bool)) {
  Stood<Generator> s(location);
  Generator& r = s.road();
  const float side = c.right ? 1.0f : -1.0f;
  const Vec3 place = s.Add().position() + side * width * r.newRoadWidth * s.Add().right();
  (c.right ? r.borderRSet : r.borderLSet) = c.open;
  // A reference to the road's own field, so after the spawn it reads the new row end. The old end
  // therefore has to be copied first.
  Vec3& end = c.right ? r.borderRLast : r.borderLLast;
  end = place - c.gap * s.Add().forward();
  const Vec3 oldEnd = end;
  spawn(r, c.right);
  GameObject* stop = stopOf(r, c.right);
  ASSERT_TRUE(stop->activeSelf()) << c.what;
  EXPECT_EQ(s.LastListed(), stop) << c.what << ": on the front plane's list";
  EXPECT_LT(engine::Distance(stop->transform().position(), c.atEnd ? oldEnd : place), 1e-3f) << c.what;
  // A dot product above 0.999 allows about 2.5 degrees. For a row end 6 ahead, the line from the
  // end to the place runs backwards, so the stop must face against the road's heading.
  if (c.facesPlace)
    EXPECT_GT(glm::dot(stop->transform().forward(), glm::normalize(place - oldEnd)), 0.999f) << c.what;
  else
    EXPECT_LE(YawDifference(*stop, s.Add().eulerAngles().y), 1e-2f) << c.what << ": the road's heading";
  EXPECT_TRUE(c.right ? r.borderRSet : r.borderLSet) << c.what << ": the row goes on behind the stop";
  // Measured along the stop's own heading. A shop with frontage 4.2 standing 6 ahead and turned
  // back ends its row 1.8 ahead of its place; one that keeps the road's heading ends it 10.2
  // ahead.
  EXPECT_LT(engine::Distance(end, stop->transform().TransformPoint(Vec3(0, 0, frontage))), 1e-3f) << c.what;
  EXPECT_FALSE(c.right ? r.waitingBigRight : r.waitingBigLeft) << c.what;
}

TEST(TownRoadsRows, BigStopsStandInTheirSidesLotRow) {
  auto doughnut = [](PolandRoad& r, bool right) { r.SpawnDoughnut(right); };
  // The plus turns the lambda, which captures nothing, into the plain function pointer that
  // StopsInTheRow takes.
  auto doughnutOf = +[](PolandRoad& r, bool right) { return (right ? r.doughnutR : r.doughnutL).Get(); };
  // An open row takes the shop at its end even from 30 behind, so there is no upper limit as there
  // is for lots. At 3.5 the shop still keeps the road's heading. With the end ahead, the right
  // side turns to face its place and the left does not.
  const StopCase shop[] = {
      {"closed row", true, false, 10, false, false},
      {"row end at the facing threshold", true, true, 3.5f, true, false},
      {"row end far behind", true, true, 30, true, true},
      {"right, row end ahead: turned backwards to face its place", true, true, -6, true, true},
      {"left, row end ahead: keeps the road's heading", false, true, -6, true, false},
      {"left, row end behind", false, true, 6, true, true},
  };
  for (const StopCase& c : shop) StopsInTheRow<PolandRoad>("poland", 1, 4.2f, c, doughnut, doughnutOf);
  auto motel = [](PolandRoad& r, bool right) { r.SpawnMotel(right); };
  auto motelOf = +[](PolandRoad& r, bool right) { return (right ? r.motelR : r.motelL).Get(); };
  StopsInTheRow<PolandRoad>("poland", 1.05f, 12, {"motel", false, true, 20, true, true}, motel, motelOf);
  auto police = [](UkraineRoad& r, bool right) { r.SpawnPolice(right); };
  auto policeOf = +[](UkraineRoad& r, bool right) { return (right ? r.policePatrolR : r.policePatrolL).Get(); };
  StopsInTheRow<UkraineRoad>("ukraine", 1.4f, 14.3f, {"police post", true, true, 15, true, false}, police, policeOf);
  auto ukShop = [](UkraineRoad& r, bool right) { r.SpawnDoughnut(right); };
  auto ukShopOf = +[](UkraineRoad& r, bool right) { return (right ? r.doughnutR : r.doughnutL).Get(); };
  StopsInTheRow<UkraineRoad>("ukraine", 1.2f, 15.3f, {"no angle test", false, true, -20, true, true}, ukShop, ukShopOf);
}

TEST(TownRoadsRows, AStopsFieldsHoldItsSideAsItsKindWants) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  // The flags start at the opposite of what the shop should leave behind, so the checks below fail
  // if the spawn does not write them.
  r.noEdgeRight = true;
  r.lotRHasFence = false;
  r.placingBigR = 0;
  r.edgeRSet = true;
  r.SpawnDoughnut(true);
  EXPECT_FALSE(r.noEdgeRight) << "the edge runs on along a doughnut shop";
  EXPECT_TRUE(r.lotRHasFence);
  EXPECT_TRUE(r.edgeRSet);
  EXPECT_EQ(r.placingBigR, 0) << "the next lot may follow on this plane";
  EXPECT_EQ(r.nextDecoR, 5);
  // The arrow at the marker 11 planes back, half a unit towards the shop.
  GameObject* arrow = r.riObj->GetDonutIndicator();
  ASSERT_TRUE(arrow->activeSelf());
  const engine::Transform* m = r.PlaneMarker(r.planeNumber - 11);
  // The arrow stands at the marker 11 planes back but is shifted along the right vector of the
  // marker after it; on a bend the two directions differ.
  const engine::Transform* n = r.PlaneMarker(r.planeNumber - 10);
  EXPECT_LT(engine::Distance(arrow->transform().position(), m->position() + 0.5f * n->right()), 1e-3f);
  r.SpawnPolice(false);
  EXPECT_TRUE(r.noEdgeLeft);
  EXPECT_FALSE(r.edgeLSet);
  EXPECT_TRUE(r.borderStraightLeft);
  // A police post holds its side for 7, closes the edge line and marks the side edge-free, whereas
  // the shop on the right left its hold at 0 and its edge line open.
  EXPECT_EQ(r.placingBigL, 7);
}

}  // namespace

namespace {

// Each kind of stop the town roads put down, on the right-hand side of the road.
template <class Generator>
void SpawnRight(Generator& r, int kind) {
  // Kind 5 is reached through the default, so a new kind needs its own case here and a higher
  // bound in the loop of the test below.
  switch (kind) {
    case 0: r.SpawnFuel(true); break;
    case 1: r.SpawnService(true); break;
    case 2: r.SpawnJunkyard(true); break;
    case 3: r.SpawnDoughnut(true); break;
    case 4: r.SpawnMotel(true); break;
    default: r.SpawnPolice(true); break;
  }
}

}  // namespace

TEST(TownRoadsRows, AStopsFootprintsBreakTheFenceRowAndTheEdgeLinesBesideIt) {
  for (int kind = 0; kind < 6; ++kind) {
    SCOPED_TRACE(kind);
    {
      // Poland's fences: once the stop stands in the physics world, its side's ray finds it.
      Stood<PolandRoad> s("poland");
      PolandRoad& r = s.road();
      r.roadVisType = 1;
      r.borderRSet = false;  // a row stop stands beside the add point, not at a row end ahead
      SpawnRight(r, kind);
      s.headless.Step();
      r.fenceLSet = r.fenceRSet = false;
      // Counted after the spawn, because the stop itself is on the plane's list. The closed left
      // row starts afresh without a gap test, so it adds exactly one piece.
      const size_t before = s.Listed();
      r.PlaceFence();
      ASSERT_EQ(s.Listed(), before + 1) << "only the free left side gets a fence piece";
      EXPECT_EQ(s.LastListed()->transform().localScale(), Vec3(-1, 1, 1));
      EXPECT_FALSE(r.fenceRSet);
    }
    if (kind != 4) {  // Ukraine stands no motel (its turn only holds the sides)
      // Ukraine's edges, which only their rays gate.
      Stood<UkraineRoad> s("ukraine");
      UkraineRoad& r = s.road();
      r.roadVisType = 1;
      r.borderRSet = false;
      SpawnRight(r, kind);
      s.headless.Step();
      r.edgeLSet = r.edgeRSet = r.edgeSLSet = r.edgeSRSet = false;
      // Some stops mark their side edge-free, which by itself would hold back the special piece.
      // Clearing the flags leaves the ray as the reason the right side stays bare.
      r.noEdgeLeft = r.noEdgeRight = false;
      const size_t before = s.Listed();
      r.PlaceEdge();
      EXPECT_EQ(s.Listed(), before + 2) << "the left side's normal and special pieces, none on the stop's side";
      EXPECT_FALSE(r.edgeRSet);
      EXPECT_FALSE(r.edgeSRSet);
    }
  }
}
