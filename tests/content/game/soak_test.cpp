// Thirty minutes of game time on Poland, headless: run after run with scripted steering, each run
// restarted once it has ended. The process's memory and the sizes of everything that could pile
// up (objects, sequences, colliders, the road's recycle lists and sequences) are printed every five
// minutes and must stay flat after the first run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/press_button.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"

namespace {
using game_testing::GameHarness;

// Under AddressSanitizer freed memory waits in a quarantine, so the process's size says nothing
// about what the game holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

// Resident memory of this process in KiB; 0 where /proc is not there.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4;
}

struct Figures {
  double minute = 0;
  long memoryKiB = 0;
  size_t objects = 0, templates = 0, sequences = 0, colliders = 0, recycleLists = 0, roadSequences = 0;
  int runs = 0;
};

Figures Measure(GameHarness& game, int runs) {
  Figures f;
  f.minute = engine::Time::time() / 60;
  f.memoryKiB = ResidentKiB();
  // Templates apart: a rival's car model is built the first time a rival drives that car and kept,
  // so their number grows towards the catalogue's, once.
  for (engine::GameObject* o : game.world().objects()) {
    if (!o) continue;
    if (o->isTemplate()) ++f.templates;
    else ++f.objects;
  }
  f.sequences = game.world().scheduler().RunningCount();
  f.colliders = static_cast<size_t>(engine::PhysicsWorld::Of(game.world()).colliderCount());
  if (RoadManager* road = RoadManager::Instance) {
    f.recycleLists = road->obstacles.size();
    f.roadSequences = road->cors.size();
  }
  f.runs = runs;
  return f;
}

// Steering a player might do on a straight road: a nudge every few seconds, a drift every half
// minute, and a correction whenever the car has wandered more than a lane from the centre line.
class ScriptedDriver {
 public:
  void Frame(const CarMovement& car) {
    engine::InputSystem& input = engine::InputSystem::Get();
    const double t = engine::Time::time();
    if (holding_ && t >= releaseAt_) {
      input.Feed(engine::InputEvent::KeyUp(held_));
      if (drifting_) input.Feed(engine::InputEvent::KeyUp(engine::Key::LeftArrow));
      holding_ = drifting_ = false;
    }
    if (holding_ || car.startDelay || car.gameEnded) return;
    const engine::GameObject* follower = car.carFollower.Get();
    const engine::Vec3 toCar = follower ? car.transform().position() - follower->transform().position()
                                        : engine::Vec3(0);
    const float side = follower ? glm::dot(toCar, follower->transform().right()) : 0.0f;
    if (side > 2.5f) Press(engine::Key::LeftArrow, 0.15);
    else if (side < 0.5f) Press(engine::Key::RightArrow, 0.15);
    else if (t - lastDrift_ > 30) {
      lastDrift_ = t;
      Press(engine::Key::RightArrow, 0.9);
      drifting_ = true;  // both halves held, the right one first: a drift to the right
      input.Feed(engine::InputEvent::KeyDown(engine::Key::LeftArrow));
    } else if (t - lastNudge_ > 4) {
      lastNudge_ = t;
      Press(nudgeLeft_ ? engine::Key::LeftArrow : engine::Key::RightArrow, 0.1);
      nudgeLeft_ = !nudgeLeft_;
    }
  }

 private:
  void Press(engine::Key key, double seconds) {
    engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(key));
    held_ = key;
    holding_ = true;
    releaseAt_ = engine::Time::time() + seconds;
  }
  engine::Key held_ = engine::Key::LeftArrow;
  bool holding_ = false, drifting_ = false;
  double releaseAt_ = 0, lastDrift_ = 0, lastNudge_ = 0;
  bool nudgeLeft_ = true;
};

