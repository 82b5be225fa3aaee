// The whole game headless, from a fresh data folder: the boot through the managers, the menu, a run
// on Poland started from the menu and driven from an input script until it ends, and what the run
// leaves in the save.
#include <gtest/gtest.h>

#include "run/LevelingManager.h"

#include <cmath>
#include <set>
#include <string>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "catalogue/CarSetup.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "content/game/game_harness.h"
#include "menu/MenuAnimController.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "online/GPG.h"
#include "road/RoadManager.h"
#include "run/IngameController.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;



using Snapshot = decltype(GameHarness::StoreSnapshot());

// The keys whose values differ between two snapshots, added keys included.
std::set<std::string> ChangedKeys(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> changed;
  for (const auto& [key, value] : after) {
    auto it = before.find(key);
    if (it == before.end() || it->second != value) changed.insert(key);
  }
  for (const auto& [key, value] : before)
    if (!after.count(key)) changed.insert(key);
  return changed;
}

TEST(FirstPlayable, AFreshSaveBootsToTheMenuWhichStartsARunOnPolandThatIsDrivenToItsEnd) {
  GameHarness game("first_run");
  ASSERT_TRUE(game.BootInto("main_menu"));
  EXPECT_GE(engine::Time::time(), MainLoader::kSplashSeconds) << "the splash stays up six seconds";
  game.Frame();  // the pickers show their picks when they start
  EXPECT_EQ(TextOf("MoneyText"), "500");
  EXPECT_EQ(TextOf("PostText"), "5");
  EXPECT_TRUE(Shown("MainPanel")) << "the first menu of a start opens on the main panel";

  // The track picker cannot buy tracks yet: own Poland the way a purchase would leave it.
  TrackManager::Instance->UnlockTrack(7);
  const Snapshot before = GameHarness::StoreSnapshot();

  ASSERT_TRUE(game.PlayScript("poland_run.txt"));
  ASSERT_TRUE(game.WaitForScene("scene_poland_day", 5));
  ASSERT_TRUE(game.PassFirstRunHints(15)) << "a fresh save's first run holds for its steering and brake panels";
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", 0), 7);
  EXPECT_EQ(engine::Prefs::GetInt("currentCar", -1), 0);
  CarMovement* car = CarMovement::Instance;
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->trackName, "poland_01");
  ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10)) << "the run never started";

  // The script pauses the run with Escape and resumes it with the pause menu's button.
  ASSERT_TRUE(game.StepUntil([car] { return car->gamePaused; }, 40));
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ASSERT_TRUE(game.StepUntil([car] { return !car->gamePaused; }, 5));
  EXPECT_FALSE(Shown("PauseMenu"));
  EXPECT_GT(car->driftMultiplier, 1.0f) << "the scripted drift raised the multiplier";

  // The run ends when the tank is empty before the first fuel station, unless the car leaves the
  // road or runs into the traffic first.
  ASSERT_TRUE(game.StepUntil([car] { return car->gameEnded; }, 200)) << "the run never ended";
  EXPECT_EQ(TextOf("DistanceText"), IngameController::DistanceText(car->distance * 0.1f));
  EXPECT_GT(car->Score(), 0);

  const int score = car->Score();
  const int earned = static_cast<int>(std::ceil(car->distance * 0.0001)) + car->currentDiff * 20 +
                     ScoresManager::Instance->GetCoins() + 10;
  const int runSeconds = engine::RoundToInt(car->runTime);
  const float km = car->realDistance * 0.001f;
  const std::string setup = car->currentCarSetup ? car->currentCarSetup->objectName : "";
  // A fresh save holds 500 caps, so the run's first ending offers a revive: Escape declines it.
  ASSERT_TRUE(game.StepUntil([] { return Shown("ReviveScreen"); }, 5)) << "no revive offered";
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::Escape));
  game.Frame();
  engine::InputSystem::Get().Feed(engine::InputEvent::KeyUp(engine::Key::Escape));
  game.Frame();
  EXPECT_FALSE(Shown("ReviveScreen"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("FinalMenu"); }, 10)) << "no results after the run";
  EXPECT_EQ(TextOf("DistanceTextFinal"), std::to_string(score));
  EXPECT_TRUE(Shown("NewRecordLabel")) << "the first run on a track is its best";

  ScoresManager* scores = ScoresManager::Instance;
  EXPECT_EQ(engine::Prefs::GetInt(scores->scoreName + "poland_01"), score);
  EXPECT_EQ(engine::Prefs::GetInt(scores->scoreName + "poland_01" + setup), score);
  // The end-of-run caps and postcards are doubled.
  EXPECT_EQ(scores->GetMoney(), ScoresManager::kDefaultMoney + 2 * earned) << "declining the revive cost nothing";
  EXPECT_EQ(engine::Prefs::GetInt(std::string(ScoresManager::moneyKey)), ScoresManager::kDefaultMoney + 2 * earned);
  // Poland's road opens with a town: driving under its sign earns the first postcard.
  EXPECT_GE(car->roadDiff, 0) << "the run passed the first town's sign";
  EXPECT_EQ(scores->GetPostcards(),
            ScoresManager::kDefaultPostcards + 2 * IngameController::PostcardsFor(car->roadDiff));
  EXPECT_EQ(scores->GetCarTotalDrives(0), 1);
  EXPECT_EQ(scores->GetTrackTotalDrives(7), 1);
  EXPECT_EQ(scores->GetCarTotalPoints(0), score);
  EXPECT_NEAR(scores->GetCarTotalDistance(0), km, 0.051);
  EXPECT_NEAR(scores->GetTrackTotalDistance(7), km, 0.051);
  EXPECT_EQ(engine::Prefs::GetInt("driveTime"), runSeconds + 1) << "the run's seconds and one for its end";

  EXPECT_EQ(engine::Prefs::GetInt("steeringTut"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("brakesTut"), 1);

  // Nothing else changed: the keys a run writes, and the picks made in the menu.
  const std::set<std::string> allowed = {
      "currentTrack",
      "lastRiddenCar",
      "CameraType",
      "driveTime",
      scores->scoreName + "poland_01",
      scores->scoreName + "poland_01" + setup,
      scores->postsName + "poland_01",
      std::string(ScoresManager::moneyKey),
      std::string(ScoresManager::postcardKey),
      std::string(ScoresManager::hashKey),
      ScoresManager::CarStatKey("totalCarDistance", 0),
      ScoresManager::CarStatKey("totalCarDrives", 0),
      ScoresManager::CarStatKey("totalCarPoints", 0),
      ScoresManager::CarStatKey("totalTrackDistance", 7),
      ScoresManager::CarStatKey("totalTrackDrives", 7),
      "townsVisited_7",
      std::string(GPG::kAchievementsKey),  // the first town's achievement, kept for the games service
      std::string(LevelingManager::kProgressKey),  // the run's challenge progress
      // The first run's panels, done, and the first-visit card, seen.
      "steeringTut",
      "brakesTut",
      "tutorialSeen",
  };
  for (const std::string& key : ChangedKeys(before, GameHarness::StoreSnapshot()))
    EXPECT_TRUE(allowed.count(key)) << "the run changed \"" << key << "\"";

  // Back to the menu from the results, once the count-up has brought the buttons.
  ASSERT_TRUE(game.StepUntil([] { return Shown("BackBtn"); }, 5));
  EXPECT_EQ(engine::ui::PressButton("BackBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(game.WaitForScene("main_menu", 5));
  game.Frame();
  EXPECT_EQ(TextOf("MoneyText"), std::to_string(ScoresManager::kDefaultMoney + 2 * earned));
  EXPECT_TRUE(Shown("CarPicker")) << "back from a run, the menu opens on the car picker";
  MenuAnimController::Instance->GoToTrackPicker();
  game.Seconds(1);
  EXPECT_EQ(TextOf("TrackName"), "POLAND");
  EXPECT_EQ(TextOf("TrackRecord"), std::to_string(score)) << "the best score under BEST";
  EXPECT_EQ(engine::Prefs::GetInt("driveTime"), runSeconds + 2);
}

TEST(FirstPlayable, TheSceneNamedOnTheCommandLineOpensAfterTheManagersInPlaceOfTheMenu) {
  GameHarness game("scene_after_boot");
  ASSERT_TRUE(game.BootInto("scene_mars_day"));
  ASSERT_TRUE(game.PassFirstRunHints(15));
  EXPECT_GE(engine::Time::time(), MainLoader::kSplashSeconds);
  EXPECT_NE(GPG::Instance, nullptr) << "every manager was made first";
  ASSERT_NE(CarMovement::Instance, nullptr);
  EXPECT_EQ(CarMovement::Instance->trackName, "mars_01");
  CarMovement* car = CarMovement::Instance;
  EXPECT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10)) << "the run starts at once";
  MainLoader::SetSceneAfterBoot({});
  EXPECT_EQ(MainLoader::SceneAfterBoot(), "main_menu");
}

