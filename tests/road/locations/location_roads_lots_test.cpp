// Mars, France, Japan and Vietnam driven 3,000 planes on seed 1 over their locations' real
// roadside: lots line both sides of every section and never stand on one another, no free side
// goes long without a lot, the slope's transitions stand where they belong, every fence piece
// starts near the road's front, the stops stand in the rows, and the pools stop growing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/SideObjects.h"
#include "town_road_fixture.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using town_road_test::TownRoad;

// Every pooled copy a location holds: the roadside pool's pieces and the side pools' objects.
size_t PoolSize(const ObstacleManager& pool) {
  size_t n = 0;
  for (const auto* lists : {&pool.bordersL, &pool.bordersR})
    for (const auto& [k, list] : *lists) n += list.size();
  for (const auto& [k, list] : pool.edges) n += list.size();
  for (const auto& [k, list] : pool.specEdges) n += list.size();
  for (const auto& [k, list] : pool.fences) n += list.size();
  for (const auto& [k, list] : pool.decorations) n += list.size();
  auto children = [](const engine::Component* c) {
    return c ? static_cast<size_t>(c->gameObject()->transform().childCount()) : 0u;
  };
  return n + children(FrontTrees::Instance) + children(CityDecors::Instance) + children(SideObjects::Instance);
}

struct Shown {
  const GameObject* obj;
  int k;
  float length;
};

// What of a kind stands now, and what has come since the last look.
template <class Lists, class Fn>
void Look(const Lists& lists, std::set<const GameObject*>& standing, std::vector<Shown>& fresh, Fn length) {
  fresh.clear();
  std::set<const GameObject*> now;
  for (const auto& [k, list] : lists)
    for (const auto& piece : list) {
      const GameObject* o = piece.obj.Get();
      if (!o || !o->activeSelf()) continue;
      now.insert(o);
      if (!standing.count(o)) fresh.push_back({o, k, length(piece)});
    }
  standing.swap(now);
}

struct Result {
  std::array<std::array<int, 3>, 2> lots{};  // side, section
  int overlaps = 0, pairs = 0;
  int longestBare[2] = {0, 0};
  int transitionsChecked = 0, misplacedTransitions = 0;
  int slopeLots = 0, fencePieces = 0, fencesFarBehind = 0, specialEdges[2] = {0, 0}, shops = 0;
  size_t grownWarm = 0, grownAtEnd = 0;
  int planes = 0;
};

// `warm`: the plane from which on the pools must not grow.
template <class Generator>
Result DriveRows(const char* location, int planes, int warm = 1500) {
  SCOPED_TRACE(location);
  Result res;
  TownRoad<Generator> t(location);
  Generator& r = t.road();
  t.Start();
  ObstacleManager* pool = ObstacleManager::Instance;
  EXPECT_NE(pool, nullptr);
  if (!pool) return res;
  std::set<const GameObject*> lotsL, lotsR, fences, specials;
  std::vector<Shown> fresh;
  int bare[2] = {0, 0};
  bool ended[2] = {true, true};
  bool shopWasOn[2] = {false, false};
  int plane = r.planeNumber;
  constexpr bool kSlope = std::is_base_of_v<SlopeRoad, Generator>;
  // The road laid before the start stands already, each piece by its own plane's add point.
  Look(pool->fences, fences, fresh, [](const Fence& f) { return f.length; });
  Look(pool->specEdges, specials, fresh, [](const Edge& e) { return e.length; });
  Look(pool->bordersL, lotsL, fresh, [](const Obstacle& o) { return o.length; });
  Look(pool->bordersR, lotsR, fresh, [](const Obstacle& o) { return o.length; });
  for (int guard = 0; r.planeNumber < planes && guard < 60 * 60 * 60; ++guard) {
    t.headless.Step();
    const engine::Transform& add = r.addHelper->transform();
    // Fence pieces: each new one starts within three of its lengths of the add point's line.
    Look(pool->fences, fences, fresh, [](const Fence& f) { return f.length; });
    for (const Shown& f : fresh) {
      ++res.fencePieces;
      const float behind = -glm::dot(f.obj->transform().position() - add.position(), add.forward());
      if (behind > 3 * f.length) ++res.fencesFarBehind;
    }
    Look(pool->specEdges, specials, fresh, [](const Edge& e) { return e.length; });
    for (const Shown& e : fresh) ++res.specialEdges[e.k >= 3 ? 1 : 0];
    for (int side = 0; side < 2; ++side) {
      const bool isRight = side == 1;
      Look(isRight ? pool->bordersR : pool->bordersL, isRight ? lotsR : lotsL, fresh,
           [](const Obstacle& o) { return o.length; });
      const int section = std::clamp(r.roadVisType, 0, 2);
      res.lots[static_cast<size_t>(side)][static_cast<size_t>(section)] += static_cast<int>(fresh.size());
      if (!fresh.empty() || (isRight ? r.placingBigR : r.placingBigL) > 0) bare[side] = 0;
      if constexpr (kSlope) {
        for (const Shown& lot : fresh) res.slopeLots += (lot.k == 6 || lot.k == 7 || lot.k == 3 || lot.k == 4) ? 1 : 0;
        // The first town lot of each side after the slope: 8 on the slope side, 5 on the other.
        const bool nowEnded = isRight ? r.slopeREnded : r.slopeLEnded;
        if (nowEnded && !ended[side] && r.roadVisType == 0) {
          ++res.transitionsChecked;
          const int want = r.SlopeSide(isRight) ? 8 : 5;
          const bool found = std::any_of(fresh.begin(), fresh.end(), [&](const Shown& l) { return l.k == want; });
          if (!found) ++res.misplacedTransitions;
        }
        ended[side] = nowEnded;
        for (const Shown& lot : fresh)
          if ((lot.k == 8 || lot.k == 6) && !r.SlopeSide(isRight)) ++res.misplacedTransitions;
      }
      const GameObject* shop = (isRight ? r.doughnutR : r.doughnutL).Get();
      const bool shopOn = shop && shop->activeSelf();
      res.shops += shopOn && !shopWasOn[side] ? 1 : 0;
      shopWasOn[side] = shopOn;
    }
    if (r.planeNumber == plane) continue;
    plane = r.planeNumber;
    for (int side = 0; side < 2; ++side) res.longestBare[side] = std::max(res.longestBare[side], ++bare[side]);
    if (plane == warm) res.grownWarm = PoolSize(*pool);
    if (plane % 25 != 0) continue;
    // No two lots of one side stand on one place (their footprints' middles apart).
    for (int side = 0; side < 2; ++side) {
      const float s = side ? 1.0f : -1.0f;
      std::vector<Vec3> middles;
      for (const auto& [k, list] : side ? pool->bordersR : pool->bordersL)
        for (const Obstacle& o : list)
          if (o.obj && o.obj->activeSelf()) middles.push_back(o.obj->transform().TransformPoint(Vec3(s * 6, 0, o.length * 0.5f)));
      for (size_t i = 0; i < middles.size(); ++i)
        for (size_t j = i + 1; j < middles.size(); ++j) {
          ++res.pairs;
          if (engine::Distance(middles[i], middles[j]) < 4) ++res.overlaps;
        }
    }
  }
  res.planes = r.planeNumber;
  res.grownAtEnd = PoolSize(*pool);
  return res;
}

