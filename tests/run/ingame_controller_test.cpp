// The run screen as the car controller and the player work it: the gauges the car feeds, the
// steering panels' hit tests, the revive offer's payments, the results' credit and the way back to
// the menu, on the game's own run screen content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "car/CarMovement.h"
#include "car/ReviveMe.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/scenes/run_screen.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/press_button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "online/GPG.h"
#include "online/NextPlayerController.h"
#include "run/DriftDescription.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"
#include "run/tutorial/TutorialManager.h"
#include "run/ZenOff.h"

namespace {
using catalogue_testing::CatalogueTest;

// The log lines written while it lives, read back from a file of its own.
class LogCapture {
 public:
  // The process id keeps test processes running side by side out of each other's file. A leftover
  // file is removed first, so the counts begin at zero.
  LogCapture()
      : path_(std::filesystem::temp_directory_path() / ("kalvero_run_screen_" + std::to_string(::getpid()) + ".log")) {
    std::filesystem::remove(path_);
    engine::Log::SetFile(path_.string());
  }
  // The log is turned away from the file before the file is removed.
  ~LogCapture() {
    engine::Log::SetFile({});
    std::filesystem::remove(path_);
  }
  // Counts lines, not occurrences: a line holding the text twice adds one. The file is read from
  // its beginning at each call, so the result is a total since the capture began.
  int Count(const std::string& part) const {
    std::ifstream in(path_);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
  }

 private:
  std::filesystem::path path_;
};

// Builds the run screen on top of the catalogue's managers. The tests drive it mostly through
// direct calls on the controller and then read its texts, widths and visibility, with the car
// standing in only as data.
class RunScreenTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // These statics survive from one test to the next. A prompt seen, offers switched off or a
    // raised price would otherwise change the next test's outcome.
    IngameController::rateSeenGlobal = false;
    ReviveMe::disableShow = false;
    ReviveMe::currentPostsPrice = 1;
    // The steering test's coordinates are worked out for this screen size.
    engine::Screen::ReportSize(1280, 720);
    Spawn<CarsManager>("Main/CarsManager");
    scores = Spawn<ScoresManager>("Main/ScoresManager");
    Spawn<TrackManager>("Main/TrackManager");
    Spawn<LevelingManager>("Main/LevelingManager");
    gpg = Spawn<GPG>("Main/GPG");
    content::BuildRunScreen(false);
    ic = IngameController::Instance;
    // A fatal failure here keeps the test body from running, so the tests can use ic without
    // checking it.
    ASSERT_NE(ic, nullptr);
    // The first frame lets the screen start before a test touches it.
    Step();
  }
  // Tests put their own car in Instance, stop the clock or turn zen on. All of these are global
  // and have to be undone even when a test fails halfway.
  void TearDown() override {
    CarMovement::Instance = nullptr;
    IngameController::rateSeenGlobal = false;
    ScoresManager::isZenMode = false;
    engine::Time::SetTimeScale(1);
    engine::Screen::Reset();
  }
  static float Width(const IngameController::RectRef& bar) { return bar->sizeDelta().x; }
  static engine::Vec2 Size(const IngameController::TextRef& t) { return engine::ui::RectOf(t->gameObject())->sizeDelta(); }
  static engine::Vec2 Position(const IngameController::TextRef& t) {
    return engine::ui::RectOf(t->gameObject())->anchoredPosition();
  }
  // Find passes over hidden objects, so a result of null means either hidden or absent.
  static bool ShownNamed(const char* name) { return engine::GameObject::Find(name) != nullptr; }
  // A missing object or text gives a marker instead of a null access, so a failed comparison shows
  // what was wrong.
  static std::string TextIn(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    auto* t = o ? o->GetComponentInChildren<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Looks at the parents too: an object switched on inside a hidden panel does not count as shown.
  // Tests that care about the object's own switch ask activeSelf instead.
  static bool Shown(const IngameController::ObjectRef& o) { return o->activeInHierarchy(); }
  // A run controller the screen can reach, never started: the screen only reads and calls it.
  // A fresh run's car; the rivals passed in the run before are gone with it, as a restart clears
  // them (the results' board adds each run's own record to that list).
  CarMovement* Car() {
    if (NextPlayerController* rivals = ic ? ic->nextPlayerController.Get() : nullptr) rivals->passedScores.scores.clear();
    engine::GameObject* o = engine::GameObject::Create("Car");
    // Adding the component to an inactive object keeps it from waking, so Instance has to be set
    // by hand.
    o->SetActive(false);
    CarMovement::Instance = o->AddComponent<CarMovement>();
    return CarMovement::Instance;
  }

  ScoresManager* scores = nullptr;
  GPG* gpg = nullptr;
  IngameController* ic = nullptr;
};

