// The building lots of the town roads on their locations' real pools: the row rules of one lot
// (fresh, joined, too near, turned away, the gap factor of each location), a size class with no
// lots, the lean of fresh lots, the set pieces across both sides, and a drive that lines both sides
// of every section, never two lots on one place, no edge or fence beside a stop and no footprint
// over the road, with pools that stop growing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/ObstacleManager.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

template <class Generator>
struct Stood : TownRoad<Generator> {
  explicit Stood(const char* location) : TownRoad<Generator>(location) {
    this->road().ResetRoad();
    this->scene->PutCar(this->road().PlaneMarker(this->road().closestPlane)->position());
    this->headless.Step();
  }
  // Where the right-hand lot of size class k goes beside the add point.
  Vec3 Target(int k) {
    Generator& r = this->road();
    const Obstacle& lot = ObstacleManager::Instance->obstacleRObjects[static_cast<size_t>(k)].obstacleArray[0];
    const engine::Transform& add = r.addHelper->transform();
    return add.position() + (lot.distance + 0.9f) * r.newRoadWidth * add.right() + Vec3(0, 0.1f, 0);
  }
  float Length(int k) {
    return ObstacleManager::Instance->obstacleRObjects[static_cast<size_t>(k)].obstacleArray[0].length;
  }
};

enum class Outcome { NotPlaced, Joined, Fresh };

// One right-hand country lot (cursor 0: size class 3) with its row's end `gap` of its lengths
// behind its target point (ahead of it when `ahead`).
template <class Generator>
Outcome CountryLot(Stood<Generator>& s, float gap, bool rowOpen, bool ahead = false) {
  Generator& r = s.road();
  r.roadVisType = 1;
  r.brdrIndRight = 0;
  r.turnStep = 1;  // no lean
  const int k = Generator::kTables.lotCycles[1][0];
  const Vec3 target = s.Target(k);
  const Vec3 forward = r.addHelper->transform().forward();
  r.borderRSet = rowOpen;
  r.borderRLast = target + (ahead ? 1.0f : -1.0f) * gap * s.Length(k) * forward;
  const Vec3 rowEnd = r.borderRLast;
  r.lotRHasFence = false;
  float lean = 0;
  r.PlaceLot(true, lean, false);
  EXPECT_TRUE(r.lotRHasFence) << "the lot's fence wish is copied whether or not it stands";
  if (r.brdrIndRight == 0) return Outcome::NotPlaced;
  GameObject* placed = r.ObstaclesOf(r.planeNumber)->back().Get();
  EXPECT_TRUE(placed->activeSelf());
  EXPECT_EQ(r.borderRightOccupied, 2);
  if (engine::Distance(placed->transform().position(), rowEnd) < 1e-3f) return Outcome::Joined;
  EXPECT_LT(engine::Distance(placed->transform().position(), target), 1e-3f);
  return Outcome::Fresh;
}

TEST(TownRoadsLots, ALotJoinsItsRowStartsAfreshOrWaitsByTheGapToItsRowsEnd) {
  struct Case {
    const char* what;
    float gap;
    bool rowOpen, ahead;
    Outcome poland, ukraine;
  };
  const Case cases[] = {
      {"too near to join", 0.5f, true, false, Outcome::NotPlaced, Outcome::NotPlaced},
      {"joined", 1.5f, true, false, Outcome::Joined, Outcome::Joined},
      {"between the two gap factors", 2.65f, true, false, Outcome::Fresh, Outcome::Joined},
      {"far from its row", 3.0f, true, false, Outcome::Fresh, Outcome::Fresh},
      {"a closed row", 1.5f, false, false, Outcome::Fresh, Outcome::Fresh},
      {"joined it would face back down the road", 1.5f, true, true, Outcome::NotPlaced, Outcome::NotPlaced},
  };
  Stood<PolandRoad> poland("poland");
  for (const Case& c : cases) EXPECT_EQ(CountryLot(poland, c.gap, c.rowOpen, c.ahead), c.poland) << "Poland: " << c.what;
  Stood<UkraineRoad> ukraine("ukraine");
  for (const Case& c : cases)
    EXPECT_EQ(CountryLot(ukraine, c.gap, c.rowOpen, c.ahead), c.ukraine) << "Ukraine: " << c.what;
}