TEST(Soak, ThirtyMinutesOfRunsOnPolandKeepMemoryAndPoolsFlat) {
  GameHarness game("soak");
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  CarMovement* car = CarMovement::Instance;
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(game.PassFirstRunHints(15)) << "the first run holds for its steering and brake panels";

  ScriptedDriver driver;
  std::vector<Figures> figures;
  int runs = 0;
  double endedAt = -1;
  double nextReport = 5 * 60;
  constexpr double kSoakSeconds = 30 * 60;
  // The last figures are taken at the first moment on the road after the thirty minutes.
  while (figures.size() < 6 && engine::Time::time() < kSoakSeconds + 120) {
    driver.Frame(*car);
    game.Frame();
    const double t = engine::Time::time();
    if (car->gameEnded && !car->carStillGoing) {
      if (endedAt < 0) endedAt = t;
      // A revive offer is declined; the next run starts from the results' restart button, or
      // from the run screen when no results come.
      engine::ui::PressButton("NoBtn");
      const bool results = engine::ui::IsPresent("FinalMenu");
      if (results || t - endedAt > 8) {
        ++runs;
        if (engine::ui::PressButton("RestartBtn") != engine::ui::PressResult::Pressed && IngameController::Instance)
          IngameController::Instance->RestartLevel();
        endedAt = -1;
      }
    }
    // Measured while a run is on the road: a run being reset holds the old and the new road's
    // pieces for a frame, which says nothing about what the runs keep.
    if (t >= nextReport && !car->gameEnded && !car->startDelay) {
      figures.push_back(Measure(game, runs));
      nextReport += 5 * 60;
    }
  }
  MainLoader::SetSceneAfterBoot({});

  std::printf("%8s %6s %10s %8s %9s %10s %10s %10s %10s\n", "minute", "runs", "memory KiB", "objects", "templates", "sequences",
              "colliders", "plane lists", "road seqs");
  for (const Figures& f : figures)
    std::printf("%8.1f %6d %10ld %8zu %9zu %10zu %10zu %10zu %10zu\n", f.minute, f.runs, f.memoryKiB, f.objects, f.templates,
                f.sequences, f.colliders, f.recycleLists, f.roadSequences);

  ASSERT_EQ(figures.size(), 6u);
  EXPECT_GE(runs, 10) << "runs end and start again all along";
  const Figures& first = figures.front();
  for (const Figures& f : figures) {
    // A run's objects, colliders and sequences are made once and reused by the next run.
    EXPECT_LE(f.objects, first.objects + 8) << "minute " << f.minute;
    // The town road's stops in view swing the count by about ten between samples; a leak grows
    // with every run, thirty or more of them here.
    EXPECT_LE(f.colliders, first.colliders + 16) << "minute " << f.minute;
    EXPECT_LE(f.sequences, first.sequences + 16) << "minute " << f.minute;
    EXPECT_LE(f.recycleLists, static_cast<size_t>(RoadManager::Instance->planeCount) + 2) << "minute " << f.minute;
    EXPECT_LE(f.roadSequences, 64u) << "minute " << f.minute;
    // Memory may settle after the first minutes, but not climb with the runs.
    if (kMemoryMeasurable && first.memoryKiB > 0) {
      EXPECT_LE(f.memoryKiB, first.memoryKiB + 4096) << "minute " << f.minute;
    }
  }
}

// Every other run scene for a few minutes of runs: its road goes on run after run, and its
// recycle lists and sequences stay within the road's bounds.
TEST(Soak, EveryOtherRunSceneDrivesRunAfterRunWithinItsBounds) {
  const char* scenes[] = {"scene_desert_day", "scene_snow_day",   "scene_forest_day",   "scene_japan_day",
                          "scene_vietnam_day", "scene_france_day", "scene_mars_day",     "scene_mexico_day",
                          "scene_ukraine_day", "scene_japan_hanami", "tutorial_scene"};
  for (const char* scene : scenes) {
    SCOPED_TRACE(scene);
    GameHarness game(std::string("soak_") + scene);
    // The first-run panels are the Poland soak's to pass; here they have been seen.
    GameHarness::SeenFirstRunHints();
    ASSERT_TRUE(game.BootInto(scene));
    CarMovement* car = CarMovement::Instance;
    ASSERT_NE(car, nullptr);
    ScriptedDriver driver;
    int runs = 0, farthestPlane = 0;
    size_t mostLists = 0, mostSequences = 0;
    double endedAt = -1;
    const double until = engine::Time::time() + 3 * 60;
    // Bounded by frames too: a panel holding the game clock must not hold the test for good.
    for (int frame = 0; engine::Time::time() < until && frame < 3 * 60 * 60; ++frame) {
      // The tutorial's stage panels wait for the player.
      engine::ui::PressButton("GoBtn");
      engine::ui::PressButton("NextBtn");
      driver.Frame(*car);
      game.Frame();
      const double t = engine::Time::time();
      if (RoadManager* road = RoadManager::Instance) {
        farthestPlane = std::max(farthestPlane, road->planeNumber);
        mostLists = std::max(mostLists, road->obstacles.size());
        mostSequences = std::max(mostSequences, road->cors.size());
      }
      if (car->gameEnded && !car->carStillGoing) {
        if (endedAt < 0) endedAt = t;
        engine::ui::PressButton("NoBtn");
        if (engine::ui::IsPresent("FinalMenu") || t - endedAt > 8) {
          ++runs;
          if (engine::ui::PressButton("RestartBtn") != engine::ui::PressResult::Pressed && IngameController::Instance)
            IngameController::Instance->RestartLevel();
          endedAt = -1;
        }
      }
    }
    MainLoader::SetSceneAfterBoot({});
    ASSERT_NE(RoadManager::Instance, nullptr);
    EXPECT_GT(farthestPlane, 2 * RoadManager::Instance->planeCount) << "the road went on beyond its first planes";
    EXPECT_LE(mostLists, static_cast<size_t>(RoadManager::Instance->planeCount) + 2);
    EXPECT_LE(mostSequences, 64u);
    std::printf("%-20s runs %d, farthest plane %d, plane lists %zu, road seqs %zu\n", scene, runs, farthestPlane,
                mostLists, mostSequences);
  }
}

}  // namespace
