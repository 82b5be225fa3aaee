// The menu's pickers and counters on the game's own menu scene: which cars and tracks can be
// picked, what picking stores, and which scene a picked track starts.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/CarTweener.h"
#include "menu/MenuAnimController.h"
#include "menu/TrackTweener.h"
#include "online/RemoteConfigManager.h"
#include "menu/menu_fixture.h"
#include "services/Services.h"
#include "services/recording_services.h"

namespace {
using menu_testing::MenuTest;

TEST_F(MenuTest, PickedTracksNameTheLocationScenesInTrackOrder) {
  const char* expected[] = {"",
                            "scene_desert_day",
                            "scene_snow_day",
                            "scene_forest_day",
                            "scene_japan_day",
                            "scene_vietnam_day",
                            "scene_france_day",
                            "scene_mars_day",
                            "scene_poland_day",
                            "scene_mexico_day",
                            "scene_ukraine_day",
                            ""};
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(i), expected[i]) << i;
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(-1), "");
}

TEST_F(MenuTest, TheTrackPickerRingsThroughTheLearnerParkAndTheOwnedTracksOnly) {
  tracks->UnlockTrack(7);
  tracks->UnlockTrack(2);
  OpenMenu();
  TrackTweener* picker = TrackTweener::Instance;
  EXPECT_EQ(picker->currentTrack, 0);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    picker->NextTrack();
    seen.push_back(picker->currentTrack);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 7, -1, 0, 2}));
  picker->PrevTrack();
  picker->PrevTrack();
  EXPECT_EQ(picker->currentTrack, -1);
  EXPECT_EQ(picker->GetPickedTrack(), 0);
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", 99), -1);
  EXPECT_EQ(TextOf("TrackName"), "LEARNER PARK");

  picker->SetTrack(7);
  EXPECT_EQ(picker->GetPickedTrack(), 8);
  EXPECT_EQ(tracks->GetTrack(), 7);
  EXPECT_EQ(engine::Prefs::GetInt("currentTrack", 0), 7);
  EXPECT_EQ(TextOf("TrackNumber"), "#008");
  EXPECT_EQ(TextOf("TrackName"), "POLAND");
  EXPECT_EQ(TextOf("TrackRecord"), "BEST 0");

  picker->Pick();
  picker->NextTrack();
  EXPECT_EQ(picker->currentTrack, 7) << "no steps once a run is being started";
}

TEST_F(MenuTest, TheCarPickerPagesThroughTheOwnedCarsInRowsAndStoresThePick) {
  // Seven owned cars: rows of five are [0 1 2 3 4] and [5 6] by position.
  for (int car : {3, 5, 9, 12, 40}) cars->UnlockCar(car);
  OpenMenu(false);
  CarTweener* picker = CarTweener::Instance;
  ASSERT_EQ(picker->ownedCars, (std::vector<int>{0, 3, 5, 9, 12, 28, 40}));
  EXPECT_EQ(picker->CurrentCar(), 0);
  picker->PrevCar();
  EXPECT_EQ(picker->currentPosition, 6) << "before the first car comes the last";
  picker->NextCar();
  EXPECT_EQ(picker->currentPosition, 0);
  const struct {
    int from;
    bool down;
    int to;
  } rows[] = {{3, true, 6}, {1, true, 6}, {6, true, 1}, {6, false, 1}, {1, false, 6}, {4, false, 6}};
  for (const auto& c : rows) {
    picker->currentPosition = c.from;
    c.down ? picker->DownCar() : picker->UpCar();
    EXPECT_EQ(picker->currentPosition, c.to) << "from " << c.from << (c.down ? " down" : " up");
  }
  picker->currentPosition = 3;
  picker->NextCar();
  EXPECT_EQ(picker->CurrentCar(), 12);
  EXPECT_EQ(cars->GetCurrentCarIndex(), 12);
  EXPECT_EQ(engine::Prefs::GetInt("currentCar", 0), 12);
  EXPECT_EQ(TextOf("CarCount"), "5 / 7");
}

TEST_F(MenuTest, TheCurrencyCountersShowTheBalancesInBoxesSizedToTheirDigits) {
  OpenMenu();
  EXPECT_EQ(TextOf("MoneyText"), "500");
  EXPECT_EQ(TextOf("PostText"), "5");
  scores->AddMoney(734);  // the store refreshes the menu itself
  EXPECT_EQ(TextOf("MoneyText"), "1234");
  auto* box = engine::GameObject::Find("MoneyText")->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(box->sizeDelta().x, 112);
  EXPECT_FLOAT_EQ(box->sizeDelta().y, 70);
  scores->AddPostcards(-5);
  EXPECT_EQ(TextOf("PostText"), "0");
  EXPECT_FLOAT_EQ(engine::GameObject::Find("PostText")->GetComponent<engine::ui::RectTransform>()->sizeDelta().x, 28);
}

TEST_F(MenuTest, PlayShowsTheLoadingScreenAndStartsThePickedSceneOnce) {
  tracks->UnlockTrack(7);
  int started = 0;
  engine::SceneManager::Register("scene_poland_day", [&started] { ++started; });
  engine::SceneManager::Register("learner_park_scene", [&started] { started += 100; });
  OpenMenu();
  TrackTweener::Instance->SetTrack(7);
  MenuAnimController* menu = MenuAnimController::Instance;
  ScoresManager::isZenMode = true;
  menu->GoToPlay();
  menu->GoToPlay();
  EXPECT_TRUE(engine::GameObject::Find("LoadingScreen") != nullptr);
  StepSeconds(1.4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main_menu");
  StepSeconds(0.2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "scene_poland_day");
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(ScoresManager::isZenMode) << "only the learner park and the tutorial leave zen mode";

  // The learner park (picked track 0) leaves zen mode and says so in the store.
  OpenMenu();
  TrackTweener::Instance->SetTrack(-1);
  MenuAnimController::Instance->GoToPlay();
  StepSeconds(1.6);
  EXPECT_EQ(started, 101);
  EXPECT_FALSE(ScoresManager::isZenMode);
  EXPECT_EQ(engine::Prefs::GetInt("isZenModeOn", 1), 0);
}

TEST_F(MenuTest, ASeasonalJapanSceneFromTheRemoteConfigurationIsStartedWhenItExists) {
  services_testing::ResetServicesOnExit resetServices;
  auto recording = std::make_unique<services_testing::RecordingRemoteConfig>();
  recording->Preset({{"dodidire_scene_name", "scene_japan_hanami"}});
  services::Services::SetRemoteConfig(std::move(recording));
  engine::GameObject::Create("Config")->AddComponent<RemoteConfigs::RemoteConfigManager>();
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(4), "scene_japan_day") << "no such scene: the plain one";
  engine::SceneManager::Register("scene_japan_hanami", [] {});
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(4), "scene_japan_hanami");
}

}  // namespace
