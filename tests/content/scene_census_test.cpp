// The census of the game's scenes: every scene is built headless the way the program builds it,
// after the boot made the managers, and counted against one table of what each scene must hold: a
// component type, how many of it at least, and whether each has to be enabled. Pool copies and the
// pools' own templates count; the engine's templates, kept outside every scene, do not. A component
// that is built but placed in no scene fails here. Adding a row is one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "boot/MainLoader.h"
#include "boot/SaveNotice.h"
#include "car/CarFollow.h"
#include "car/CarMovement.h"
#include "car/CarSoundManager.h"
#include "car/ReviveMe.h"
#include "car/CarEffects.h"
#include "car/CheckGamepadOn.h"
#include "car/ControllerOnOff.h"
#include "car/SteerButton.h"
#include "car/SwipeDetector.h"
#include "car/WreckChange.h"
#include "car/PowerupManager.h"
#include "content/demo/promo_scenes.h"
#include "content/game/game_harness.h"
#include "content/scenes/location_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "menu/CarTweener.h"
#include "menu/BuyCarBox.h"
#include "menu/BuyCoolBox.h"
#include "menu/BuyTrackBox.h"
#include "menu/CarDriveStats.h"
#include "menu/CarLogos.h"
#include "menu/CarPicker.h"
#include "menu/CarZoom.h"
#include "menu/ColorButton.h"
#include "menu/CoolnessButton.h"
#include "menu/CoolnessSwitch.h"
#include "menu/DowngradeCarBox.h"
#include "menu/GarageBox.h"
#include "menu/GarageTween.h"
#include "menu/LowMoneyBox.h"
#include "menu/MainMenuCars.h"
#include "menu/MenuCarMaterial.h"
#include "menu/MenuCarMaterials.h"
#include "menu/StatsLabel.h"
#include "menu/StatsLabelGarage.h"
#include "menu/SwitchIndicator.h"
#include "menu/TrackDriveStats.h"
#include "menu/TrackPicker.h"
#include "menu/UpgradeCarBox.h"
#include "online/DioramaEventController.h"
#include "online/DodidireDioramaEventController.h"
#include "online/DryCrumbsDioramaEventController.h"
#include "online/SnowploughDioramaEventController.h"
#include "car/SteeringType.h"
#include "car/SensitivityControler.h"
#include "car/SteeringRenderings.h"
#include "menu/ButtonAnimationController.h"
#include "menu/ButtonSelector.h"
#include "menu/FpsChecker.h"
#include "menu/IndiToggle.h"
#include "menu/MainMenuController.h"
#include "menu/MenuAnimController.h"
#include "menu/MusicToggle.h"
#include "menu/ReviveToggle.h"
#include "menu/SoundToggle.h"
#include "menu/SubsToggle.h"
#include "menu/SimpleImage.h"
#include "menu/UILeanedRect.h"
#include "menu/ZenModeToggle.h"
#include "menu/PlayerPresenter.h"
#include "menu/AchKeychain.h"
#include "menu/AchList.h"
#include "menu/BuyCharBox.h"
#include "menu/KeyKeychain.h"
#include "menu/KeyPinRandom.h"
#include "menu/KeyRingRotation.h"
#include "menu/KeyScroller.h"
#include "menu/KeysList.h"
#include "menu/KeysRotator.h"
#include "menu/LowMoneyBox.h"
#include "menu/PhotoList.h"
#include "menu/PhotoPined.h"
#include "menu/PhotoScroller.h"
#include "online/DatabaseManager.h"
#include "online/NetworkDebuger.h"
#include "online/LeaderboardEntry.h"
#include "online/LeaderboardManager.h"
#include "online/LeaderboardPages.h"
#include "online/LeaderboardView.h"
#include "online/NextPlayerController.h"
#include "online/PlayerScore.h"
#include "online/PlayerScoresTable.h"
#include "menu/ScrollLeadList.h"
#include "menu/SwitchOnOff.h"
#include "menu/TrackTweener.h"
#include "online/Ads.h"
#include "online/GPG.h"
#include "online/PrivacyPolicy.h"
#include "online/RemoteConfigManager.h"
#include "online/ShareImage.h"
#include "road/MaterialsManager.h"
#include "road/RoadGround.h"
#include "road/RoadManager.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/DesertRoad.h"
#include "road/locations/ForestRoad.h"
#include "road/locations/FranceRoad.h"
#include "road/locations/HanamiRoad.h"
#include "road/locations/JapanRoad.h"
#include "road/locations/MarsRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/SnowRoad.h"
#include "road/locations/TutorialRoad.h"
#include "road/locations/VietnamRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/life/AICars.h"
#include "road/life/CarAI.h"
#include "road/life/CarAIVisual.h"
#include "road/life/CarAlert.h"
#include "road/life/CarWreck.h"
#include "road/life/ChangeAIVisual.h"
#include "road/life/LearnerBackMain.h"
#include "road/life/LearnerRobot.h"
#include "road/life/LearnerRobotsManager.h"
#include "road/life/LearnerRobotsRoute.h"
#include "road/life/ObjectAI.h"
#include "road/life/PolicePatrol.h"
#include "road/life/TireStack.h"
#include "road/life/WreckedCarPlacer.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/Motel.h"
#include "road/roadside/ObstacleManager.h"
#include "road/roadside/RoadCones.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/SideObjects.h"
#include "road/roadside/TownWelcome.h"
#include "road/roadside/WelcomeSign.h"
#include "road/scenery/AnimDefaultEnable.h"
#include "road/scenery/CameraShake.h"
#include "road/scenery/ChildRandomHeight.h"
#include "road/scenery/ChildRandomOnX.h"
#include "road/scenery/ChildrenOn.h"
#include "road/scenery/ChristmasAddon.h"
#include "road/scenery/ChristmasGift.h"
#include "road/scenery/Clearer.h"
#include "road/scenery/Cobblestone.h"
#include "road/scenery/CustomCullDistance.h"
#include "road/scenery/DelayedOff.h"
#include "road/scenery/FallingSnow.h"
#include "road/scenery/Hologram.h"
#include "road/scenery/LockedMaterial.h"
#include "road/scenery/MarsAnimMove.h"
#include "road/scenery/MirabellAnimController.h"
#include "road/scenery/MirabellMove.h"
#include "road/scenery/MoveAnimCar.h"
#include "road/scenery/MoveTo.h"
#include "road/scenery/OnOfTwo.h"
#include "road/scenery/PlaceGrassScript.h"
#include "road/scenery/RandomChild.h"
#include "road/scenery/TreeLights.h"
#include "road/scenery/TriggerOn.h"
#include "road/scenery/TurnOnOther.h"
#include "road/scenery/TurnOtherOn.h"
#include "run/DriftDescription.h"
#include "run/IngameController.h"
#include "run/SubtitleManager.h"
#include "run/ZenModeIngame.h"
#include "run/ZenOff.h"
#include "run/AchievementTrack.h"
#include "run/ChallengeDescription.h"
#include "run/CameraRotate.h"
#include "run/IngameController.h"
#include "run/SideAlerts.h"
#include "run/PhotoMode.h"
#include "run/LevelingInfo.h"
#include "run/LevelingUI.h"
#include "run/tutorial/SteeringHalves.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/Tutorial01.h"
#include "run/tutorial/Tutorial01Coin.h"
#include "run/tutorial/Tutorial02.h"
#include "run/tutorial/Tutorial03.h"
#include "run/tutorial/Tutorial04.h"
#include "run/tutorial/Tutorial05.h"
#include "run/tutorial/TutorialBrakes.h"
#include "run/tutorial/TutorialCones.h"
#include "run/tutorial/TutorialDestroyed.h"
#include "run/tutorial/TutorialInfo.h"
#include "run/tutorial/TutorialLearner.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialPicked.h"
#include "run/tutorial/TutorialSteering.h"