TEST(TownRoadsLots, AJoinedLotMovesItsRowsEndToItsOwnEnd) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  ASSERT_EQ(CountryLot(s, 1.5f, true), Outcome::Joined);
  GameObject* placed = r.ObstaclesOf(r.planeNumber)->back().Get();
  const int k = PolandRoad::kTables.lotCycles[1][0];
  EXPECT_TRUE(r.borderRSet);
  EXPECT_LT(engine::Distance(r.borderRLast, placed->transform().TransformPoint(Vec3(0, 0, s.Length(k)))), 1e-3f);
  r.brdrIndRight = 47;
  r.borderRSet = false;
  float lean = 0;
  r.PlaceLot(true, lean, false);
  EXPECT_EQ(r.brdrIndRight, 0) << "the cursor wraps after the cycle's last lot";
}

TEST(TownRoadsLots, ASizeClassWithNoLotsIsReportedOnceAndSkipped) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  // Poland's dirt cycle asks for a class 9 at cursor 19; the pool loses its lots of that class
  // after the scene has loaded.
  ASSERT_EQ(PolandRoad::kTables.lotCycles[2][19], 9);
  ObstacleManager::Instance->obstacleLObjects[9].obstacleArray.clear();
  ASSERT_FALSE(ObstacleManager::Instance->HasBorderClass(false, 9));
  r.roadVisType = 2;
  const int warnings = engine::Log::WarningCount();
  float lean = 0;
  r.brdrIndLeft = 19;
  r.PlaceLot(false, lean, false);
  EXPECT_EQ(r.brdrIndLeft, 20) << "the side goes on to the next lot instead of stalling";
  r.brdrIndLeft = 19;
  r.PlaceLot(false, lean, false);
  EXPECT_EQ(r.brdrIndLeft, 20);
  EXPECT_EQ(engine::Log::WarningCount() - warnings, 1) << "said once";
}

TEST(TownRoadsLots, FreshLotsLeanIntoATurnThatHasNotBegunOutOfTown) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  r.startRotation = Vec3(0, 10, 0);
  r.targetRotation = Vec3(0, 40, 0);
  r.turnSteps = 10;
  r.turnStep = 0;
  r.placingBigL = r.placingBigR = 0;
  r.roadVisType = 1;
  EXPECT_FLOAT_EQ(r.Lean(), -6) << "twice the turn's step, towards the new heading";
  r.roadVisType = 0;
  EXPECT_EQ(r.Lean(), 0) << "not in towns";
  r.roadVisType = 2;
  r.turnStep = 1;
  EXPECT_EQ(r.Lean(), 0) << "not once the turn runs";
  r.turnStep = 0;
  r.placingBigR = 3;
  EXPECT_EQ(r.Lean(), 0) << "not beside a big stop";
  r.placingBigR = 0;

  r.borderRSet = false;
  r.brdrIndRight = 0;
  float lean = r.Lean();
  r.PlaceLot(true, lean, false);
  GameObject* placed = r.ObstaclesOf(r.planeNumber)->back().Get();
  const float yaw = r.addHelper->transform().eulerAngles().y;
  EXPECT_NEAR(engine::DeltaAngle(yaw + 6, placed->transform().eulerAngles().y), 0, 1e-2);
}

TEST(TownRoadsLots, UkrainesFarmStandsWhereTheDirtBeginsWhateverIsBesideTheRoad) {
  Stood<UkraineRoad> s("ukraine");
  UkraineRoad& r = s.road();
  ASSERT_NE(r.hugeFarm.Get(), nullptr);
  r.placingTownSign = false;
  r.roadVisType = 2;
  r.prevRoadVisType = 1;
  r.placingBigL = 5;  // a big stop holds the left side
  const size_t listed = r.ObstaclesOf(r.planeNumber)->size();
  const int cursorL = r.brdrIndLeft, cursorR = r.brdrIndRight;
  r.PlaceBorder();
  EXPECT_TRUE(r.hugeFarm->activeSelf());
  EXPECT_EQ(r.ObstaclesOf(r.planeNumber)->size(), listed + 1) << "the farm alone on this plane";
  EXPECT_EQ(r.brdrIndLeft, cursorL);
  EXPECT_EQ(r.brdrIndRight, cursorR);
  const engine::Transform& farm = r.hugeFarm->transform();
  EXPECT_LT(engine::Distance(r.borderRLast, farm.TransformPoint(Vec3(3.9f, 0, 9))), 1e-3f);
  EXPECT_LT(engine::Distance(r.edgeSLLast, farm.TransformPoint(Vec3(-3.9f, 0, 9))), 1e-3f);
  EXPECT_TRUE(r.borderLSet && r.borderRSet && r.edgeSLSet && r.edgeSRSet);
  EXPECT_TRUE(r.noEdgeLeft && r.noEdgeRight && r.borderStraightLeft && r.borderStraightRight);
  EXPECT_FALSE(s.traffic.left);
  // Not on a dirt plane after a dirt plane.
  r.hugeFarm->SetActive(false);
  r.prevRoadVisType = 2;
  r.PlaceBorder();
  EXPECT_FALSE(r.hugeFarm->activeSelf());
}

