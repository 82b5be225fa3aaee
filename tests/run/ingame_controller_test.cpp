// The run screen as the car controller and the player work it: the gauges the car feeds, the
// steering panels' hit tests, the revive offer's payments, the results' credit and the way back to
// the menu, on the game's own run screen content.
#include <gtest/gtest.h>

#include <string>

#include "car/CarMovement.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/scenes/run_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "online/GPG.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"
#include "run/tutorial/TutorialManager.h"

namespace {
using catalogue_testing::CatalogueTest;

class RunScreenTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    engine::Screen::ReportSize(1280, 720);
    Spawn<CarsManager>("Main/CarsManager");
    scores = Spawn<ScoresManager>("Main/ScoresManager");
    Spawn<TrackManager>("Main/TrackManager");
    Spawn<LevelingManager>("Main/LevelingManager");
    gpg = Spawn<GPG>("Main/GPG");
    content::BuildRunScreen(false);
    ic = IngameController::Instance;
    ASSERT_NE(ic, nullptr);
    Step();
  }
  void TearDown() override {
    CarMovement::Instance = nullptr;
    engine::Time::SetTimeScale(1);
    engine::Screen::Reset();
  }
  static float Width(const IngameController::RectRef& bar) { return bar->sizeDelta().x; }
  static bool Shown(const IngameController::ObjectRef& o) { return o->activeInHierarchy(); }
  // A run controller the screen can reach, never started: the screen only reads and calls it.
  CarMovement* Car() {
    engine::GameObject* o = engine::GameObject::Create("Car");
    o->SetActive(false);
    CarMovement::Instance = o->AddComponent<CarMovement>();
    return CarMovement::Instance;
  }

  ScoresManager* scores = nullptr;
  GPG* gpg = nullptr;
  IngameController* ic = nullptr;
};

TEST_F(RunScreenTest, GaugesFollowTheValuesTheCarFeedsThemWithinTheirLimits) {
  const struct {
    float fuel, fuelWidth;
  } fuel[] = {{100, 700}, {50, 350}, {3, 40}, {-5, 40}, {250, 700}};
  for (const auto& c : fuel) {
    ic->SetFuelBar(c.fuel);
    EXPECT_FLOAT_EQ(Width(ic->fuelBar), c.fuelWidth) << "fuel " << c.fuel;
  }
  const struct {
    int hits;
    float width;
  } damage[] = {{1, 60}, {10, 600}, {0, 40}, {14, 600}};
  for (const auto& c : damage) {
    ic->SetDamageBar(c.hits);
    EXPECT_FLOAT_EQ(Width(ic->damageBar), c.width) << "hits " << c.hits;
  }
  ic->SetBrakesBar(0);
  EXPECT_FALSE(Shown(ic->brakesPanel));
  ic->SetBrakesBar(1.7f);
  EXPECT_TRUE(Shown(ic->brakesPanel));
  EXPECT_FLOAT_EQ(ic->brakesBar->fillAmount(), 1);
  ic->SetBrakesBar(0.25f);
  EXPECT_FLOAT_EQ(ic->brakesBar->fillAmount(), 0.25f);
  ic->SetDriftMulti(1);
  EXPECT_EQ(ic->driftMulti->text(), "");
  ic->SetDriftMulti(3);
  EXPECT_EQ(ic->driftMulti->text(), "x3");
}

TEST_F(RunScreenTest, TheDistanceCounterAndTheRecordBarMeasureAgainstTheTracksBest) {
  const struct {
    float distance;
    const char* text;
  } texts[] = {{0, "000"}, {7.4f, "007"}, {42.6f, "043"}, {1234, "1234"}, {-3, "000"}};
  for (const auto& c : texts) {
    ic->UpdateDistance(c.distance);
    EXPECT_EQ(ic->distanceText->text(), c.text) << c.distance;
  }
  ic->currentRecord = 0;
  ic->UpdateDistance(0);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 40);
  ic->UpdateDistance(1);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 600) << "no record: any distance fills the bar";

  ic->currentRecord = 500;
  ic->UpdateDistance(250);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 300);
  ic->UpdateDistance(500);
  EXPECT_FALSE(ic->reachedRecord) << "equalling the record is not beating it";
  ic->UpdateDistance(500.5f);
  EXPECT_TRUE(ic->reachedRecord);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 600);

  ic->Block();
  ic->ShowBrake();
  ic->ResetDistance();
  EXPECT_EQ(ic->distanceText->text(), "000");
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 40);
  EXPECT_FLOAT_EQ(Width(ic->damageBar), 40);
  EXPECT_FALSE(ic->reachedRecord);
  EXPECT_FALSE(Shown(ic->blockScreen));
  EXPECT_FALSE(Shown(ic->brakeIcon));
}

