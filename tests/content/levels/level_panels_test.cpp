// The level screens on the real scenes: the results' level panel stamping and levelling up after a
// run, the free car that comes with it, the menu's progress panel and level window, and the town
// bars of the track picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "catalogue/CarsManager.h"
#include "catalogue/TrackManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "menu/MenuAnimController.h"
#include "online/GPG.h"
#include "run/AchievementTrack.h"
#include "catalogue/SaveText.h"
#include "run/LevelingManager.h"
#include "services/AtomicFile.h"
#include "services/Services.h"
#include "services/recording_services.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;


// Ends a run without steering: the car runs until it leaves the road, meets the traffic or runs
// dry, the revive offer is declined, and the results open.
::testing::AssertionResult DriveToResults(GameHarness& game) {
  CarMovement* car = CarMovement::Instance;
  if (!car) return ::testing::AssertionFailure() << "no run";
  if (!game.StepUntil([car] { return car->gameEnded; }, 240)) return ::testing::AssertionFailure() << "no end";
  if (game.StepUntil([] { return Shown("ReviveScreen"); }, 5)) {
    engine::ui::PressButton("NoBtn");
    game.Frame();
  }
  if (!game.StepUntil([] { return Shown("FinalMenu"); }, 10)) return ::testing::AssertionFailure() << "no results";
  return ::testing::AssertionSuccess();
}

TEST(LevelPanels, ARunThatFinishesTheLastChallengeOfALevelStampsItRaisesTheLevelAndGivesTheFreeCar) {
  GameHarness game("level_up");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  // Level 6 ("Drive 2km") with 1.9 km driven and the other two done and shown: a short run does it.
  engine::Prefs::SetString(LevelingManager::kProgressKey, "5;1.00;1.90;100.00;1;0;1");
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  LevelingManager* levels = LevelingManager::Instance;
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->currentLevel, 5);
  EXPECT_FALSE(CarsManager::Instance->CarUnlocked(40)) << "the free car of level 6 is not owned yet";

  ASSERT_TRUE(DriveToResults(game));
  EXPECT_TRUE(Shown("LevelPanel"));
  EXPECT_EQ(levels->currentLevel, 6) << "the level rises as the panel shows";
  EXPECT_TRUE(CarsManager::Instance->CarUnlocked(40));
  EXPECT_EQ(engine::Prefs::GetString(LevelingManager::kProgressKey), "6;0.00;0.00;0.00;0;0;0");

  // The stamp of the second challenge after 0.55 s, then the free-car window after a second.
  game.StepUntil([] { return false; }, 0.7);
  EXPECT_TRUE(Shown("Ch2Icon"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("FreeCarWindow"); }, 1.5));
  EXPECT_EQ(TextOf("CarTitle"), "FREE CAR!");
  EXPECT_EQ(TextOf("CarDescr"), "You get a new FREE CAR for reaching next level!");
  EXPECT_TRUE(Shown("Car2Panel"));
  EXPECT_FALSE(Shown("Car1Panel"));
  // Then the lines turn over to level 7's challenges, ticks cleared.
  ASSERT_TRUE(game.StepUntil([] { return TextOf("Challenge3") == "Learn to drive"; }, 2.5));
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 6/20");
  EXPECT_EQ(TextOf("Challenge1"), "Collect 15 postcards <b>(0/15)</b>");
  EXPECT_FALSE(Shown("Ch1Icon"));
  EXPECT_FALSE(Shown("Ch2Icon"));
  engine::ui::PressButton("CloseButton");
  MainLoader::SetSceneAfterBoot({});
}

