// The run screen on the real Poland scene, booted as the program boots it: the voice comments a
// town sign and a crash (and logs what it said), the revive panel offers what the balance pays for
// with its switch, and the results count up the doubled caps, the record and the five statistics
// that the run wrote to the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "car/ReviveMe.h"
#include "catalogue/ScoresManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/canvas.h"
#include "road/RoadManager.h"
#include "road/roadside/WelcomeSign.h"
#include "run/IngameController.h"
#include "run/SubtitleManager.h"

namespace {
using game_testing::GameHarness;

bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }

std::string Text(const IngameController::TextRef& t) { return t ? t->text() : "<none>"; }

class RunScreenScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ReviveMe::disableShow = false;
    ReviveMe::currentPostsPrice = 1;
    game.SeenFirstRunHints();  // the run screen is what is looked at, not the first run's panels
    ASSERT_TRUE(game.BootInto("scene_poland_day"));
    logPath = game.dataDir() / "run.log";
    engine::Log::SetFile(logPath.string());
    car = CarMovement::Instance;
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(game.StepUntil([this] { return car->carLoaded && !car->startDelay; }, 10));
    screen = IngameController::Instance;
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    engine::Log::SetFile({});
    MainLoader::SetSceneAfterBoot({});
    ReviveMe::disableShow = false;
  }
  void Seconds(double s) { game.StepUntil([] { return false; }, s); }
  int LogCount(const std::string& part) const {
    std::ifstream in(logPath);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
  }
  // Drives until the run has a score, then runs into something.
  void DriveAndCrash() {
    ASSERT_TRUE(game.StepUntil([this] { return car->Score() > 0 && !car->gameEnded; }, 20));
    Seconds(1);
    ASSERT_FALSE(car->gameEnded) << "the run ended on its own";
    car->CarCrashed(false);
  }

  GameHarness game{"run_screen_scene"};
  std::filesystem::path logPath;
  CarMovement* car = nullptr;
  IngameController* screen = nullptr;
};

TEST_F(RunScreenScene, ATownSignAndACrashAreCommentedThenARevivePaysOnceAndTheResultsCountUpTheDoubledCaps) {
  SubtitleManager* subs = SubtitleManager::Instance;
  ASSERT_NE(subs, nullptr);
  // The town sign welcomes the player by the town's name.
  RoadManager* road = RoadManager::Instance;
  ASSERT_TRUE(road && road->townSign);
  road->townSign->ShowTownSign(0);
  Seconds(1.1);
  EXPECT_EQ(subs->shownText().rfind("Welcome to \n", 0), 0u) << subs->shownText();
  EXPECT_EQ(LogCount("subtitle 6: Welcome to "), 1);
  Seconds(3.2);
  EXPECT_EQ(subs->shownText(), "");

  // The crash is commented half a second later, and the fresh save pays for a revive.
  DriveAndCrash();
  Seconds(0.6);
  EXPECT_EQ(LogCount("subtitle 1: "), 1);
  EXPECT_FALSE(subs->shownText().empty());
  ASSERT_TRUE(Shown("ReviveScreen"));
  EXPECT_TRUE(Shown("YesBtn"));
  ASSERT_TRUE(Shown("PostsBtn"));
  EXPECT_TRUE(Shown("DontShowToggle"));
  EXPECT_EQ(engine::GameObject::Find("PostsBtn")->GetComponentInChildren<engine::ui::Text>()->text(), "1");
  EXPECT_EQ(engine::ui::PressButton("YesBtn"), engine::ui::PressResult::Pressed);
  EXPECT_EQ(ScoresManager::Instance->GetMoney(), ScoresManager::kDefaultMoney - ReviveMe::kCapsPrice);
  EXPECT_FALSE(Shown("ReviveScreen"));
  ASSERT_TRUE(game.StepUntil([this] { return !car->gameEnded; }, 2)) << "the revive put the car back on the road";

  // The second crash of the run gets no offer: the results follow.
  Seconds(4);  // past the gate of the first crash's comment
  DriveAndCrash();
  Seconds(0.6);
  EXPECT_EQ(LogCount("subtitle 1: "), 2);
  EXPECT_FALSE(Shown("ReviveScreen"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("FinalMenu"); }, 5));
  ScoresManager* scores = ScoresManager::Instance;
  const int score = car->Score();
  const int earned = static_cast<int>(std::ceil(car->distance * 0.0001)) + car->currentDiff * 20 + scores->GetCoins() + 10;
  const int before = ScoresManager::kDefaultMoney - ReviveMe::kCapsPrice;
  EXPECT_EQ(scores->GetMoney(), before + 2 * earned) << "credited at once, doubled";
  EXPECT_EQ(Text(screen->distanceTextFinal), std::to_string(score));
  EXPECT_EQ(Text(screen->recordText), std::to_string(score)) << "the first run is the record";
  EXPECT_TRUE(Shown("NewRecordLabel"));
  EXPECT_FALSE(Shown("BonusBox")) << "the box comes with the count";
  EXPECT_EQ(Text(screen->moneyTextTotal), std::to_string(before));
  EXPECT_FALSE(Shown("RestartBtn"));

  ASSERT_TRUE(game.StepUntil([] { return Shown("BonusBox"); }, 2));
  EXPECT_EQ(Text(screen->moneyBonus), std::to_string(2 * earned));
  const int towns = IngameController::PostcardsFor(car->roadDiff);
  EXPECT_EQ(Text(screen->postsBonus), std::to_string(2 * towns)) << "the postcards are doubled too";
  ASSERT_TRUE(game.StepUntil([] { return Shown("RestartBtn"); }, 3)) << "the buttons come after the count";
  EXPECT_EQ(Text(screen->moneyTextTotal), std::to_string(before + 2 * earned));
  EXPECT_TRUE(Shown("BackBtn"));
  const std::array<std::string, 5> stats = {std::to_string(earned), std::to_string(towns),
                                            std::to_string(scores->GetDonutColl()),
                                            std::to_string(scores->GetFuelColl()),
                                            std::to_string(scores->GetServiceColl())};
  for (size_t i = 0; i < stats.size(); ++i) EXPECT_EQ(Text(screen->statsTxts[i]), stats[i]) << i;

  // What the run wrote to the save.
  EXPECT_EQ(engine::Prefs::GetInt(scores->scoreName + "poland_01"), score);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(ScoresManager::moneyKey)), before + 2 * earned);
  EXPECT_EQ(engine::Prefs::GetInt(ScoresManager::CarStatKey("totalCarDrives", 0)), 1);
  EXPECT_EQ(engine::Prefs::GetInt(ScoresManager::CarStatKey("totalTrackDrives", 7)), 1);
  EXPECT_EQ(scores->GetCarTotalPoints(0), score);
  EXPECT_EQ(LogCount("score upload: " + std::to_string(score) + " on map "), 1) << "a record is uploaded";
}