TEST(TownRoadsLots, PolandsFarmComesOnFreeSidesOutOfTheCountryOnceItsClockHasRunOut) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  ASSERT_NE(r.hugeFarm.Get(), nullptr);
  r.placingTownSign = false;
  r.placingBigL = r.placingBigR = 0;
  r.borderLeftOccupied = r.borderRightOccupied = 0;
  // Clear the road's sides of the lots laid before the start.
  for (auto* lists : {&ObstacleManager::Instance->bordersL, &ObstacleManager::Instance->bordersR})
    for (auto& [k, list] : *lists)
      for (Obstacle& o : list)
        if (o.obj) o.obj->SetActive(false);
  s.headless.Step();
  const float now = static_cast<float>(engine::Time::time());
  struct Case {
    const char* what;
    int section;
    float clock;
    bool stands;
  };
  const Case cases[] = {
      {"in the country", 1, now - 1, false},
      {"before its clock", 0, now + 5, false},
      {"in a town", 0, now - 1, true},
      {"on dirt", 2, now - 1, true},
  };
  for (const Case& c : cases) {
    r.hugeFarm->SetActive(false);
    r.roadVisType = c.section;
    r.lastHugeFarm = c.clock;
    r.borderLeftOccupied = r.borderRightOccupied = 0;
    engine::Random::Script({0.9});  // the farm, not the train
    r.PlaceBorder();
    engine::Random::ClearScript();
    EXPECT_EQ(r.hugeFarm->activeSelf(), c.stands) << c.what;
    if (c.stands) {
      EXPECT_GE(r.lastHugeFarm, now + 20) << c.what;
      EXPECT_LE(r.lastHugeFarm, now + 30) << c.what;
      EXPECT_LT(engine::Distance(r.borderLLast, r.hugeFarm->transform().TransformPoint(Vec3(-4, 0, 14))), 1e-3f);
    }
  }
}

TEST(TownRoadsLots, PolandsTrainStandsOnTheOtherDrawAndTheTownsGapsAreFilledFirst) {
  Stood<PolandRoad> s("poland");
  PolandRoad& r = s.road();
  ASSERT_NE(r.trainObj.Get(), nullptr);
  ASSERT_NE(r.cityBreakfillersL.Get(), nullptr);
  ASSERT_NE(r.cityBreakfillersL.Get(), r.cityBreakfillersR.Get()) << "one pool a side";
  r.placingTownSign = false;
  r.placingBigL = r.placingBigR = 0;
  for (auto* lists : {&ObstacleManager::Instance->bordersL, &ObstacleManager::Instance->bordersR})
    for (auto& [k, list] : *lists)
      for (Obstacle& o : list)
        if (o.obj) o.obj->SetActive(false);
  s.headless.Step();
  r.roadVisType = 0;
  r.lastHugeFarm = static_cast<float>(engine::Time::time()) - 1;
  r.borderLeftOccupied = r.borderRightOccupied = 0;
  // Both rows open with their ends 7 short of the side's edge point: a gap a filler closes.
  const engine::Transform& add = r.addHelper->transform();
  r.borderLSet = r.borderRSet = true;
  r.borderLLast = r.addHelperLeft->transform().position() - 7.0f * add.forward();
  r.borderRLast = r.addHelperRight->transform().position() - 7.0f * add.forward();
  const size_t before = r.ObstaclesOf(r.planeNumber)->size();
  engine::Random::Script({0.1});  // the train, not the farm
  r.PlaceBorder();
  engine::Random::ClearScript();
  ASSERT_TRUE(r.trainObj->activeSelf());
  EXPECT_FALSE(r.hugeFarm->activeSelf());
  const auto& list = *r.ObstaclesOf(r.planeNumber);
  ASSERT_EQ(list.size(), before + 3) << "two town fillers, then the train";
  for (size_t i = before; i < before + 2; ++i) EXPECT_EQ(list[i]->name().rfind("CityFiller", 0), 0u) << list[i]->name();
  EXPECT_LT(engine::Distance(r.borderRLast, r.trainObj->transform().TransformPoint(Vec3(4, 0, 14))), 1e-3f);
}