TEST(LevelPanels, TheLevelUpSavesTheNewLevelToTheCloudWithItsPlayedTime) {
  services_testing::ResetServicesOnExit resetServices;
  GameHarness game("level_up_cloud");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  const std::filesystem::path folder =
      game.dataDir().parent_path() / ("kalvero_level_cloud_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "account.json") << R"({"id": "ada-7", "name": "Ada"})";
  services::ServiceOptions options;
  options.gamesServiceDir = folder.string();
  services::InstallLocalServices(options, game.dataDir());
  // The slot's save text as the games-service folder holds it.
  auto slot = [&] {
    auto file = services::ReadWholeFile(folder / "savedgames.json");
    if (!file) return std::string();
    auto all = nlohmann::json::parse(*file, nullptr, false);
    return all.is_discarded() ? std::string()
                              : all.value("ada-7", nlohmann::json::object())
                                    .value("kalvero_main_savegame", nlohmann::json::object())
                                    .value("data", std::string());
  };
  auto section = [](const std::string& text, size_t at) {
    const auto p = savetext::Split(text, '$');
    return at < p.size() ? std::string(p[at]) : std::string();
  };

  engine::Prefs::SetString(LevelingManager::kProgressKey, "5;1.00;1.90;100.00;1;0;1");
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  ASSERT_TRUE(GPG::Instance->Auth());
  ASSERT_TRUE(DriveToResults(game));
  ASSERT_TRUE(game.StepUntil([] { return Shown("FreeCarWindow"); }, 2.5));
  const int before = GPG::Instance->timePlayed;
  // A second later the rocket: one more unit of played time, and the new level goes to the cloud.
  ASSERT_TRUE(game.StepUntil([&] { return GPG::Instance->timePlayed == before + 1; }, 1.5));
  ASSERT_TRUE(game.StepUntil([&] { return section(slot(), 0) == std::to_string(before + 1); }, 1));
  EXPECT_EQ(section(slot(), 13), "6;0.00;0.00;0.00;0;0;0");
  MainLoader::SetSceneAfterBoot({});
  std::filesystem::remove_all(folder);
}

TEST(LevelPanels, ARunShortOfTheTargetStoresItsProgressAndTheLevelStays) {
  GameHarness game("level_progress");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  ASSERT_TRUE(DriveToResults(game));
  EXPECT_EQ(LevelingManager::Instance->currentLevel, 0);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 0/20");
  EXPECT_EQ(TextOf("Challenge1"), "Get some gas");
  const std::string stored = engine::Prefs::GetString(LevelingManager::kProgressKey);
  EXPECT_EQ(stored.substr(0, 2), "0;") << stored;
  MainLoader::SetSceneAfterBoot({});
}

TEST(LevelPanels, TheMenuShowsTheLevelItsChallengesAndTheLevelWindow) {
  GameHarness game("level_menu");
  engine::Prefs::SetString(LevelingManager::kProgressKey, "12;3.00;120.00;0.00;1;0;0");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  EXPECT_EQ(TextOf("LevelTitle"), "Level 12/20");
  EXPECT_EQ(TextOf("InfoChallenge1"), "1. Drive The Doggo for 5km in Snowplough <b>(3.0/5)</b>");
  EXPECT_EQ(TextOf("CarDescr"), "Next FREE CAR at LEVEL 15!");
  EXPECT_TRUE(Shown("Done1")) << "the done challenge is marked";
  EXPECT_FALSE(Shown("Done2"));
  EXPECT_TRUE(Shown("InfoCar4"));

  EXPECT_EQ(engine::ui::PressButton("Leveling Btn"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(Shown("LevelInfoWindow"));
  EXPECT_EQ(TextOf("InfoTitle"), "LEVEL 12/20");
  EXPECT_EQ(TextOf("InfoDescr"), "Next FREE CAR at level 15");
  EXPECT_TRUE(Shown("Info4Panel"));
  EXPECT_TRUE(Shown("Chall1IconDone"));
  EXPECT_FALSE(Shown("Chall2IconDone"));

  // A tap on a line explains it.
  EXPECT_EQ(engine::ui::PressButton("InfoTap2"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(Shown("ChallengeDescription"));
  EXPECT_EQ(TextOf("ChallTitle"), "Destroy 10 cars");
  EXPECT_FALSE(Shown("DriftBtn"));
}

TEST(LevelPanels, TheProgressPanelStandsOnTheMainPanelOnlyAndLeavesThePickersAndWallsClear) {
  GameHarness game("level_menu_panels");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Seconds(1);
  MenuAnimController* menu = MenuAnimController::Instance;
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Shown("LevelInfo"));
  auto move = [&](void (MenuAnimController::*to)()) {
    (menu->*to)();
    game.Seconds(1);
  };
  const struct {
    void (MenuAnimController::*to)();
    const char* panel;
  } steps[] = {
      {&MenuAnimController::GoToCarPicker, "CarPicker"},     {&MenuAnimController::GoToKeys, "KeysPanel"},
      {&MenuAnimController::GoBackKeys, "CarPicker"},        {&MenuAnimController::GoToTrackPicker, "TrackPicker"},
      {&MenuAnimController::GoToAchievements, "AchievementsPanel"},
  };
  for (const auto& step : steps) {
    move(step.to);
    EXPECT_TRUE(Shown(step.panel)) << step.panel;
    EXPECT_FALSE(Shown("LevelInfo")) << "over " << step.panel;
  }
  move(&MenuAnimController::GoBackAchievements);
  move(&MenuAnimController::GoBackTrackPicker);
  move(&MenuAnimController::GoBackCarPicker);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_TRUE(Shown("LevelInfo")) << "back with the main panel";
  EXPECT_EQ(TextOf("LevelTitle"), "Level 0/20");
}

TEST(LevelPanels, TheTownBarsShowTheTownsReachedOnTheChosenTrack) {
  GameHarness game("town_bars");
  ASSERT_TRUE(game.BootInto("main_menu"));
  game.Frame();
  game.OpenTrackPicker();
  AchievementTrack* bars = AchievementTrack::Instance;
  ASSERT_NE(bars, nullptr);
  const int track = TrackManager::Instance->currentTrackIndex;
  ASSERT_GE(track, 0);
  struct Case {
    int towns;
    std::array<bool, 5> shown;
  };
  for (const Case& c : {Case{3, {true, true, true, false, false}}, Case{7, {false, false, false, false, true}},
                        Case{0, {false, false, false, false, false}}}) {
    GPG::townsVisited[static_cast<size_t>(track)] = c.towns;
    bars->ShowAch();
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(bars->townBars[i].Get()->activeSelf(), c.shown[i]) << c.towns << " " << i;
  }
  GPG::townsVisited[static_cast<size_t>(track)] = 0;
}

}  // namespace