TEST_F(RunScreenTest, GaugesFollowTheValuesTheCarFeedsThemWithinTheirLimits) {
  // The fuel bar is 7 wide per unit and stays between 40 and 700: 50 gives 350, 3 would give 21
  // and is raised to 40, and 250 is cut to 700.
  const struct {
    float fuel, fuelWidth;
  } fuel[] = {{100, 700}, {50, 350}, {3, 40}, {-5, 40}, {250, 700}};
  for (const auto& c : fuel) {
    ic->SetFuelBar(c.fuel);
    EXPECT_FLOAT_EQ(Width(ic->fuelBar), c.fuelWidth) << "fuel " << c.fuel;
  }
  // Each hit adds 60, between the same lowest width of 40 and a highest of 600, so 14 hits look
  // like 10.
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
  // A value above 1 still shows the panel, but the fill stops at 1.
  ic->SetBrakesBar(1.7f);
  EXPECT_TRUE(Shown(ic->brakesPanel));
  EXPECT_FLOAT_EQ(ic->brakesBar->fillAmount(), 1);
  ic->SetBrakesBar(0.25f);
  EXPECT_FLOAT_EQ(ic->brakesBar->fillAmount(), 0.25f);
  // A multiplier of 1 changes nothing, so its text is left empty.
  ic->SetDriftMulti(1);
  EXPECT_EQ(ic->driftMulti->text(), "");
  ic->SetDriftMulti(3);
  EXPECT_EQ(ic->driftMulti->text(), "x3");
}

TEST_F(RunScreenTest, TheDistanceCounterAndTheRecordBarMeasureAgainstTheTracksBest) {
  // The distance is rounded to a whole number and padded to three digits: 42.6 gives "043". Longer
  // numbers keep all their digits, and negative ones read as zero.
  const struct {
    float distance;
    const char* text;
  } texts[] = {{0, "000"}, {7.4f, "007"}, {42.6f, "043"}, {1234, "1234"}, {-3, "000"}};
  for (const auto& c : texts) {
    ic->UpdateDistance(c.distance);
    EXPECT_EQ(ic->distanceText->text(), c.text) << c.distance;
  }
  // A record of 0 cannot serve as a divisor. Distance 0 then gives the lowest width of 40, and
  // anything driven gives the full 600.
  ic->currentRecord = 0;
  ic->UpdateDistance(0);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 40);
  ic->UpdateDistance(1);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 600) << "no record: any distance fills the bar";

  ic->currentRecord = 500;
  // Half of the record fills half of the bar: 250 / 500 * 600 = 300.
  ic->UpdateDistance(250);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 300);
  ic->UpdateDistance(500);
  EXPECT_FALSE(ic->reachedRecord) << "equalling the record is not beating it";
  ic->UpdateDistance(500.5f);
  EXPECT_TRUE(ic->reachedRecord);
  EXPECT_FLOAT_EQ(Width(ic->recordBar), 600);

  // The block screen and the brake icon are put up first, so the reset has something to take away.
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
  // The points are the buttons' centres: 40 + 75 = 115 and 210 + 75 = 285 from the left, and 1280
  // - 115 = 1165 for the right corner. A press one button to the left of the corner, at 995, is
  // the brake.
  ic->SetSteerPanel(1);
  EXPECT_TRUE(Shown(ic->steerPanel[0]));
  EXPECT_FALSE(Shown(ic->steerPanel[1]));
  EXPECT_TRUE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
  EXPECT_TRUE(ic->GetRightSteer(secondLeft.x, secondLeft.y));
  EXPECT_FALSE(ic->GetRightSteer(leftCorner.x, leftCorner.y));
  EXPECT_TRUE(ic->GetDriftSteer(rightCorner.x, rightCorner.y));
  EXPECT_TRUE(ic->GetBrakeSteer(1165 - 170, 115));

  ic->SetSteerPanel(2);
  // The panels are numbered from 1 in the call, while steerType counts from 0.
  EXPECT_EQ(ic->steerType, 1);
  EXPECT_TRUE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
  // This point was the right arrow on panel one. The hidden panel's buttons must no longer answer,
  // although they still lie there.
  EXPECT_FALSE(ic->GetRightSteer(secondLeft.x, secondLeft.y));
  EXPECT_TRUE(ic->GetRightSteer(rightCorner.x, rightCorner.y));
  EXPECT_TRUE(ic->GetBrakeSteer(aboveRight.x, aboveRight.y));
  EXPECT_FALSE(ic->GetDriftSteer(rightCorner.x, rightCorner.y)) << "the drift button is panel one's";

  // Zero hides both panels, and even the corner that was a left arrow on each of them must stop
  // answering.
  ic->SetSteerPanel(0);
  EXPECT_FALSE(Shown(ic->steerPanel[0]));
  EXPECT_FALSE(Shown(ic->steerPanel[1]));
  EXPECT_FALSE(ic->GetLeftSteer(leftCorner.x, leftCorner.y));
}

