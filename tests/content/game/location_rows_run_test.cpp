// Mars, France, Japan (with its seasonal scene) and Vietnam in their real run scenes, booted the
// way the program boots them: each runs its own generator over its location's pools, with its set
// pieces linked, and the road the car sets off on is lined on both sides with lots, road edges and
// fences, the lots' footprints on the side rays' layer clear of the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "road/RoadManager.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/HanamiRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ObstacleManager.h"

namespace {
using game_testing::GameHarness;

// The road is what is looked at, not the first run's panels.
CarMovement* OpenRun(GameHarness& game, const char* scene) {
  game.SeenFirstRunHints();
  return game.OpenRun(scene);
}

template <class Lists>
int Standing(const Lists& lists) {
  int n = 0;
  for (const auto& [k, list] : lists)
    for (const auto& piece : list) n += piece.obj && piece.obj->activeSelf() ? 1 : 0;
  return n;
}

TEST(LocationRowsRun, EachLocationLinesTheRoadTheCarSetsOffOnWithItsOwnRows) {
  struct Case {
    const char* scene;
    const std::type_info& generator;
  };
  const Case cases[] = {
      {"scene_mars_day", typeid(MarsRoad)},       {"scene_france_day", typeid(FranceRoad)},
      {"scene_japan_day", typeid(JapanRoad)},     {"scene_japan_hanami", typeid(HanamiRoad)},
      {"scene_vietnam_day", typeid(VietnamRoad)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameHarness game(std::string("location_rows_") + c.scene);
    CarMovement* car = OpenRun(game, c.scene);
    ASSERT_NE(car, nullptr);
    RoadManager* road = RoadManager::Instance;
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(typeid(*road), c.generator);
    ObstacleManager* pool = ObstacleManager::Instance;
    ASSERT_NE(pool, nullptr);
    // The set pieces beside the farm.
    EXPECT_NE(road->hugeFarm.Get(), nullptr);
    if (auto* mars = dynamic_cast<MarsRoad*>(road)) { EXPECT_NE(mars->trainObj.Get(), nullptr); }
    if (auto* france = dynamic_cast<FranceRoad*>(road)) { EXPECT_NE(france->trainObj.Get(), nullptr); }
    if (auto* japan = dynamic_cast<JapanRoad*>(road)) { EXPECT_NE(japan->overRoadObj.Get(), nullptr); }
    // A few seconds down the road: lots on both sides, edges, and the fences of the road behind.
    game.StepUntil([] { return false; }, 3);
    EXPECT_GT(Standing(pool->bordersL), 3);
    EXPECT_GT(Standing(pool->bordersR), 3);
    EXPECT_GT(Standing(pool->edges) + Standing(pool->specEdges), 6);
    // Japan's and France's fences keep to the country (France's first road is of bare rocks);
    // the run begins in a town.
    if (!dynamic_cast<JapanRoad*>(road) && !dynamic_cast<FranceRoad*>(road)) { EXPECT_GT(Standing(pool->fences), 3); }
    // Every standing lot's footprint lies on the side rays' layer, wholly beside the road: its
    // pivot, where it begins, lies beyond the road's edge from every stretch of the centre line.
    auto fromCentre = [&](const engine::Vec3& p) {
      float best = 1e9f;
      for (int i = road->planeNumber - road->planeCount; i < road->planeNumber; ++i) {
        const engine::Transform* a = road->PlaneMarker(i);
        const engine::Transform* b = road->PlaneMarker(i + 1);
        if (!a || !b) continue;
        engine::Vec3 ab = b->position() - a->position(), ap = p - a->position();
        ab.y = ap.y = 0;
        const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
        best = std::min(best, engine::Distance(ap, t * ab));
      }
      return best;
    };
    for (const auto* lists : {&pool->bordersL, &pool->bordersR})
      for (const auto& [k, list] : *lists)
        for (const Obstacle& lot : list) {
          if (!lot.obj || !lot.obj->activeSelf()) continue;
          const engine::Transform* footprint = lot.obj->transform().Find("Footprint12");
          ASSERT_NE(footprint, nullptr) << lot.obj->name();
          EXPECT_EQ(footprint->gameObject()->layer(), 12);
          EXPECT_NE(footprint->gameObject()->GetComponent<engine::Collider>(), nullptr);
          // The footprint reaches outward from the lot's pivot, which stands beyond the road's edge.
          // (The town's first lots begin right at its edge, at the sign's corners.)
          EXPECT_GE(fromCentre(lot.obj->transform().position()), road->newRoadWidth - 1e-2f) << lot.obj->name() << ": the lot begins beyond the road's edge";
        }
    if (c.generator == typeid(VietnamRoad)) {
      // Vietnam's town decorations are the ones over the road: strung high or painted flat, with
      // nothing the car could hit.
      ASSERT_NE(CityDecors::Instance, nullptr);
      for (const auto& d : CityDecors::Instance->cityDecorObjs)
        if (d && d->name().rfind("CentreDecor", 0) == 0) { EXPECT_EQ(d->GetComponentInChildren<engine::Collider>(), nullptr) << d->name(); }
    }
  }
}

}  // namespace