// The middle of a lot's footprint (its ground reaches 12 outward of its pivot and its length along).
Vec3 FootprintMiddle(const Obstacle& lot, float s) {
  return lot.obj->transform().TransformPoint(Vec3(s * 6, 0, lot.length * 0.5f));
}

// Every pooled piece the pool holds (grown or not) and those standing now.
struct PoolCount {
  size_t all = 0, edges = 0, specialEdges = 0, fences = 0, decorations = 0;
};
PoolCount CountPool(const ObstacleManager& pool) {
  PoolCount c;
  auto add = [&](const auto& lists, size_t& shown) {
    for (const auto& [k, list] : lists)
      for (const auto& piece : list) {
        ++c.all;
        const GameObject* o = nullptr;
        if constexpr (requires { piece.obj; }) o = piece.obj.Get();
        else o = piece.Get();
        if (o && o->activeSelf()) ++shown;
      }
  };
  size_t lots = 0;
  add(pool.bordersL, lots);
  add(pool.bordersR, lots);
  add(pool.edges, c.edges);
  add(pool.specEdges, c.specialEdges);
  add(pool.fences, c.fences);
  add(pool.decorations, c.decorations);
  return c;
}

// A stop standing on one side and the stretch of the road its plot takes along it, in its frame.
struct StopPlot {
  float s;  // -1 left, 1 right
  float front, back;
};

// Follows the stops of a drive and counts the row pieces laid beside one while the add point was
// beside it on a later plane, where the rows' sideways rays meet its footprint: the fence rows on Poland, the edge
// lines (normal pieces; a stop closes them) on the others.
template <class Generator>
struct StopWatch {
  StopWatch(Generator& road, bool fenceRows) : r(road), fences(fenceRows) {}
  Generator& r;
  bool fences;
  std::map<const GameObject*, StopPlot> plots;
  std::set<const GameObject*> known;  // the pieces standing at the last step
  int seen = 0, beside = 0;

  bool Within(const GameObject* stop, const StopPlot& plot, const Vec3& at) const {
    const Vec3 local = stop->transform().InverseTransformPoint(at);
    return local.z > plot.front && local.z < plot.back && local.x * plot.s > -3 && local.x * plot.s < 6;
  }

  template <class Piece>
  void Count(const std::map<int, std::vector<Piece>>& pools) {
    std::erase_if(known, [](const GameObject* o) { return !o->activeSelf(); });
    const Vec3 add = r.addHelper->transform().position();
    for (const auto& [k, list] : pools)
      for (const Piece& piece : list) {
        const GameObject* o = piece.obj.Get();
        if (!o || !o->activeSelf() || !known.insert(o).second) continue;
        const Vec3 middle = o->transform().TransformPoint(Vec3(0, 0, piece.length * 0.5f));
        for (const auto& [stop, plot] : plots) {
          // Where the add point stood beside the plot, projected to its row.
          const Vec3 local = stop->transform().InverseTransformPoint(add);
          const bool rayCrossed = local.z > plot.front && local.z < plot.back;
          beside += rayCrossed && Within(stop, plot, middle) ? 1 : 0;
        }
      }
  }

