// The roadside and the road's life in real run scenes, booted the way the program boots them:
// the learner park's robots, the motel's caps and prizes, the stop arrows across a road reset, and
// the rival wrecks on the road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsManager.h"

namespace {
using game_testing::GameHarness;

// A run scene opened straight after the boot, its run started.
CarMovement* OpenRun(GameHarness& game, const char* scene) {
  MainLoader::SetSceneAfterBoot(scene);
  game.Boot();
  const bool opened = game.WaitForScene(scene, 10);
  MainLoader::SetSceneAfterBoot({});
  if (!opened) return nullptr;
  CarMovement* car = CarMovement::Instance;
  if (!car || !game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10)) return nullptr;
  return car;
}

// The robots are the park's hazards: they have to be out on their routes ahead of the car while it
// drives through, not only beside the start it leaves behind within a second.
TEST(RoadsideRun, TheLearnerParksRobotsAreOutAheadOfTheCarDuringTheRun) {
  GameHarness game("learner_robots");
  CarMovement* car = OpenRun(game, "learner_park_scene");
  ASSERT_NE(car, nullptr);
  auto* manager = game.world().FindObjectOfType<LearnerRobotsManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->robots.empty());
  int framesInSight = 0, robotsSeen = 0;
  std::vector<bool> seen(manager->robots.size(), false);
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Frame();
    const engine::Vec3 at = car->transform().position();
    bool any = false;
    for (size_t i = 0; i < manager->robots.size(); ++i) {
      LearnerRobot* robot = manager->robots[i].Get();
      if (!robot || !robot->gameObject()->activeInHierarchy()) continue;
      const engine::Vec3 p = robot->transform().position();
      if (p.z > at.z + 8 && p.z < at.z + 80 && std::abs(p.x - at.x) < 30) {
        any = true;
        if (!seen[i]) seen[i] = true, ++robotsSeen;
      }
    }
    framesInSight += any ? 1 : 0;
  }
  EXPECT_GE(robotsSeen, 2) << "robots out ahead of the car at some moment";
  EXPECT_GE(framesInSight, 60 * 2) << "frames with a robot ahead of the car";
}

}  // namespace