TEST_F(RunScreenTest, TheResultsCreditTheDoubledEarningsAtOnceAndFillThePanel) {
  // A postcard is earned for every three roads begun: 0 to 2 give one, 3 gives two and 7 gives
  // three. A negative difference, from before the first town, gives none.
  const struct {
    int roadDiff, postcards;
  } towns[] = {{-1, 0}, {0, 1}, {2, 1}, {3, 2}, {7, 3}};
  for (const auto& c : towns) EXPECT_EQ(IngameController::PostcardsFor(c.roadDiff), c.postcards) << c.roadDiff;
  // The bonus does not grow evenly: the steps are 5, 10, 15, 25 and 20, so every count from 0 to 5
  // is listed.
  const struct {
    int passed, bonus;
  } rivals[] = {{0, 0}, {1, 5}, {2, 15}, {3, 30}, {4, 55}, {5, 75}};
  for (const auto& c : rivals) EXPECT_EQ(IngameController::RivalBonus(c.passed), c.bonus) << c.passed;

  CarMovement* car = Car();
  car->roadDiff = 3;  // two towns reached
  // The three counts differ, so a number shown in the wrong place would be noticed.
  scores->AddDonutColl();
  scores->AddFuelColl();
  scores->AddFuelColl();
  for (int i = 0; i < 3; ++i) scores->AddServiceColl();
  // The stored best is what the record text shows, so it is written before the results are opened.
  engine::Prefs::SetInt(scores->scoreName + "poland_01", 1234);
  ic->Block();
  ic->ShowScore(1234, 49, 3, true, "poland_01");
  // No step has run since ShowScore, so the money is already credited while the panel still waits.
  // The 49 caps are doubled to 98, and the two postcards for roadDiff 3 to four.
  EXPECT_EQ(scores->GetMoney(), 500 + 98);
  EXPECT_EQ(scores->GetPostcards(), 5 + 4);
  EXPECT_EQ(engine::Prefs::GetInt(scores->postsName + "poland_01", 0), 4);
  EXPECT_EQ(gpg->timePlayed, 1) << "a finished run counts one unit of played time";

  // The statistics show amounts before doubling: 49 caps and two towns, then the donut, fuel and
  // service counts.
  const std::array<const char*, 5> stats = {"49", "2", "1", "2", "3"};
  for (size_t i = 0; i < stats.size(); ++i) EXPECT_EQ(ic->statsTxts[i]->text(), stats[i]) << i;
  EXPECT_EQ(ic->moneyBonus->text(), "98");
  // The box is 75 wide per digit, so "98" takes 150. The record is 30 wide per digit, and "1234"
  // takes 120.
  EXPECT_FLOAT_EQ(Size(ic->moneyBonus).x, 150);
  EXPECT_FLOAT_EQ(Size(ic->moneyBonus).y, 150);
  EXPECT_EQ(ic->postsBonus->text(), "4");
  EXPECT_EQ(ic->distanceTextFinal->text(), "1234");
  EXPECT_EQ(ic->recordText->text(), "1234");
  EXPECT_FLOAT_EQ(Size(ic->recordText).x, 120);
  EXPECT_FLOAT_EQ(Size(ic->recordText).y, 80);
  EXPECT_TRUE(ic->recordLabel->activeSelf());
  EXPECT_FALSE(ic->scoreLabel->activeSelf());
  EXPECT_FLOAT_EQ(ic->currentRecord, 1234);
}

TEST_F(RunScreenTest, TheBonusBoxAndTheRecordAreSizedByTheirDigits) {
  Car();
  // The bonus width goes by the doubled amount: 2 becomes 4 with one digit, 75 wide, while 5000
  // becomes 10000, whose 375 is cut to 300. A record takes 30 per digit up to 210, so nine digits
  // are no wider than seven.
  const struct {
    int caps, record;
    float bonusWidth, recordWidth;
  } cases[] = {{2, 0, 75, 30}, {49, 7, 150, 30}, {5000, 123456789, 300, 210}, {60000, 1234567, 300, 210}};
  for (const auto& c : cases) {
    // A fresh car also clears the list of passed rivals, so one case's results do not reach into
    // the next.
    Car();
    engine::Prefs::SetInt(scores->scoreName + "poland_01", c.record);
    ic->ShowScore(10, c.caps, 0, false, "poland_01");
    EXPECT_FLOAT_EQ(Size(ic->moneyBonus).x, c.bonusWidth) << c.caps;
    EXPECT_FLOAT_EQ(Size(ic->recordText).x, c.recordWidth) << c.record;
    EXPECT_FALSE(ic->recordLabel->activeSelf());
    EXPECT_TRUE(ic->scoreLabel->activeSelf());
  }
}