TEST_F(RunScreenScene, ThePanelsSwitchEndsTheOffersForTheNextRuns) {
  ASSERT_TRUE(game.StepUntil([] { return Shown("NextPlayerCard"); }, 5)) << "a rival to overtake";
  DriveAndCrash();
  ASSERT_TRUE(game.StepUntil([] { return Shown("ReviveScreen"); }, 1));
  auto* toggle = engine::GameObject::Find("DontShowToggle")->GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  toggle->SetIsOn(true);
  EXPECT_EQ(engine::Prefs::GetInt("disableRevive", 0), 1);
  EXPECT_EQ(engine::ui::PressButton("NoBtn"), engine::ui::PressResult::Pressed);
  EXPECT_GT(ScoresManager::Instance->GetMoney(), ScoresManager::kDefaultMoney) << "declining costs nothing";
  ASSERT_TRUE(game.StepUntil([] { return Shown("RestartBtn"); }, 8));
  EXPECT_FALSE(Shown("NextPlayerCard")) << "the rival card does not lie over the results";
  EXPECT_EQ(engine::ui::PressButton("RestartBtn"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(Shown("FinalMenu"));
  ASSERT_TRUE(game.StepUntil([this] { return !car->startDelay; }, 10));
  EXPECT_TRUE(game.StepUntil([] { return Shown("NextPlayerCard"); }, 5)) << "the new run races again";

  DriveAndCrash();
  Seconds(0.5);
  EXPECT_FALSE(Shown("ReviveScreen")) << "no more offers";
  EXPECT_TRUE(game.StepUntil([] { return Shown("FinalMenu"); }, 5));
}

TEST_F(RunScreenScene, TheAchievementNoticeShowsOnOneLineAndGoesByItself) {
  screen->ShowAchievement("FIRST\nMILLION");
  ASSERT_TRUE(Shown("AchievementNotice"));
  EXPECT_EQ(Text(screen->achText), "FIRST MILLION");
  Seconds(3);
  // A second notice while the first is up gets its own full time.
  screen->ShowAchievement("SECOND");
  Seconds(2);
  EXPECT_TRUE(Shown("AchievementNotice"));
  EXPECT_EQ(Text(screen->achText), "SECOND");
  Seconds(2.5);
  EXPECT_FALSE(Shown("AchievementNotice"));

  // The coffin car's banner comes the same way, from the score store.
  ScoresManager::Instance->AddCoffin(ScoresManager::kCoffinsForCar);
  EXPECT_TRUE(Shown("AchievementNotice"));
  EXPECT_EQ(Text(screen->achText), "THE RIFFIC CAR UNLOCKED!");
}

}  // namespace

namespace {
// A gamepad plugged in while the revive offer is up: its question comes over the offer, solid, so
// the offer's buttons and prices do not read through it; declining leaves the offer as it was.
TEST_F(RunScreenScene, AGamepadQuestionOverTheReviveOfferHidesIt) {
  DriveAndCrash();
  ASSERT_TRUE(game.StepUntil([] { return Shown("ReviveScreen"); }, 1));
  engine::InputSystem::Get().Feed(engine::InputEvent::PadConnect(0, "Test Pad"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("GamepadQuestionBox"); }, 2.5)) << "the manager polls once a second";
  EXPECT_TRUE(Shown("ReviveScreen"));

  auto canvasOf = [](const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    engine::ui::Canvas* canvas = nullptr;
    for (engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<engine::ui::Canvas>()) canvas = c;  // the root canvas
    return canvas;
  };
  engine::ui::Canvas* question = canvasOf("GamepadQuestionBox");
  engine::ui::Canvas* offer = canvasOf("ReviveScreen");
  ASSERT_TRUE(question && offer);
  EXPECT_GT(question->sortingOrder(), offer->sortingOrder()) << "the question is drawn over the offer";
  auto* box = engine::GameObject::Find("GamepadQuestionBox")->GetComponent<engine::ui::Image>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->color().a, 1.0f) << "nothing under the question reads through it";

  EXPECT_EQ(engine::ui::PressButton("ControllerNo"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(Shown("GamepadQuestionBox"));
  EXPECT_TRUE(Shown("ReviveScreen"));
  EXPECT_TRUE(Shown("YesBtn"));
  engine::InputSystem::Get().Feed(engine::InputEvent::PadDisconnect(0));
  game.Frame();
}
}  // namespace