TEST(FirstPlayable, ThePauseMenuRestartsTheRunOrLeavesForTheMenu) {
  GameHarness game("pause_menu");
  ASSERT_TRUE(game.BootInto("scene_desert_day"));
  CarMovement* car = CarMovement::Instance;
  ASSERT_TRUE(game.PassFirstRunHints(15));
  ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10));
  game.StepUntil([] { return false; }, 3);
  const float driven = car->distance;
  ASSERT_GT(driven, 0);

  EXPECT_EQ(engine::ui::PressButton("PauseBtn"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(car->gamePaused);
  EXPECT_TRUE(Shown("PauseMenu"));
  EXPECT_EQ(engine::ui::PressButton("RestartBtn"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(car->gamePaused);
  EXPECT_FALSE(Shown("PauseMenu"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(car->distance, 0) << "a new run in the same scene";
  EXPECT_EQ(TextOf("DistanceText"), "000");
  EXPECT_TRUE(game.StepUntil([car] { return !car->startDelay; }, 10));

  EXPECT_EQ(engine::ui::PressButton("PauseBtn"), engine::ui::PressResult::Pressed);
  EXPECT_EQ(engine::ui::PressButton("MenuBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(game.WaitForScene("main_menu", 3)) << "the menu loads in real time, even while paused";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Prefs::GetInt("driveTime"), 1);
  MainLoader::SetSceneAfterBoot({});
}

}  // namespace

namespace {

TEST(FirstPlayable, TheLearnerParkPickedInTheMenuEndsAtItsExitBackInTheMenu) {
  GameHarness game("learner_park");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  game.OpenTrackPicker();
  EXPECT_EQ(engine::ui::PressButton("TrackLeft"), engine::ui::PressResult::Pressed);
  EXPECT_EQ(TextOf("TrackName"), "LEARNER PARK");
  EXPECT_EQ(engine::ui::PressButton("PlayButton"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(game.WaitForScene("learner_park_scene", 3));
  CarMovement* car = CarMovement::Instance;
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->isTutorial);
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", 0), -1);
  ASSERT_TRUE(game.StepUntil([car] { return car->carLoaded && !car->startDelay; }, 10));
  // No fuel is used in the park; the exit across the road takes the car back to the menu.
  ASSERT_TRUE(game.WaitForScene("main_menu", 90)) << "the car never reached the exit";
  EXPECT_EQ(engine::Prefs::GetInt("driveTime"), 1);
}

}  // namespace