TEST_F(RunScreenTest, TheCapsCountUpFromTheOldTotalAfterTheDelayAndOnlyThenComeTheButtons) {
  Car()->roadDiff = 0;  // one town: two postcards after doubling
  ic->Block();
  // The third argument is the delay before the panel appears, here 3 seconds; tests that do not
  // care about it pass 0. The times noted below count from this call.
  ic->ShowScore(500, 49, 3, false, "poland_01");
  // Before the reveal: the old totals, the rising texts clear, the box and buttons hidden.
  EXPECT_EQ(ic->moneyTextTotal->text(), "500");
  EXPECT_EQ(ic->postTextTotal->text(), "5");
  EXPECT_TRUE(ic->moneyTextFinal->gameObject()->activeSelf());
  EXPECT_EQ(ic->moneyTextFinal->text(), "");
  EXPECT_FLOAT_EQ(ic->moneyTextFinal->color().a, 0);
  EXPECT_FALSE(Shown(ic->bonusBox));
  EXPECT_FALSE(ic->restartButton->activeSelf());
  EXPECT_FALSE(ic->mainMenuButton->activeSelf());

  // The extra 0.02 s is a little more than one frame, so the delay has surely run out.
  StepSeconds(3.02);
  EXPECT_TRUE(Shown(ic->finalMenu));
  EXPECT_FALSE(Shown(ic->blockScreen));
  StepSeconds(0.68);  // 3.7 s: the count waits 0.75 s more than the panel
  EXPECT_FALSE(Shown(ic->bonusBox));
  EXPECT_EQ(ic->moneyTextTotal->text(), "500");
  StepSeconds(0.55);  // 4.25 s: half of the count
  EXPECT_TRUE(Shown(ic->bonusBox));
  // The first character is the plus sign. Half of 98 is 49, and since a frame adds about 1.6, the
  // tolerance covers a frame or two.
  const int half = std::stoi(ic->moneyTextFinal->text().substr(1));
  EXPECT_NEAR(half, 49, 3);
  // The total is built from the number just read, so the two texts must agree exactly, whatever
  // frame the count is on.
  EXPECT_EQ(ic->moneyTextTotal->text(), std::to_string(500 + half));
  EXPECT_GT(Position(ic->moneyTextFinal).y, 20) << "the text rises as it counts";
  EXPECT_NEAR(ic->moneyTextFinal->color().a, 0.5f, 0.05f);
  EXPECT_FALSE(ic->restartButton->activeSelf());
  StepSeconds(0.6);  // 4.85 s: counted, still rising, no buttons yet
  EXPECT_EQ(ic->moneyTextFinal->text(), "+98");
  EXPECT_EQ(ic->moneyTextTotal->text(), "598");
  EXPECT_FLOAT_EQ(ic->moneyTextFinal->color().a, 1);
  EXPECT_FALSE(ic->restartButton->activeSelf());
  // The postcards count from D + 1 s.
  EXPECT_EQ(ic->postTextFinal->text(), "+2");
  EXPECT_EQ(ic->postTextTotal->text(), "7");
  // The buttons come after the amounts are complete but while the texts are still rising.
  StepSeconds(0.45);  // 5.3 s
  EXPECT_TRUE(ic->restartButton->activeSelf());
  EXPECT_TRUE(ic->mainMenuButton->activeSelf());
  EXPECT_NEAR(Position(ic->moneyTextFinal).x, -20, 1e-3);
  EXPECT_NEAR(Position(ic->moneyTextFinal).y, 81, 1.5);
  // The two texts go one after the other: the caps before 5.42 s, the postcards between 5.42 and
  // 5.54 s.
  StepSeconds(0.12);  // 5.42 s: the caps text has gone, the postcards text still rises
  EXPECT_EQ(ic->moneyTextFinal->text(), "");
  EXPECT_EQ(ic->postTextFinal->text(), "+2");
  StepSeconds(0.12);
  EXPECT_EQ(ic->postTextFinal->text(), "");
  EXPECT_EQ(ic->postTextTotal->text(), "7");
}

TEST_F(RunScreenTest, ACountedHalfRoundsToTheEvenNeighbour) {
  // Frames of a quarter second: the count reads a quarter of its amount on its second frame.
  const struct {
    // The amounts are doubled before the quarter is taken: 5 gives 10 and 2.5, which rounds to 2,
    // while 7 gives 14 and 3.5, which rounds to 4. With 6 the quarter is exactly 3 and needs no
    // rounding.
    int caps, quarter;
  } cases[] = {{5, 2}, {7, 4}, {6, 3}};
  for (const auto& c : cases) {
    Car();
    ic->ShowScore(10, c.caps, 0, false, "poland_01");
    Step(3, 0.25f);  // 0.75 s waited; the count's first frame
    EXPECT_EQ(ic->moneyTextFinal->text(), "+0") << c.caps;
    Step(1, 0.25f);
    EXPECT_EQ(ic->moneyTextFinal->text(), "+" + std::to_string(c.quarter)) << c.caps;
    // Three more seconds let this count and its reveal end before the next case begins.
    Step(12, 0.25f);
  }
}