  void Step() {
    // The pieces laid on the plane a stop is put down on are laid beside it before its footprints
    // reach the physics world (the rays see the colliders as of the last step): they count as laid
    // before it.
    if (fences) Count(ObstacleManager::Instance->fences);
    else Count(ObstacleManager::Instance->edges);
    auto follow = [&](const GameObject* o, float s, float front, float back) {
      if (!o) return;
      if (!o->activeSelf()) {
        plots.erase(o);
        return;
      }
      if (plots.emplace(o, StopPlot{s, front, back}).second) ++seen;
    };
    for (int side = 0; side < 2; ++side) {
      const float s = side ? 1.0f : -1.0f;
      for (const auto& station : side ? r.gasStationR : r.gasStationL) follow(station.Get(), s, -8, 8);
      follow((side ? r.garageR : r.garageL).Get(), s, -7, 7);
      follow((side ? r.junkyardR : r.junkyardL).Get(), s, -10, 10);
      follow((side ? r.policePatrolR : r.policePatrolL).Get(), s, -0.7f, 4);
      // Poland's kiosk and motel stand in the rows; Ukraine's and Mexico's shop in a wide plot.
      follow((side ? r.doughnutR : r.doughnutL).Get(), s, fences ? 0.1f : 1.65f, fences ? 4.1f : 13.65f);
      follow((side ? r.motelR : r.motelL).Get(), s, fences ? 0.2f : -9, fences ? 11.8f : 13);
    }
  }
};

// A footprint seen from above: its middle, its two axes and its half sizes along them.
struct Rect {
  engine::Vec2 middle, u, v;
  float hu = 0, hv = 0;
};

// The footprints of a lot on the lot layer, seen from above.
std::vector<Rect> FootprintRects(const GameObject& owner) {
  std::vector<Rect> rects;
  for (const engine::Transform* child : owner.transform().children()) {
    const GameObject* box = child->gameObject();
    const auto* collider = box->GetComponent<engine::BoxCollider>();
    if (box->layer() != 12 || !collider) continue;
    const engine::Transform& t = box->transform();
    const Vec3 middle = t.TransformPoint(collider->center());
    Rect rect;
    rect.middle = {middle.x, middle.z};
    rect.u = glm::normalize(engine::Vec2(t.right().x, t.right().z));
    rect.v = glm::normalize(engine::Vec2(t.forward().x, t.forward().z));
    rect.hu = 0.5f * collider->size().x;
    rect.hv = 0.5f * collider->size().z;
    rects.push_back(rect);
  }
  return rects;
}

// How deep two footprints reach into each other seen from above (0 when apart): the least overlap
// of their projections on the four axes.
float Penetration(const Rect& a, const Rect& b) {
  float least = 1e9f;
  for (const engine::Vec2& axis : {a.u, a.v, b.u, b.v}) {
    auto reach = [&](const Rect& r) { return r.hu * std::fabs(glm::dot(r.u, axis)) + r.hv * std::fabs(glm::dot(r.v, axis)); };
    const float apart = std::fabs(glm::dot(b.middle - a.middle, axis));
    least = std::min(least, reach(a) + reach(b) - apart);
    if (least <= 0) return 0;
  }
  return least;
}

// Probes straight down across every quad of the road now standing, as the car's ground probe
// does, for anything on the layers of the roadside's footprints.
template <class Generator>
int FootprintsOverTheRoad(const Generator& r) {
  constexpr uint32_t kFootprintLayers = (1u << 12) | (1u << 13) | (1u << 14);
  int hits = 0;
  for (size_t v = 0; v + 3 < r.verts.size(); v += 2)
    for (float along : {0.0f, 0.5f})
      for (int i = 0; i <= 8; ++i) {
        const float across = static_cast<float>(i) / 8;
        const Vec3 near = r.verts[v] + (r.verts[v + 1] - r.verts[v]) * across;
        const Vec3 far = r.verts[v + 2] + (r.verts[v + 3] - r.verts[v + 2]) * across;
        const Vec3 at = near + (far - near) * along;
        hits += engine::Physics::Raycast(at + Vec3(0, 5, 0), -engine::kUp, 10, kFootprintLayers) ? 1 : 0;
      }
  return hits;
}

