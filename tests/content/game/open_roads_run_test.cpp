// The forest, desert and snow roads in their real run scenes, booted the way the program boots
// them: lots on both sides with the forest's town buildings on its town lots, edge pieces beside
// the road, and each location's own set pieces and cacti linked to its generator.
#include <gtest/gtest.h>

#include <string>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/ObstacleManager.h"

namespace {
using game_testing::GameHarness;

// Tallies of the roadside pieces switched on at one moment. townLots is a subset of the two lot
// counts, not a third kind: 4 lots left and 5 right with 3 of them in town make 9 lots, not 12.
struct Standing {
  int lotsL = 0, lotsR = 0, townLots = 0, edges = 0;
};

Standing Count(const ObstacleManager& pool) {
  Standing n;
  for (int side = 0; side < 2; ++side)
    for (const auto& [k, list] : side ? pool.bordersR : pool.bordersL)
      for (const Obstacle& o : list) {
        // The pools also hold pieces that are not in use, so empty links and switched-off objects
        // are passed over.
        if (!o.obj || !o.obj->activeSelf()) continue;
        ++(side ? n.lotsR : n.lotsL);
        // Keys up to 2 are the town lots: an active right-hand lot under key 2 raises both lotsR
        // and townLots, one under key 3 only lotsR.
        n.townLots += k <= 2 ? 1 : 0;
      }
  // Listing pointers lets one loop cover both maps without copying them.
  for (const auto* m : {&pool.edges, &pool.specEdges})
    for (const auto& [k, list] : *m)
      for (const Edge& e : list) n.edges += e.obj && e.obj->activeSelf() ? 1 : 0;
  return n;
}

// A failed ASSERT returns from this helper only, so the caller still goes on to the remaining
// scenes; the trace names the scene in each failure.
void ExpectFurnished(const char* scene) {
  SCOPED_TRACE(scene);
  GameHarness game(std::string("open_roads_") + scene);
  game.SeenFirstRunHints();
  CarMovement* car = game.OpenRun(scene);
  ASSERT_NE(car, nullptr);
  // The condition is never true, so this simply runs the game for the full time, and the result is
  // ignored.
  game.StepUntil([] { return false; }, 4);
  ObstacleManager* pool = ObstacleManager::Instance;
  ASSERT_NE(pool, nullptr);
  const Standing n = Count(*pool);
  EXPECT_GT(n.lotsL, 3) << "lots on the left";
  EXPECT_GT(n.lotsR, 3) << "lots on the right";
  EXPECT_GT(n.townLots, 2) << "the run starts in a town";
  EXPECT_GT(n.edges, 5) << "edge pieces beside the road";
  // A scene without this component skips the building check.
  if (ForestCityBuildings* buildings = ForestCityBuildings::Instance) {
    int floors = 0;
    for (const auto& f : buildings->firstFloorList) floors += f && f->activeSelf() ? 1 : 0;
    // Both sides count together: 3 town lots on the left and 2 on the right need exactly 5 active
    // first floors.
    EXPECT_EQ(floors, n.townLots) << "a town building on every town lot";
  }
}

TEST(OpenRoadsRun, TheForestDesertAndSnowScenesLineTheirRoadsFromTheStart) {
  ExpectFurnished("scene_forest_day");
  ExpectFurnished("scene_desert_day");
  ExpectFurnished("scene_snow_day");
}

TEST(OpenRoadsRun, EachSceneLinksItsOwnSetPiecesAndTheDesertsCactiAreItsTownDecorations) {
  {
    // Each block ends its harness before the next scene boots, so two games never exist at once.
    GameHarness game("open_roads_forest_links");
    game.SeenFirstRunHints();
    ASSERT_NE(game.OpenRun("scene_forest_day"), nullptr);
    // The cast gives null for a missing road manager as well as for one of another type, and the
    // ASSERT stops on both.
    auto* forest = dynamic_cast<ForestRoad*>(RoadManager::Instance);
    ASSERT_NE(forest, nullptr);
    EXPECT_NE(forest->hugeFarm.Get(), nullptr);
    EXPECT_NE(forest->trainObj.Get(), nullptr);
    EXPECT_FALSE(forest->trainObj->activeSelf()) << "put away until a dirt road calls for it";
  }
  {
    GameHarness game("open_roads_desert_links");
    game.SeenFirstRunHints();
    ASSERT_NE(game.OpenRun("scene_desert_day"), nullptr);
    auto* desert = dynamic_cast<DesertRoad*>(RoadManager::Instance);
    ASSERT_NE(desert, nullptr);
    EXPECT_NE(desert->hugeFarm.Get(), nullptr);
    ASSERT_NE(desert->overRoadObj.Get(), nullptr);
    EXPECT_FALSE(desert->overRoadObj->activeSelf());
    CityDecors* decors = CityDecors::Instance;
    ASSERT_NE(decors, nullptr);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(decors->cityDecorObjs.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Cactus2" gives 0, "BigCactus" gives npos.
    for (const auto& t : decors->cityDecorObjs) EXPECT_EQ(t->name().rfind("Cactus", 0), 0u) << t->name();
  }
  {
    GameHarness game("open_roads_snow_links");
    game.SeenFirstRunHints();
    ASSERT_NE(game.OpenRun("scene_snow_day"), nullptr);
    auto* snow = dynamic_cast<SnowRoad*>(RoadManager::Instance);
    ASSERT_NE(snow, nullptr);
    EXPECT_NE(snow->hugeFarm.Get(), nullptr);
  }
}

}  // namespace