TEST_F(RunScreenTest, TheRatePromptNeedsAStrictlyLongStayAndGoodScoreAndComesOncePerRun) {
  Car();
  // Two ways lead to the prompt: a score above 1000 after the shorter stay, or one above 400 after
  // the longer. Scores of exactly 1000 and 400 fail. Stays of 236 and 476 seconds still fall short
  // with the 1.6 seconds added before the judgement.
  const struct {
    float stay;
    int score;
    bool shown;
  } cases[] = {{300, 1000, false}, {236, 1001, false}, {300, 1001, true}, {300, 401, false},
               {476, 401, false},  {485, 400, false},  {485, 401, true}};
  for (const auto& c : cases) {
    // One prompt blocks those after it, so both marks and the panel are put back for each case.
    IngameController::rateSeenGlobal = false;
    ic->rateSeen = false;
    ic->rateIt->SetActive(false);
    // The prompt is judged as the count ends, some 1.6 s after the run's end.
    ic->locTime = c.stay;
    ic->ShowScore(c.score, 10, 0, false, "poland_01");
    StepSeconds(2.3);
    EXPECT_EQ(Shown(ic->rateIt), c.shown) << c.stay << " s, score " << c.score;
  }
  EXPECT_TRUE(IngameController::rateSeenGlobal);
  // The last case began with a stay of 485 seconds, so a value under 5 can only come from a
  // restart.
  EXPECT_LT(ic->locTime, 5) << "showing the prompt starts the stay over";

  // Once shown in this application run, never again, however good the next run.
  ic->rateIt->SetActive(false);
  // Only the mark of this scene is cleared. The global one is left set and must hold the prompt
  // back alone.
  ic->rateSeen = false;
  ic->locTime = 1000;
  ic->ShowScore(5000, 10, 0, false, "poland_01");
  StepSeconds(2.3);
  EXPECT_FALSE(Shown(ic->rateIt));

  // Accepting it is kept for good.
  EXPECT_EQ(engine::ui::PressButton("YesBtn", false), engine::ui::PressResult::NotFound) << "the prompt is closed";
  ic->RateAccept();
  EXPECT_EQ(engine::Prefs::GetInt(IngameController::kRateSeenKey, 0), 1);
}