namespace {
using game_testing::GameHarness;

// Components of type T in the active scene's objects (not the engine's templates); only enabled
// ones when `enabledOnly`.
template <class T>
int Count(bool enabledOnly) {
  int n = 0;
  for (engine::GameObject* o : engine::World::Get().objects()) {
    if (!o || o->isTemplate()) continue;
    for (const auto& c : o->components())
      if (const auto* t = dynamic_cast<const T*>(c.get()); t && (!enabledOnly || t->enabled())) ++n;
  }
  return n;
}

struct Row {
  std::string_view scene;  // a scene name, or one of the groups below
  std::string_view component;
  int (*count)(bool enabledOnly);
  int atLeast;
  bool enabled;  // every one of them has its own enabled flag set
};

#define ROW(scene, Type, atLeast, enabled) Row{scene, #Type, &Count<Type>, atLeast, enabled}

// Groups of scenes a row can name.
constexpr std::string_view kEveryLocation = "<every location>";  // the ten locations
constexpr std::string_view kEveryRun = "<every run>";            // the locations, the tutorial, the learner park

constexpr std::string_view kDesert = "scene_desert_day", kSnow = "scene_snow_day", kForest = "scene_forest_day",
                           kJapan = "scene_japan_day", kVietnam = "scene_vietnam_day", kFrance = "scene_france_day",
                           kMars = "scene_mars_day", kPoland = "scene_poland_day", kMexico = "scene_mexico_day",
                           kUkraine = "scene_ukraine_day", kPark = "learner_park_scene";

const Row kCensus[] = {
    // The boot and the menu.
    ROW("boot", MainLoader, 1, true),
    ROW("main_menu", MenuAnimController, 1, true),
    ROW("main_menu", SaveNotice, 1, true),
    ROW("main_menu", DatabaseManager, 1, true),
    ROW("main_menu", NetworkDebuger, 1, true),
    ROW("main_menu", CarTweener, 1, true),
    ROW("main_menu", TrackTweener, 1, true),
    ROW("main_menu", MenuCarMaterials, 1, true),
    ROW("main_menu", MenuCarMaterial, 153, true),
    ROW("main_menu", CoolnessSwitch, 1, true),
    ROW("main_menu", MainMenuCars, 1, true),
    ROW("main_menu", CarZoom, 1, true),
    ROW("main_menu", CarLogos, 1, true),
    ROW("main_menu", GarageTween, 1, true),
    ROW("main_menu", GarageBox, 1, true),
    ROW("main_menu", ColorButton, 4, true),
    ROW("main_menu", CoolnessButton, 2, true),
    ROW("main_menu", SwitchIndicator, 1, true),
    ROW("main_menu", StatsLabel, 3, true),
    ROW("main_menu", StatsLabelGarage, 3, true),
    ROW("main_menu", CarDriveStats, 1, true),
    ROW("main_menu", TrackDriveStats, 1, true),
    ROW("main_menu", CarPicker, 1, true),
    ROW("main_menu", TrackPicker, 1, true),
    ROW("main_menu", BuyCarBox, 1, true),
    ROW("main_menu", BuyCoolBox, 1, true),
    ROW("main_menu", BuyTrackBox, 1, true),
    ROW("main_menu", LowMoneyBox, 1, true),
    ROW("main_menu", UpgradeCarBox, 1, true),
    ROW("main_menu", DowngradeCarBox, 1, true),
    ROW("main_menu", RemoteConfigs::DioramaEventController, 11, true),
    ROW("main_menu", RemoteConfigs::DodidireDioramaEventController, 1, true),
    ROW("main_menu", RemoteConfigs::SnowploughDioramaEventController, 1, true),
    ROW("main_menu", RemoteConfigs::DryCrumbsDioramaEventController, 1, true),
    ROW("main_menu", AnimDefaultEnable, 1, true),
    ROW("main_menu", LockedMaterial, 1, true),
    ROW("main_menu", Clearer, 1, true),
    ROW("main_menu", ChristmasGift, 1, true),
    ROW("main_menu", RemoteConfigs::RemoteConfigManager, 1, true),
    ROW("main_menu", PrivacyPolicy, 1, true),
    // The TOP DRIVERS screen: its manager, page source, table of ten rows and scrolling list.
    ROW("main_menu", LeaderboardManager, 1, true),
    ROW("main_menu", LeaderboardPages, 1, true),
    ROW("main_menu", PlayerScoresTable, 1, true),
    ROW("main_menu", PlayerScore, 10, true),
    ROW("main_menu", ScrollLeadList, 1, true),
    // The long-lived managers of the games service and the ads, made by the boot.
    ROW("main_menu", GPG, 1, true),
    ROW("main_menu", Ads, 1, true),
    // The results' share button.
    ROW(kEveryRun, ShareImage, 1, true),
    ROW("main_menu", LevelingInfo, 1, false),
    ROW("main_menu", SwipeDetector, 1, true),
    ROW("main_menu", SwitchOnOff, 1, true),
    ROW("main_menu", CheckGamepadOn, 1, true),
    ROW("main_menu", ControllerOnOff, 1, true),
    ROW("main_menu", AchievementTrack, 1, true),
    ROW("main_menu", ChallengeDescription, 1, true),
    ROW("main_menu", MainMenuController, 1, true),
    ROW("main_menu", ButtonAnimationController, 10, true),
    ROW("main_menu", ButtonSelector, 1, true),
    ROW("main_menu", FpsChecker, 1, true),
    ROW("main_menu", UILeanedRect, 5, true),
    ROW("main_menu", SimpleImage, 1, true),
    ROW("main_menu", SoundToggle, 1, true),
    ROW("main_menu", MusicToggle, 1, true),
    ROW("main_menu", SubsToggle, 1, true),
    ROW("main_menu", IndiToggle, 1, true),
    ROW("main_menu", ZenModeToggle, 1, true),
    ROW("main_menu", ReviveToggle, 1, true),
    ROW("main_menu", CameraType, 1, true),
    ROW("main_menu", SteeringType, 1, true),
    ROW("main_menu", SensitivityControler, 1, true),
    ROW("main_menu", KeysList, 1, true),
    ROW("main_menu", KeyKeychain, 306, true),
    ROW("main_menu", KeyPinRandom, 306, true),
    ROW("main_menu", KeyRingRotation, 306, true),
    ROW("main_menu", KeyScroller, 2, true),
    ROW("main_menu", KeysRotator, 2, true),
    ROW("main_menu", AchList, 2, true),
    ROW("main_menu", AchKeychain, 37, true),
    ROW("main_menu", PhotoList, 1, true),
    ROW("main_menu", PhotoPined, 22, true),
    ROW("main_menu", PhotoScroller, 1, true),
    ROW("main_menu", PlayerPresenter, 2, true),
    ROW("main_menu", BuyCharBox, 1, true),
    ROW("main_menu", LowMoneyBox, 1, true),
    ROW("main_menu", SteeringRenderings, 1, true),
    ROW("main_menu", TurnOnOther, 1, true),

    // Every run: the car, its camera and sounds, the road, the look, the run screen.
    ROW(kEveryRun, CarMovement, 1, true),
    ROW(kEveryRun, CarFollow, 1, true),
    ROW(kEveryRun, CarSoundManager, 1, true),
    ROW(kEveryRun, RoadManager, 1, true),
    ROW(kEveryRun, RoadGround, 1, true),
    ROW(kEveryRun, MaterialsManager, 1, true),
    ROW(kEveryRun, IngameController, 1, true),
    ROW(kEveryRun, SaveNotice, 1, true),
    ROW(kEveryRun, SubtitleManager, 1, true),
    ROW(kEveryRun, ReviveMe, 1, true),
    ROW(kEveryRun, ZenOff, 1, true),
    ROW(kEveryRun, DelayedOff, 1, true),  // the achievement notice's timer
    ROW(kEveryRun, SideAlerts, 1, true),
    // The leaderboard manager lives from the boot on, its network overlay among its children.
    ROW(kEveryRun, DatabaseManager, 1, true),
    ROW(kEveryRun, NetworkDebuger, 1, true),
    ROW(kEveryRun, PhotoMode, 1, true),
    ROW(kEveryRun, CameraRotate, 1, false),
    ROW(kEveryRun, LevelingUI, 1, false),
    ROW(kEveryRun, SteerButton, 2, false),
    ROW(kEveryRun, CheckGamepadOn, 1, false),
    ROW(kEveryRun, ControllerOnOff, 1, false),
    ROW(kEveryRun, WreckChange, 1, true),
    ROW(kEveryLocation, DirtManager, 1, true),
    ROW(kEveryRun, ChallengeDescription, 1, true),

    // Every location: traffic, police, stops, signs, pickups, pools, wrecks and scenery.
    ROW(kEveryLocation, AICars, 1, true),
    ROW(kEveryLocation, CarAlert, 1, true),
    ROW(kEveryLocation, CarAI, 1, true),
    ROW(kEveryLocation, CarAIVisual, 1, true),
    ROW(kEveryLocation, PolicePatrol, 2, true),
    ROW(kEveryLocation, RoadIndicators, 1, true),
    ROW(kEveryLocation, WelcomeSign, 1, true),
    ROW(kEveryLocation, GasStation, 6, true),
    ROW(kEveryLocation, Motel, 2, true),
    ROW(kEveryLocation, PowerupManager, 1, true),
    ROW(kEveryLocation, ObstacleManager, 1, true),
    ROW(kEveryLocation, BreakFillers, 2, true),
    ROW(kEveryLocation, CityDecors, 1, true),
    ROW(kEveryLocation, FrontTrees, 1, true),
    ROW(kEveryLocation, RoadCones, 1, true),
    ROW(kEveryLocation, WreckedCarPlacer, 1, true),
    ROW(kEveryLocation, CarWreck, WreckedCarPlacer::kPoolSize, true),
    ROW(kEveryLocation, NextPlayerController, 1, true),
    ROW(kEveryLocation, PlayerPresenter, 1, true),
    // The results' board of the rivals passed and its row template.
    ROW(kEveryLocation, LeaderboardView, 1, true),
    ROW(kEveryLocation, LeaderboardEntry, 1, true),
    ROW(kEveryLocation, ChangeAIVisual, 6, true),
    ROW(kEveryLocation, CameraShake, 1, true),
    ROW(kEveryLocation, CustomCullDistance, 1, true),
    ROW(kEveryLocation, ChildrenOn, 1, true),
    ROW(kEveryLocation, ChildRandomHeight, 1, true),
    ROW(kEveryLocation, ChildRandomOnX, 1, true),
    ROW(kEveryLocation, OnOfTwo, 1, true),
    ROW(kEveryLocation, RandomChild, 1, true),
    ROW(kEveryLocation, TurnOnOther, 1, true),
    ROW(kEveryLocation, TurnOtherOn, 1, true),
    ROW(kEveryLocation, TriggerOn, 1, true),
    ROW(kEveryLocation, MoveTo, 1, true),
    ROW(kEveryLocation, TownWelcome, 1, true),

    // By location.
    ROW(kPoland, PolandRoad, 1, true),
    ROW(kUkraine, UkraineRoad, 1, true),
    ROW(kMexico, MexicoRoad, 1, true),
    ROW(kMars, MarsRoad, 1, true),
    ROW(kFrance, FranceRoad, 1, true),
    ROW(kJapan, JapanRoad, 1, true),
    ROW(kVietnam, VietnamRoad, 1, true),
    ROW(kForest, ForestRoad, 1, true),
    ROW(kDesert, DesertRoad, 1, true),
    ROW(kSnow, SnowRoad, 1, true),
    ROW(content::kHanamiScene, HanamiRoad, 1, true),
    ROW(content::kHanamiScene, SideObjects, 1, true),
    ROW(content::kTutorialScene, TutorialRoad, 1, true),
    ROW(kDesert, SideObjects, 1, true),
    ROW(kJapan, SideObjects, 1, true),
    ROW(kVietnam, SideObjects, 1, true),
    ROW(kJapan, ObjectAI, 2, true),
    ROW(kForest, ForestCityBuildings, 1, true),
    ROW(kSnow, FallingSnow, 1, true),
    ROW(kSnow, TreeLights, 2, true),
    ROW(kSnow, ChristmasAddon, 1, true),
    ROW(kFrance, Cobblestone, 1, true),
    ROW(kPoland, Cobblestone, 1, true),
    ROW(kMars, Hologram, 1, true),
    ROW(kJapan, Hologram, 1, true),
    // Mars's break-dust swap is not counted: it acts on the car's first frame and removes itself
    // (RoadsideRun.RocksBrokenOnMarsThrowUpTheRedDust shows it placed and done).

    // Every location: the first run's panels, the stops' hint signs and the first-visit card.
    ROW(kEveryLocation, Tutorial, 1, true),
    ROW(kEveryLocation, TutorialSteering, 1, true),
    ROW(kEveryLocation, SteeringHalves, 1, true),
    ROW(kEveryLocation, TutorialBrakes, 1, true),
    ROW(kEveryLocation, TutorialInfo, 1, true),

    // The tutorial: the stage keeper, its seven stages and their furniture.
    ROW(content::kTutorialScene, TutorialManager, 1, true),
    ROW(content::kTutorialScene, Tutorial01, 2, true),
    ROW(content::kTutorialScene, Tutorial02, 1, true),
    ROW(content::kTutorialScene, Tutorial03, 3, true),
    ROW(content::kTutorialScene, Tutorial04, 1, true),
    ROW(content::kTutorialScene, Tutorial05, 1, true),
    ROW(content::kTutorialScene, TutorialLearner, 1, true),
    ROW(content::kTutorialScene, Tutorial01Coin, 30, true),
    ROW(content::kTutorialScene, TutorialPicked, 2, true),
    ROW(content::kTutorialScene, TutorialDestroyed, 1, true),
    ROW(content::kTutorialScene, TutorialCones, 7, true),
    ROW(content::kTutorialScene, RoadCones, 1, true),
    ROW(content::kTutorialScene, TireStack, 4, true),
    ROW(content::kTutorialScene, PolicePatrol, 1, true),
    ROW(content::kTutorialScene, GasStation, 3, true),

    // The zen switch of the pause menu and of the zen suggestion on the locations; the runs that
    // teach driving (the tutorial, the learner park) explain drifting instead.
    ROW(kEveryLocation, ZenModeIngame, 2, true),
    ROW(content::kTutorialScene, DriftDescription, 1, true),
    ROW(kPark, DriftDescription, 1, true),

    // The learner park.
    ROW(kPark, LearnerRobotsManager, 1, true),
    ROW(kPark, LearnerRobot, 4, true),
    ROW(kPark, LearnerRobotsRoute, 3, true),
    ROW(kPark, LearnerBackMain, 1, true),

    // The makers' promotional scenes.
    ROW(content::kPromoMarsScene, MarsAnimMove, 1, true),
    ROW(content::kPromoMarsScene, MoveAnimCar, 1, true),
    ROW(content::kPromoMarsScene, PlaceGrassScript, 1, true),
    ROW(content::kPromoTractorScene, MirabellAnimController, 1, true),
    ROW(content::kPromoTractorScene, MirabellMove, 1, true),
};

bool Covers(const Row& row, std::string_view scene) {
  // The seasonal Japan scene is a location scene of its own, with everything a location holds.
  const bool location = std::find(content::kLocationScenes.begin(), content::kLocationScenes.end(), scene) !=
                            content::kLocationScenes.end() ||
                        scene == content::kHanamiScene;
  if (row.scene == kEveryLocation) return location;
  if (row.scene == kEveryRun) return location || scene == content::kTutorialScene || scene == content::kLearnerParkScene;
  return row.scene == scene;
}

void TakeCensus(std::string_view scene) {
  SCOPED_TRACE(std::string(scene));
  int rows = 0;
  for (const Row& row : kCensus) {
    if (!Covers(row, scene)) continue;
    ++rows;
    const int present = row.count(false);
    EXPECT_GE(present, row.atLeast) << row.component << " in " << scene;
    if (row.enabled) {
      EXPECT_EQ(row.count(true), present) << row.component << " switched off in " << scene;
    }
  }
  EXPECT_GT(rows, 0) << "the census has no row for " << scene;
}

TEST(SceneCensus, EveryScenePlacesTheComponentsItMustHold) {
  GameHarness game("scene_census");
  game.Boot();
  game.Frame();
  ASSERT_EQ(game.ActiveScene(), content::kBootScene);
  TakeCensus(content::kBootScene);
  ASSERT_TRUE(game.WaitForScene("main_menu", 10));
  game.Frame();
  TakeCensus("main_menu");

  std::vector<std::string> scenes(content::kLocationScenes.begin(), content::kLocationScenes.end());
  scenes.emplace_back(content::kTutorialScene);
  scenes.emplace_back(content::kLearnerParkScene);
  scenes.emplace_back(content::kHanamiScene);
  scenes.emplace_back(content::kPromoMarsScene);
  scenes.emplace_back(content::kPromoTractorScene);
  for (const std::string& scene : scenes) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(scene)) << scene;
    ASSERT_TRUE(game.WaitForScene(scene, 2)) << scene;
    // Pools fill and the wreck pool is made on the scene's first frames.
    for (int i = 0; i < 3; ++i) game.Frame();
    TakeCensus(scene);
  }
}

// Every row names a scene the game has, or a group.
TEST(SceneCensus, EveryRowNamesAScene) {
  std::vector<std::string_view> known = {content::kBootScene, "main_menu", content::kTutorialScene,
                                         content::kLearnerParkScene, content::kPromoMarsScene,
                                         content::kPromoTractorScene, content::kHanamiScene, kEveryLocation,
                                         kEveryRun};
  known.insert(known.end(), content::kLocationScenes.begin(), content::kLocationScenes.end());
  for (const Row& row : kCensus)
    EXPECT_NE(std::find(known.begin(), known.end(), row.scene), known.end()) << row.scene << " / " << row.component;
}

}  // namespace