TEST_F(RunScreenTest, TheSteeringButtonsAnswerOnlyOnTheirPanel) {
  // Panel one: both arrows at the lower left (150 wide from x 40 and 210), drift and brake at the
  // lower right. Panel two: an arrow in each lower corner, the brake above the right one.
  const engine::Vec2 leftCorner{115, 115}, secondLeft{285, 115}, rightCorner{1165, 115}, aboveRight{1165, 285};
  ic->SetSteerPanel(1);
  EXPECT_TRUE(Shown(ic->steerPanel[0]));
  EXPECT_FALSE(Shown(ic->steerPanel[1]));
  EXPECT_TRUE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
  EXPECT_TRUE(ic->GetRightSteer(secondLeft.x, secondLeft.y));
  EXPECT_FALSE(ic->GetRightSteer(leftCorner.x, leftCorner.y));
  EXPECT_TRUE(ic->GetDriftSteer(rightCorner.x, rightCorner.y));
  EXPECT_TRUE(ic->GetBrakeSteer(1165 - 170, 115));

  ic->SetSteerPanel(2);
  EXPECT_EQ(ic->steerType, 1);
  EXPECT_TRUE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
  EXPECT_FALSE(ic->GetRightSteer(secondLeft.x, secondLeft.y));
  EXPECT_TRUE(ic->GetRightSteer(rightCorner.x, rightCorner.y));
  EXPECT_TRUE(ic->GetBrakeSteer(aboveRight.x, aboveRight.y));
  EXPECT_FALSE(ic->GetDriftSteer(rightCorner.x, rightCorner.y)) << "the drift button is panel one's";

  ic->SetSteerPanel(0);
  EXPECT_FALSE(Shown(ic->steerPanel[0]));
  EXPECT_FALSE(Shown(ic->steerPanel[1]));
  EXPECT_FALSE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
}

TEST_F(RunScreenTest, TheResultsCreditTheEarningsAtOnceAndShowAfterTheDelay) {
  const struct {
    int roadDiff, postcards;
  } towns[] = {{-1, 0}, {0, 1}, {2, 1}, {3, 2}, {7, 3}};
  for (const auto& c : towns) EXPECT_EQ(IngameController::PostcardsFor(c.roadDiff), c.postcards) << c.roadDiff;

  CarMovement* car = Car();
  car->roadDiff = 3;  // two towns reached
  engine::Prefs::SetInt(scores->scoreName + "poland_01", 1234);
  ic->Block();
  ic->ShowScore(1234, 49, 3, true, "poland_01");
  EXPECT_EQ(scores->GetMoney(), 500 + 49);
  EXPECT_EQ(scores->GetPostcards(), 5 + 2);
  EXPECT_EQ(engine::Prefs::GetInt(scores->postsName + "poland_01", 0), 2);
  EXPECT_EQ(ic->distanceTextFinal->text(), "1234");
  EXPECT_EQ(ic->moneyTextFinal->text(), "+49");
  EXPECT_EQ(ic->moneyTextTotal->text(), "549");
  EXPECT_EQ(ic->recordText->text(), "1234");
  EXPECT_TRUE(ic->recordLabel->activeSelf());
  EXPECT_FALSE(ic->scoreLabel->activeSelf());
  EXPECT_FLOAT_EQ(ic->currentRecord, 1234);

  StepSeconds(2.9);
  EXPECT_FALSE(Shown(ic->finalMenu));
  EXPECT_TRUE(Shown(ic->blockScreen));
  StepSeconds(0.2);
  EXPECT_TRUE(Shown(ic->finalMenu));
  EXPECT_FALSE(Shown(ic->blockScreen));
}