// The average alone does not decide. After five runs of the third case it is 660 / 5 = 132, yet
// the 200 among them holds the suggestion back. It comes at run 11, when the last eight scores are
// those of runs 4 to 11.
TEST_F(RunScreenTest, TheZenSuggestionJudgesTheTruncatedAverageOfAtLeastFiveOfTheLastEightScores) {
  const struct {
    std::vector<int> scores;
    int shownAfter;  // 1-based run; 0 for never
  } cases[] = {
      {{120, 130, 110, 140, 100}, 5},
      {{100, 100, 100, 100}, 0},  // four scores say nothing yet
      {{120, 130, 200, 110, 100, 100, 100, 100, 100, 100, 100}, 11},  // once 200 is out of the window
      {{151, 151, 151, 151, 145}, 5},  // 149.8 truncates to 149
      {{151, 151, 151, 151, 146}, 0},  // exactly 150
      {{100, 100, 100, 100, 150}, 0},  // the last score must be low too
  };
  for (const auto& c : cases) {
    // A suggestion that was shown stops further judging, so each case needs the mark, the scores
    // and the panel cleared.
    ic->triedZen = false;
    ic->currentRecords.clear();
    ic->zenInfo->SetActive(false);
    Car();
    int shownAfter = 0;
    for (size_t i = 0; i < c.scores.size(); ++i) {
      // The suggestion is judged within the call itself, so no step is needed between the runs.
      ic->ShowScore(c.scores[i], 10, 0, false, "poland_01");
      if (Shown(ic->zenInfo) && shownAfter == 0) shownAfter = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(shownAfter, c.shownAfter) << c.scores.size() << " scores, the first " << c.scores[0];
    // The list must not outgrow its window, however many runs a scene sees.
    EXPECT_LE(ic->currentRecords.size(), 8u);
  }
  // After it was shown it is not judged again in the scene.
  ic->triedZen = false;
  ic->currentRecords.clear();
  // Five is the smallest number of scores that is judged at all, so the suggestion comes with the
  // last of these.
  for (int i = 0; i < 5; ++i) ic->ShowScore(10, 10, 0, false, "poland_01");
  ASSERT_TRUE(Shown(ic->zenInfo));
  ic->zenInfo->SetActive(false);
  for (int i = 0; i < 6; ++i) ic->ShowScore(10, 10, 0, false, "poland_01");
  EXPECT_FALSE(Shown(ic->zenInfo));
}

TEST_F(RunScreenTest, AScoreIsUploadedWhenItIsARecordOrAMinuteAfterTheLastUpload) {
  Car();
  LogCapture log;
  // The colon belongs to the pattern: it keeps the line about a skipped upload out of this count.
  const auto uploads = [&] { return log.Count("score upload: "); };
  // With the last upload taken to be at -50 s, only 50 seconds have passed. After 10.1 more it is
  // 60.1, and the same score goes out.
  ic->ShowScore(100, 10, 0, false, "poland_01");
  EXPECT_EQ(uploads(), 0) << "the first minute of a scene counts from -50 s";
  StepSeconds(10.1);
  ic->ShowScore(100, 10, 0, false, "poland_01");
  EXPECT_EQ(uploads(), 1) << "10 s after the start";
  StepSeconds(5);
  ic->ShowScore(300, 10, 0, true, "poland_01");
  EXPECT_EQ(uploads(), 2) << "a record goes at once";
  // 64 seconds have passed since the upload before the record, but only 59 since the record
  // itself. That nothing goes out shows that a record's upload starts the minute again too.
  StepSeconds(59);
  ic->ShowScore(200, 10, 0, false, "poland_01");
  EXPECT_EQ(uploads(), 2);
  StepSeconds(1.1);
  ic->ShowScore(200, 10, 0, false, "poland_01");
  EXPECT_EQ(uploads(), 3);

  // The learner park's scores have no track to go to.
  TrackManager::Instance->currentTrackIndex = -1;
  StepSeconds(61);
  ic->ShowScore(200, 10, 0, true, "poland_01");
  EXPECT_EQ(uploads(), 3);
  EXPECT_EQ(log.Count("score upload skipped"), 1);
}

TEST_F(RunScreenTest, ARevivePaysOnceWhatThePanelOffersAndNeverBeyondTheBalance) {
  Car();
  // Nothing is spent without an offer on screen.
  ic->BuyRevive();
  EXPECT_EQ(scores->GetMoney(), 500);

  // The price in caps is 100, so 99 is one short, and with no postcards neither pay button may
  // appear.
  scores->AddMoney(-401);    // 99 caps
  scores->AddPostcards(-5);  // none
  ic->ShowRevive();
  EXPECT_TRUE(Shown(ic->reviveScreen));
  EXPECT_FALSE(ShownNamed("YesBtn"));
  EXPECT_FALSE(ShownNamed("PostsBtn"));
  EXPECT_TRUE(ShownNamed("NoBtn"));
  EXPECT_TRUE(ShownNamed("DontShowToggle"));
  // The payments are called directly, past the hidden buttons, so the balance check has to be in
  // the methods themselves.
  ic->BuyRevive();
  ic->BuyRevivePosts();
  EXPECT_EQ(scores->GetMoney(), 99);
  EXPECT_EQ(scores->GetPostcards(), 0);
  EXPECT_TRUE(ic->reviveOfferOpen()) << "a refused payment leaves the offer open";

  // Exactly the price: only the caps button, and paying it twice pays once.
  ic->CancelRevive();
  scores->AddMoney(1);
  ic->ShowRevive();
  EXPECT_TRUE(ShownNamed("YesBtn"));
  EXPECT_FALSE(ShownNamed("PostsBtn"));
  EXPECT_EQ(engine::ui::PressButton("YesBtn"), engine::ui::PressResult::Pressed);
  // The press has already paid and closed the offer. This call must leave the caps at 0 and not
  // take them below.
  ic->BuyRevive();
  EXPECT_EQ(scores->GetMoney(), 0);
  EXPECT_FALSE(Shown(ic->reviveScreen));
  EXPECT_FALSE(ic->reviveOfferOpen());

  // The postcard button shows the panel's price, and that price is what is paid, once.
  ReviveMe::currentPostsPrice = 5;
  // Seven postcards cover the price of 5, so the button is offered while the balance is still
  // sufficient.
  scores->AddPostcards(7);
  ic->ShowRevive();
  ASSERT_TRUE(ShownNamed("PostsBtn"));
  EXPECT_EQ(TextIn("PostsBtn"), "5");
  // A balance that changed after the panel was shown is checked again at the press.
  scores->AddPostcards(-3);
  ic->BuyRevivePosts();
  EXPECT_EQ(scores->GetPostcards(), 4);
  scores->AddPostcards(1);
  ic->BuyRevivePosts();
  ic->BuyRevivePosts();
  EXPECT_EQ(scores->GetPostcards(), 0);
  EXPECT_EQ(ReviveMe::currentPostsPrice, 5) << "the price stays";
}

TEST_F(RunScreenTest, TheRevivePanelsSwitchStopsFutureOffers) {
  Car();
  ic->ShowRevive();
  auto* toggle = engine::GameObject::Find("DontShowToggle")->GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  toggle->SetIsOn(true);
  EXPECT_TRUE(ReviveMe::disableShow);
  // The default passed to GetInt is the opposite of what is expected, so a key that was not
  // written fails the check. The same is done for switching back.
  EXPECT_EQ(engine::Prefs::GetInt("disableRevive", 0), 1);
  toggle->SetIsOn(false);
  EXPECT_FALSE(ReviveMe::disableShow);
  EXPECT_EQ(engine::Prefs::GetInt("disableRevive", 1), 0);
}

TEST_F(RunScreenTest, LeavingForTheMenuCountsPlayedTimeOnceAndLoadsTheMenuInRealTime) {
  engine::Time::SetTimeScale(0);  // as from the pause menu
  const int before = gpg->timePlayed;
  ic->LoadMain();
  // The second call stands for a double press and must add neither played time nor another load.
  ic->LoadMain();
  EXPECT_EQ(gpg->timePlayed, before + 1);
  EXPECT_EQ(engine::Prefs::GetInt("driveTime", 0), before + 1);
  // Steps go on in real time while the time scale is 0. A wait in scaled time would not end here.
  Step(6);  // 0.1 s of real time
  EXPECT_TRUE(Shown(ic->loadingScreenMain));
  // This is 96 frames, or 1.6 seconds. The clock must run again before the menu takes over, since
  // the scale is global and would stop the menu as well.
  Step(60 * 3 / 2 + 6);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Step(10);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "main_menu");
}