void ExpectRows(const Result& res, const char* location) {
  SCOPED_TRACE(location);
  EXPECT_GE(res.planes, 3000) << "the drive stalled";
  EXPECT_GT(res.grownWarm, 0u) << "the pools were counted once warm";
  for (int side = 0; side < 2; ++side)
    for (int section = 0; section < 3; ++section)
      EXPECT_GT(res.lots[static_cast<size_t>(side)][static_cast<size_t>(section)], 0)
          << "side " << side << " section " << section << ": lots line it";
  EXPECT_GT(res.pairs, 1000);
  EXPECT_EQ(res.overlaps, 0) << "no two lots of one side stand on one place";
  for (int side = 0; side < 2; ++side) EXPECT_LE(res.longestBare[side], 40) << "side " << side << " went bare";
  EXPECT_GT(res.fencePieces, 200);
  EXPECT_EQ(res.fencesFarBehind, 0) << "fence pieces laid far behind the road's front";
  EXPECT_GT(res.shops, 2) << "doughnut shops stand in the rows";
  EXPECT_EQ(res.grownAtEnd, res.grownWarm) << "the roadside pools stop growing once warm";
}

TEST(LocationRoadsLots, MarsLinesItsRowsWithSpecialEdgesOnEveryPlane) {
  const Result res = DriveRows<MarsRoad>("mars", 3000);
  ExpectRows(res, "mars");
  // Both special lines go on wherever no town sign waits: about a piece a plane on each side.
  EXPECT_GT(res.specialEdges[0], 1500);
  EXPECT_GT(res.specialEdges[1], 1500);
}

// France's dirt fences, laid on every plane both sides between their breaks, meet their densest
// stretch late in a run (about plane 2,800 on this seed): the pools are watched over twice as long.
TEST(LocationRoadsLots, FranceLinesItsRows) { ExpectRows(DriveRows<FranceRoad>("france", 6000, 3000), "france"); }

TEST(LocationRoadsLots, JapanAndVietnamLineTheirRowsWithTheSlopeAndItsTransitions) {
  const Result japan = DriveRows<JapanRoad>("japan", 3000);
  ExpectRows(japan, "japan");
  const Result vietnam = DriveRows<VietnamRoad>("vietnam", 3000);
  ExpectRows(vietnam, "vietnam");
  for (const Result* res : {&japan, &vietnam}) {
    EXPECT_GT(res->transitionsChecked, 6) << "each side's first town lot after each slope";
    EXPECT_EQ(res->misplacedTransitions, 0) << "the slope side's first town lot is class 8, the other's 5";
    EXPECT_GT(res->slopeLots, 100);
  }
}

}  // namespace