template <class Generator>
void DriveLinesBothSides(const char* location, bool fences) {
  SCOPED_TRACE(location);
  TownRoad<Generator> t(location);
  Generator& r = t.road();
  t.Start();
  ObstacleManager* pool = ObstacleManager::Instance;
  std::array<std::array<int, 3>, 2> placed{};  // side, section
  int overlaps = 0, checks = 0, stopsSeen = 0, overRoad = 0;
  StopWatch<Generator> stops{r, fences};
  size_t grownAt1500 = 0;
  PoolCount rows;  // the row pieces standing, summed over the samples
  std::vector<const Obstacle*> shown;
  for (int guard = 0; r.planeNumber < 3000 && guard < 60 * 60 * 60; ++guard) {
    const int plane = r.planeNumber;
    t.headless.Step();
    if (r.planeNumber == plane) continue;
    stops.Step();
    if (r.planeNumber == 1500) grownAt1500 = CountPool(*pool).all;
    if (r.planeNumber % 50 != 0) continue;
    const PoolCount now = CountPool(*pool);
    rows.edges += now.edges;
    rows.specialEdges += now.specialEdges;
    rows.fences += now.fences;
    rows.decorations += now.decorations;
    overRoad += FootprintsOverTheRoad(r);
    // Every lot standing now, by side.
    for (int side = 0; side < 2; ++side) {
      shown.clear();
      for (auto& [k, list] : side ? pool->bordersR : pool->bordersL)
        for (const Obstacle& o : list)
          if (o.obj && o.obj->activeSelf()) shown.push_back(&o);
      for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
          ++checks;
          // Lots joined round a bend may share a corner; two standing on one place share their middle.
          const float s = side ? 1.0f : -1.0f;
          if (engine::Distance(FootprintMiddle(*shown[i], s), FootprintMiddle(*shown[j], s)) < 4) ++overlaps;
          // Round a bend they share their inner corners, and their footprints never reach into
          // each other.
          float depth = 0;
          for (const Rect& a : FootprintRects(*shown[i]->obj))
            for (const Rect& b : FootprintRects(*shown[j]->obj)) depth = std::max(depth, Penetration(a, b));
          if (depth > 0.02f) ++overlaps;
        }
      // The big stops standing in this side's row keep off its lots too.
      const float s = side ? 1.0f : -1.0f;
      for (auto [stop, frontage] : {std::pair{side ? r.doughnutR.Get() : r.doughnutL.Get(), fences ? 4.2f : 15.3f},
                                    std::pair{side ? r.motelR.Get() : r.motelL.Get(), 12.0f}}) {
        if (!stop || !stop->activeSelf()) continue;
        ++stopsSeen;
        const Vec3 front = stop->transform().TransformPoint(Vec3(s, 0, frontage * 0.5f));
        for (const Obstacle* lot : shown) {
          ++checks;
          // Measured along their fronts, where a row's pieces meet end to start even round a bend.
          const Vec3 lotFront = lot->obj->transform().TransformPoint(Vec3(s, 0, lot->length * 0.5f));
          if (engine::Distance(front, lotFront) < 0.5f * (frontage + lot->length) - 1.5f) ++overlaps;
        }
      }
      placed[static_cast<size_t>(side)][static_cast<size_t>(std::clamp(r.roadVisType, 0, 2))] +=
          static_cast<int>(shown.size());
    }
  }
  for (int side = 0; side < 2; ++side)
    for (int section = 0; section < 3; ++section)
      EXPECT_GT(placed[static_cast<size_t>(side)][static_cast<size_t>(section)], 0)
          << "side " << side << " section " << section << ": lots line it";
  EXPECT_GT(checks, 100);
  EXPECT_EQ(overlaps, 0) << "no two lots (or a lot and a stop) of one side stand on one place";
  EXPECT_GT(stopsSeen, 0) << "doughnut shops stand in the rows";
  EXPECT_GT(stops.seen, 20);
  EXPECT_EQ(stops.beside, 0) << (fences ? "fences" : "edges") << " break beside the stops";
  EXPECT_EQ(overRoad, 0) << "no footprint lies over the road, where the car would read it as off road";
  EXPECT_GT(rows.edges, 100u) << "edges line the road";
  EXPECT_GT(rows.specialEdges, 10u);
  EXPECT_GT(rows.decorations, 50u);
  if (fences) EXPECT_GT(rows.fences, 100u);
  else EXPECT_EQ(rows.fences, 0u) << "no fences on these roads";
  EXPECT_EQ(CountPool(*pool).all, grownAt1500) << "the roadside pools stop growing once warm";
}

TEST(TownRoadsLots, ADriveLinesBothSidesOfEverySectionWithLotsEdgesFencesAndDecorations) {
  DriveLinesBothSides<PolandRoad>("poland", true);
  DriveLinesBothSides<UkraineRoad>("ukraine", false);
  DriveLinesBothSides<MexicoRoad>("mexico", false);
}

}  // namespace