TEST_F(RunScreenTest, TheTutorialPanelShowsTheButtonsOfTheStagesOutcome) {
  // A failed stage offers a retry, whether it is the last or not. A passed one offers the next
  // stage, or the menu when none is left.
  const struct {
    bool final, passed, retry, next, menu;
  } cases[] = {{true, true, false, false, true},
               {false, true, false, true, false},
               {false, false, true, false, false},
               {true, false, true, false, false}};
  // A stage keeper of seven stages, playing the last or the first.
  engine::GameObject* keeper = engine::GameObject::Create("TutorialManager");
  // The keeper stays inactive until its list has all its entries, so it does not wake with an
  // empty one.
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
  // The panel waits the 2.5 seconds given: it is still hidden at 2.4 and shown at 2.6, when the
  // block screen has gone.
  ic->ShowTutorial(2.5f);
  StepSeconds(2.4);
  EXPECT_FALSE(Shown(ic->tutFinalMenu));
  StepSeconds(0.2);
  EXPECT_TRUE(Shown(ic->tutFinalMenu));
  EXPECT_FALSE(Shown(ic->blockScreen));
}

}  // namespace

namespace {

TEST_F(RunScreenTest, SendingTheApplicationAwayPausesARunningRunOnceAndNothingElse) {
  CarMovement* car = Car();
  // The event is only queued here; the step that follows delivers it.
  engine::InputSystem::Get().Feed(engine::InputEvent::AppPause(true));
  Step();
  EXPECT_TRUE(car->gamePaused);
  EXPECT_TRUE(Shown(ic->pauseMenu));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // The second report finds the run paused and leaves it so.
  engine::InputSystem::Get().Feed(engine::InputEvent::AppPause(false));
  Step();
  EXPECT_TRUE(car->gamePaused);
  EXPECT_TRUE(Shown(ic->pauseMenu));

  // The menu's own button ends the pause, so the next part starts from a run that is going on.
  EXPECT_EQ(engine::ui::PressButton("BackBtn"), engine::ui::PressResult::Pressed);
  EXPECT_FALSE(car->gamePaused);
  car->gameEnded = true;
  // Notified directly instead of through the input queue, so the result can be checked without a
  // step.
  engine::Application::NotifyPause(true);
  EXPECT_FALSE(car->gamePaused) << "an ended run is left alone";
  EXPECT_FALSE(Shown(ic->pauseMenu));
}

TEST_F(RunScreenTest, TheTownIntroRunsInRealTimeEvenWhileTheStartHoldsTheClock) {
  Car();
  // This second screen becomes the Instance. The fixture's ic still points at the first one, so
  // the new screen is fetched into its own variable.
  content::BuildRunScreen(false, "mexico_01");
  IngameController* screen = IngameController::Instance;
  engine::Time::SetTimeScale(0);
  Step(1);  // its first frame
  const int frame = 60;  // one second of real time
  // With the first frame this makes 73 frames, just short of the 75 that are 1.25 seconds. The six
  // after it pass that mark, and the loading screen must be gone.
  Step(frame * 5 / 4 - 3);
  EXPECT_TRUE(Shown(screen->loadingScreen));
  Step(6);
  EXPECT_FALSE(Shown(screen->loadingScreen));
  EXPECT_FALSE(Shown(screen->townAnim));
  Step(frame / 2);
  EXPECT_TRUE(Shown(screen->townAnim));
  EXPECT_EQ(TextIn("TownAnim"), "WELCOME TO");
  // The title is still shown at frame 433, about 7.2 seconds, and has gone twelve frames later, at
  // about 7.4.
  Step(frame * 11 / 2 - 6);
  EXPECT_TRUE(Shown(screen->townAnim));
  Step(12);
  EXPECT_FALSE(Shown(screen->townAnim));

  // A run that teaches driving has no town to name.
  CarMovement::Instance->isTutorial = true;
  content::BuildRunScreen(true);
  IngameController* tutorial = IngameController::Instance;
  Step(frame * 3);
  EXPECT_FALSE(Shown(tutorial->loadingScreen));
  EXPECT_FALSE(Shown(tutorial->townAnim));
}

TEST_F(RunScreenTest, SwitchingZenOnDuringARunHidesTheGaugesAndIsKept) {
  Car();
  // The zen switch is on the pause menu, and Find would not see it while that is closed.
  ic->PauseGame(true);
  auto* toggle = engine::GameObject::Find("ZenModeBtn")->GetComponent<engine::ui::Toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(ShownNamed("Arrow"));
  // Setting the toggle runs the same handler as a tap, so the mode, both stored keys and the
  // gauges must all have changed when it returns.
  toggle->SetIsOn(true);
  EXPECT_TRUE(ScoresManager::isZenMode);
  EXPECT_EQ(engine::Prefs::GetInt("isZenModeOn", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("triedZenMode", 0), 1);
  EXPECT_TRUE(ic->triedZen);
  for (const auto* panel : {&ic->fuelPanel, &ic->damagePanel, &ic->brakesPanel, &ic->recordPanel})
    EXPECT_FALSE(Shown(*panel));
  EXPECT_TRUE(Shown(ic->zenIcon));
  EXPECT_FALSE(ShownNamed("Arrow"));

  // Switching back returns the gauges, but the mark that zen was tried stays.
  toggle->SetIsOn(false);
  EXPECT_FALSE(ScoresManager::isZenMode);
  EXPECT_EQ(engine::Prefs::GetInt("isZenModeOn", 1), 0);
  EXPECT_TRUE(Shown(ic->fuelPanel));
  EXPECT_TRUE(Shown(ic->recordPanel));
  EXPECT_FALSE(Shown(ic->zenIcon));
  // Zen switched in a run counts as tried: no suggestion follows.
  for (int i = 0; i < 6; ++i) ic->ShowScore(10, 10, 0, false, "poland_01");
  EXPECT_FALSE(Shown(ic->zenInfo));
}

TEST_F(RunScreenTest, AZenSceneOpensWithoutGaugesAndOffersAFreeRevive) {
  // Set before the screen is built, so the gauges are hidden as the scene opens and not by the
  // toggle's handler.
  ScoresManager::isZenMode = true;
  Car();
  content::BuildRunScreen(false, "poland_01");
  IngameController* zen = IngameController::Instance;
  Step();
  for (const auto* panel : {&zen->fuelPanel, &zen->damagePanel, &zen->recordPanel}) EXPECT_FALSE(Shown(*panel));
  // The results of a zen run have no record row.
  auto* off = zen->finalMenu->GetComponent<ZenOff>();
  ASSERT_NE(off, nullptr);
  ASSERT_EQ(off->objects.size(), 1u);
  EXPECT_EQ(off->objects[0]->name(), "BestRow");
  EXPECT_TRUE(off->objects[0]->activeSelf());
  // The row itself was still switched on while the menu was hidden. Showing the menu is what makes
  // ZenOff turn its objects off.
  zen->finalMenu->SetActive(true);
  EXPECT_FALSE(off->objects[0]->activeSelf()) << "the record has no place in a zen run";
  EXPECT_TRUE(Shown(zen->zenIcon));
  EXPECT_EQ(engine::Prefs::GetInt("triedZenMode", 0), 1);
  zen->ShowRevive();
  EXPECT_TRUE(Shown(zen->reviveZenScreen));
  EXPECT_FALSE(Shown(zen->reviveScreen));
  const int caps = scores->GetMoney();
  // The zen revive closes its own panel and takes nothing, so the caps must be what they were
  // before.
  zen->ZenRevive();
  EXPECT_EQ(scores->GetMoney(), caps);
  EXPECT_FALSE(Shown(zen->reviveZenScreen));
}

TEST_F(RunScreenTest, TheDriftExplanationBuildsUpItsThreePicturesOverAndOver) {
  content::BuildRunScreen(true);
  Step();
  engine::GameObject* panel = engine::GameObject::Find("DriftDescription");
  ASSERT_NE(panel, nullptr);
  auto* drift = panel->GetComponent<DriftDescription>();
  // Writes one digit per picture in their order, so "110" means that the first two are shown.
  auto shown = [drift] {
    std::string s;
    for (const auto& d : drift->descriptions) s += d->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "100");
  // A picture is added every 1.5 seconds. The extra 0.05 carries all later checks safely past the
  // change.
  StepSeconds(1.55);
  EXPECT_EQ(shown(), "110");
  StepSeconds(1.5);
  EXPECT_EQ(shown(), "111");
  StepSeconds(1.5);
  EXPECT_EQ(shown(), "100");
  // Moves on to two pictures, so that hiding and showing the panel has something to start over
  // from.
  StepSeconds(1.5);
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(shown(), "100") << "each showing starts again";
  // One second is less than a full step. A timer left over from before the hiding would have added
  // the second picture by now.
  StepSeconds(1.0);
  EXPECT_EQ(shown(), "100");
}

}  // namespace
