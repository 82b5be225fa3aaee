// The roadside pool's ready copies on a real location: Mars's road outgrows its pools more than any
// other in its first minutes. The same seed gives the same road whether the growing classes take
// ready copies or copy their templates then: every placed piece stands in the same place, run
// after run, restarts included, and the generator ends at the same draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "content/road/roadside/roadside_content.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "road/roadside/ObstacleManager.h"
#include "run/IngameController.h"

namespace {
using game_testing::GameHarness;

struct RoadTrace {
  bool started = false;
  std::vector<engine::Vec3> placed;  // every active pooled piece, sampled every half second
  size_t pooled = 0;                 // pieces in the pool's lists at the end
  int spareBefore = 0, spareAfter = 0;
  int restarts = 0;
  float nextDraw = 0;
};

template <class Pools>
void AddPlaced(const Pools& pools, std::vector<engine::Vec3>& placed, size_t& pooled) {
  for (const auto& [size, list] : pools)
    for (const auto& record : list) {
      ++pooled;
      const engine::GameObject* o = nullptr;
      if constexpr (requires { record.obj; }) o = record.obj.Get();
      else o = record.Get();
      if (o && o->activeInHierarchy()) placed.push_back(o->transform().position());
    }
}

// Three game minutes of Mars runs back to back; `spares` false takes the ready copies out of the
// location's pool template before the scene is made.
RoadTrace Drive(bool spares) {
  RoadTrace trace;
  GameHarness game(spares ? "spares_on" : "spares_off");
  GameHarness::SeenFirstRunHints();
  // Made here in both drives, so the template is built at the same point of the seeded draws.
  engine::GameObject* pool =
      engine::AssetRegistry::Template(content::roadside::PathOf("mars", content::roadside::kObstacles));
  auto* manager = pool ? pool->GetComponent<ObstacleManager>() : nullptr;
  if (!manager) return trace;
  if (!spares) manager->spareCopies.clear();
  CarMovement* car = game.OpenRun("scene_mars_day");
  if (!car || !ObstacleManager::Instance) return trace;
  trace.started = true;
  trace.spareBefore = ObstacleManager::Instance->SpareCopiesLeft();
  for (int frame = 0; frame < 60 * 180; ++frame) {
    game.Frame();
    if (car->gameEnded && !car->carStillGoing && IngameController::Instance) {
      IngameController::Instance->RestartLevel();
      ++trace.restarts;
    }
    if (frame % 30 == 29) {
      const ObstacleManager& m = *ObstacleManager::Instance;
      size_t pooled = 0;
      AddPlaced(m.bordersL, trace.placed, pooled);
      AddPlaced(m.bordersR, trace.placed, pooled);
      AddPlaced(m.edges, trace.placed, pooled);
      AddPlaced(m.specEdges, trace.placed, pooled);
      AddPlaced(m.fences, trace.placed, pooled);
      AddPlaced(m.decorations, trace.placed, pooled);
      trace.pooled = pooled;
    }
  }
  trace.spareAfter = ObstacleManager::Instance->SpareCopiesLeft();
  trace.nextDraw = engine::Random::Value();
  return trace;
}

TEST(RoadsideSparesRun, MarsRoadIsTheSameWithReadyCopiesAsWhenItsPoolsCopyWhileGrowing) {
  const RoadTrace shelved = Drive(true);
  const RoadTrace copied = Drive(false);
  ASSERT_TRUE(shelved.started && copied.started) << "the Mars run did not start";

  // The growth happened, and in the first drive it was served from the ready copies.
  EXPECT_EQ(copied.spareBefore, 0);
  EXPECT_GT(shelved.spareBefore, 0);
  EXPECT_LT(shelved.spareAfter, shelved.spareBefore) << "no class took a ready copy";
  EXPECT_EQ(shelved.pooled, copied.pooled) << "the pools grew differently";
  EXPECT_GT(shelved.restarts, 0) << "the drive should cross a restart";
  EXPECT_EQ(shelved.restarts, copied.restarts);

  ASSERT_EQ(shelved.placed.size(), copied.placed.size());
  size_t differing = 0;
  for (size_t i = 0; i < shelved.placed.size(); ++i)
    if (shelved.placed[i] != copied.placed[i]) ++differing;
  EXPECT_EQ(differing, 0u) << "of " << shelved.placed.size() << " placed pieces sampled";
  EXPECT_EQ(shelved.nextDraw, copied.nextDraw) << "the seeded generator was drawn differently";
}

}  // namespace