TEST_F(RunScreenTest, ARevivePaysOnceAndNeverBeyondTheBalance) {
  Car();
  // Nothing is spent without an offer on screen.
  ic->BuyRevive();
  EXPECT_EQ(scores->GetMoney(), 500);

  scores->AddMoney(-401);  // 99 caps
  scores->AddPostcards(-5);  // none
  ic->ShowRevive();
  EXPECT_TRUE(Shown(ic->reviveScreen));
  EXPECT_FALSE(Shown(ic->payBtn));
  EXPECT_FALSE(Shown(ic->payPostsBtn));
  ic->BuyRevive();
  ic->BuyRevivePosts();
  EXPECT_EQ(scores->GetMoney(), 99);
  EXPECT_EQ(scores->GetPostcards(), 0);
  EXPECT_TRUE(ic->reviveOfferOpen()) << "a refused payment leaves the offer open";

  scores->AddMoney(1);  // exactly the price
  ic->ShowRevive();
  EXPECT_TRUE(Shown(ic->payBtn));
  EXPECT_EQ(engine::ui::PressButton("YesBtn"), engine::ui::PressResult::Pressed);
  ic->BuyRevive();  // a second press of the same offer
  EXPECT_EQ(scores->GetMoney(), 0);
  EXPECT_FALSE(Shown(ic->reviveScreen));
  EXPECT_FALSE(ic->reviveOfferOpen());

  scores->AddPostcards(1);
  ic->ShowRevive();
  EXPECT_TRUE(Shown(ic->payPostsBtn));
  ic->BuyRevivePosts();
  ic->BuyRevivePosts();
  EXPECT_EQ(scores->GetPostcards(), 0);
}

TEST_F(RunScreenTest, LeavingForTheMenuCountsPlayedTimeOnceAndLoadsTheMenuInRealTime) {
  engine::Time::SetTimeScale(0);  // as from the pause menu
  const int before = gpg->timePlayed;
  ic->LoadMain();
  ic->LoadMain();
  EXPECT_EQ(gpg->timePlayed, before + 1);
  EXPECT_EQ(engine::Prefs::GetInt("driveTime", 0), before + 1);
  Step(6);  // 0.1 s of real time
  EXPECT_TRUE(Shown(ic->loadingScreenMain));
  Step(60 * 3 / 2 + 6);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Step(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main_menu");
}

TEST_F(RunScreenTest, TheTutorialPanelShowsTheButtonsOfTheStagesOutcome) {
  const struct {
    bool final, passed, retry, next, menu;
  } cases[] = {{true, true, false, false, true},
               {false, true, false, true, false},
               {false, false, true, false, false},
               {true, false, true, false, false}};
  // A stage keeper of seven stages, playing the last or the first.
  engine::GameObject* keeper = engine::GameObject::Create("TutorialManager");
  keeper->SetActive(false);
  auto* manager = keeper->AddComponent<TutorialManager>();
  manager->tutorials.resize(TutorialManager::kStageCount);
  keeper->SetActive(true);
  for (const auto& c : cases) {
    manager->tutorialIndex = c.final ? TutorialManager::kStageCount - 1 : 0;
    ic->TutorialPassed(c.passed);
    EXPECT_EQ(ic->restartTutorialButton->activeSelf(), c.retry) << c.final << c.passed;
    EXPECT_EQ(ic->nextTutorialButton->activeSelf(), c.next) << c.final << c.passed;
    EXPECT_EQ(ic->menuTutorialButton->activeSelf(), c.menu) << c.final << c.passed;
  }
  ic->Block();
  ic->ShowTutorial(2.5f);
  StepSeconds(2.4);
  EXPECT_FALSE(Shown(ic->tutFinalMenu));
  StepSeconds(0.2);
  EXPECT_TRUE(Shown(ic->tutFinalMenu));
  EXPECT_FALSE(Shown(ic->blockScreen));
}

}  // namespace
