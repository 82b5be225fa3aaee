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

// Follows a pick from the track picker to the scene it starts, and checks the counters that show
// the player's balances. SetTrack counts from -1 for the learner park, while TrackIndexToSceneName
// uses numbers one higher, so SetTrack(7) leads to index 8, scene_poland_day. GoToPlay puts up the
// loading screen and changes scene only after a wait, so tests register counting scenes beforehand
// and step past it. A remote setting can replace the Japan scene's name, but only with a scene
// that is registered.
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
  // Both ends are included: 0 and 11 lie outside the ten locations and give an empty name,
  // although play on picked track 0 starts learner_park_scene.
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(i), expected[i]) << i;
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(-1), "");
}

TEST_F(MenuTest, TheCurrencyCountersShowTheBalancesInBoxesSizedToTheirDigits) {
  OpenMenu();
  EXPECT_EQ(TextOf("MoneyText"), "500");
  EXPECT_EQ(TextOf("PostText"), "5");
  // 500 + 734 = 1234, a change from three digits to four, so the box has to be resized as well as
  // the text.
  scores->AddMoney(734);  // the store refreshes the menu itself
  EXPECT_EQ(TextOf("MoneyText"), "1234");
  auto* box = engine::GameObject::Find("MoneyText")->GetComponent<engine::ui::RectTransform>();
  // Four digits at 28 each; the single "0" further down gives 28.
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
  // Adding 100 here and 1 for the other scene lets one number tell the starts apart: 1 is one
  // start of the picked track, 101 is one of each, and a doubled start would show as 2.
  engine::SceneManager::Register("learner_park_scene", [&started] { started += 100; });
  OpenMenu();
  TrackTweener::Instance->SetTrack(7);
  MenuAnimController* menu = MenuAnimController::Instance;
  ScoresManager::isZenMode = true;
  menu->GoToPlay();
  // The second press falls within the wait of the first and must not start the scene again.
  menu->GoToPlay();
  EXPECT_TRUE(engine::GameObject::Find("LoadingScreen") != nullptr);
  // The wait ends between 1.4 s and 1.6 s, which is why tests that only need the result step 1.6
  // s.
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
  // Has to be filled before the move below, which leaves this pointer empty.
  recording->Preset({{"dodidire_scene_name", "scene_japan_hanami"}});
  services::Services::SetRemoteConfig(std::move(recording));
  // Created once the preset service is in place, so the manager has a value to read.
  engine::GameObject::Create("Config")->AddComponent<RemoteConfigs::RemoteConfigManager>();
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(4), "scene_japan_day") << "no such scene: the plain one";
  // An empty loader is enough, because only the scene's existence counts. The same index now gives
  // another name, so the lookup is made at each call and not remembered from the first.
  engine::SceneManager::Register("scene_japan_hanami", [] {});
  EXPECT_EQ(MenuAnimController::TrackIndexToSceneName(4), "scene_japan_hanami");
}

}  // namespace
