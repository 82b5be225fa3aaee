// The end of a run: the four endings and their looks and timings, the revive-offer rule, the caps
// earned, the record of the run in the score store, the tutorial's ending, restart and BackMain.
#include <cmath>

#include "car/ReviveMe.h"
#include "car_events_support.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "content/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "online/GPG.h"

namespace {
using cartest::EventTest;

// Shared by the tests of a run's end. It adds a readable body animator and a stopwatch for
// recorded calls, and puts back the ReviveMe settings that the tests change.
class EndTest : public EventTest {
 protected:
  engine::Animator* body = nullptr;

  void TearDown() override {
    // Both settings are static, so a value left by one test would decide the offers in the next.
    ReviveMe::disableShow = false;
    ReviveMe::currentPostsPrice = 1;
    EventTest::TearDown();
  }

  // The body state machine of the model, so its "crash" can be read.
  void GiveModelABody() {
    // Built on the first call and then shared by later tests; only the Animator that uses it is
    // new each time.
    static const auto controller = [] {
      auto c = std::make_shared<engine::AnimatorController>("body");
      c->AddParameter("crash", engine::AnimatorParameterType::Int);
      c->AddParameter("speed", engine::AnimatorParameterType::Float);
      c->AddState("Idle");
      return c;
    }();
    // Call this after Begin, as it needs the car and its model to exist.
    body = car->carObject->gameObject()->AddComponent<engine::Animator>(controller);
    car->carObject->otherBodyAnimator = body;
  }
  // Valid only after GiveModelABody, as body is null until then.
  int Crash() const { return body->GetInteger("crash"); }

  // Steps until the call appears; returns the game seconds it took, or -1.
  double SecondsUntil(const std::string& call, double limit = 10) {
    // A call that is already recorded gives 0, so clear ev.calls first if an old one may be there.
    // The check is made once per step, so the answer can be a little late and callers allow 0.02.
    // The limit is game time too, so the clock must be running.
    const double start = engine::Time::time();
    while (!ev.Called(call) && engine::Time::time() - start < limit) Step();
    return ev.Called(call) ? engine::Time::time() - start : -1;
  }
};

// One row of the table: how to end the run and what must follow. The calls listed are those
// particular to the row; StopRoad and Block are checked for every row.
struct Ending {
  const char* name;
  std::function<void(CarMovement&)> end;
  int crash;         // the body's "crash" afterwards
  bool stillGoing;   // the car rolls out
  double clipAfter;  // the game-over clip, seconds after the ending
  std::vector<std::string> calls;
};

class Endings : public EndTest, public testing::WithParamInterface<Ending> {};

TEST_P(Endings, EachEndsTheRunOnceWithItsLookAndTiming) {
  const Ending& e = GetParam();
  Begin();
  GiveModelABody();
  e.end(*car);
  EXPECT_TRUE(car->gameEnded);
  EXPECT_EQ(car->carStillGoing, e.stillGoing);
  EXPECT_EQ(Crash(), e.crash);
  for (const std::string& call : e.calls) EXPECT_TRUE(ev.Called(call)) << call;
  EXPECT_TRUE(ev.Called("StopRoad") && ev.Called("Block")) << "no offer: the road stops at once";
  // An exact comparison is fine here: the clip comes after 2, 2.5 or 3 seconds, and 3, 3.5 and 4
  // are all exact in a float.
  EXPECT_EQ(ev.shown.delay, static_cast<float>(e.clipAfter + 1)) << "results a second after the clip";
  EXPECT_NEAR(SecondsUntil("GameOverSound"), e.clipAfter, 0.02);

  // Another ending does nothing more.
  ev.calls.clear();
  // All four are tried whichever came first. In the Fall row, for example, the body must stay at 4
  // although a crash would otherwise set it to 1.
  car->CarCrashed(true);
  car->FuelEnded();
  car->OffRoad(true);
  car->CarFallin();
  EXPECT_FALSE(ev.Called("CarCrash"));
  EXPECT_FALSE(ev.Called("SaveScore 0"));
  EXPECT_EQ(Crash(), e.crash);
}

// The body's number tells the endings apart: 1 for either crash, 2 and 3 for the left and right
// side, 4 for the fall, and 0 where the body plays nothing. Only the crashes stop the car at once.
// The last lambda makes each row's name part of the test name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    FourAndTheEngineDying, Endings,
    testing::Values(
        Ending{"Crash", [](CarMovement& c) { c.CarCrashed(false); }, 1, false, 2,
               {"SetDamageBar 10", "ShowSubtitle 1", "ShakeItBaby 2", "CarCrash", "HitVibration 1"}},
        Ending{"FrontalCrash", [](CarMovement& c) { c.CarCrashed(true); }, 1, false, 2, {"CarCrash"}},
        Ending{"OffRoadLeft", [](CarMovement& c) { c.OffRoad(false); }, 2, true, 2.5, {}},
        Ending{"OffRoadRight", [](CarMovement& c) { c.OffRoad(true); }, 3, true, 2.5, {}},
        Ending{"Fall", [](CarMovement& c) { c.CarFallin(); }, 4, true, 2.5, {}},
        Ending{"OutOfFuel", [](CarMovement& c) { c.FuelEnded(); }, 0, true, 2.5, {"ShowSubtitle 7"}},
        Ending{"EngineDies", [](CarMovement& c) { c.CoffeeOff(); }, 0, true, 3, {}}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(EndTest, ACrashStopsTheCarAtOnceAndLeavingTheRoadLetsItRollOutFirst) {
  Begin();
  car->CarCrashed(false);
  // Nothing is stepped after the crash, so the speed must be gone within the call itself.
  EXPECT_EQ(car->currentVelocity, engine::Vec3(0));
  EXPECT_EQ(car->carVelocity, 0);

  car->RestartLevel();
  // The restart brings the start delay back, and it has to pass before the car is driven off the
  // road.
  SkipStartDelay();
  car->OffRoad(false);
  // The waits add up to 0.9, 1.1 and 1.4 seconds after leaving the road: still rolling at the
  // first, the bump reported by the second, standing still at the third.
  StepSeconds(0.9);
  EXPECT_NE(car->currentVelocity, engine::Vec3(0)) << "still rolling";
  StepSeconds(0.2);
  EXPECT_TRUE(ev.Called("CarBump 0.8"));
  StepSeconds(0.3);
  EXPECT_EQ(car->currentVelocity, engine::Vec3(0));
}

TEST_F(EndTest, OutOfFuelWhileRollingThenACrashDoesNothingMore) {
  Begin();
  // FuelEnded is not called directly; the car has to notice the empty tank in its own step.
  car->fuel = 0;
  Step();
  ASSERT_TRUE(car->gameEnded);
  ev.calls.clear();
  Hit(Obstacle(ECollisionType::Solid), 2);
  EXPECT_FALSE(ev.Called("CarCrash"));
  EXPECT_TRUE(car->carStillGoing);
}

// --- the offer ---

struct Offer {
  const char* name;
  // Either means of payment is enough: at least 100 caps, or at least as many postcards as the
  // price.
  int money, postcards, price;
  // Beating half the record lifts the 45-second wait between offers.
  bool half;
  double sincePrevious;  // game seconds since the previous offer of this visit
  // Either flag refuses the offer whatever the player owns.
  bool revived, disabled;
  bool offered;
};

class OfferRule : public EndTest, public testing::WithParamInterface<Offer> {};

TEST_P(OfferRule, WhoIsOfferedARevive) {
  const Offer& o = GetParam();
  Begin();
  ev.money = o.money;
  ev.postcards = o.postcards;
  ev.halfRecord = o.half;
  ReviveMe::currentPostsPrice = o.price;
  ReviveMe::disableShow = o.disabled;
  car->revived = o.revived;
  // Read once, as a float, with no step before the crash. The car then sees the same time, and
  // reviveTime can be compared exactly below.
  const float now = static_cast<float>(engine::Time::time());
  // For 30 this places the previous offer half a minute back. The result may be below zero, as the
  // test's clock has run only briefly.
  car->reviveTime = now - static_cast<float>(o.sincePrevious);

  car->CarCrashed(false);

  EXPECT_EQ(ev.Called("ShowRevive"), o.offered);
  EXPECT_EQ(car->ReviveOfferOpen(), o.offered);
  EXPECT_NE(ev.Called("StopRoad"), o.offered) << "an offer leaves the road running";
  EXPECT_NE(ev.Called("ShowScore"), o.offered);
  // An offer must mark the run as revived; without one nothing is asked here, since the flag may
  // have been set by the row.
  EXPECT_TRUE(car->revived || !o.offered);
  if (o.offered) {
    EXPECT_EQ(car->reviveTime, now);
  } else {
    // A crash without an offer must leave the old time alone, or it would start the 45-second wait
    // afresh.
    EXPECT_EQ(car->reviveTime, now - static_cast<float>(o.sincePrevious));
  }
}

// The rows sit on both sides of each limit: 100 caps and 99, five postcards of five and four of
// five, 44.9 seconds and 46. The last two rows have plenty of everything, so only their flag can
// be the reason for the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferRule,
    testing::Values(Offer{"HundredCaps", 100, 0, 1, true, 0, false, false, true},
                    Offer{"NinetyNineCapsAndTooFewPostcards", 99, 4, 5, true, 0, false, false, false},
                    Offer{"ExactlyThePostcardPrice", 0, 5, 5, true, 0, false, false, true},
                    Offer{"ThirtySecondsAfterAnOfferWithoutHalfTheRecord", 500, 0, 1, false, 30, false, false, false},
                    Offer{"ThirtySecondsAfterAnOfferBeatingHalfTheRecord", 500, 0, 1, true, 30, false, false, true},
                    Offer{"FortySixSecondsAfterAnOffer", 500, 0, 1, false, 46, false, false, true},
                    Offer{"JustUnderFortyFiveSeconds", 500, 0, 1, false, 44.9, false, false, false},
                    Offer{"AlreadyOfferedThisRun", 500, 50, 1, true, 100, true, false, false},
                    Offer{"OffersSwitchedOff", 500, 50, 1, true, 100, false, true, false}),
    [](const testing::TestParamInfo<Offer>& info) { return std::string(info.param.name); });

TEST_F(EndTest, WithNoEarlierOfferTheFortyFiveSecondsCountFromStartUp) {
  ev.money = 100;
  // No offer has set reviveTime yet, so these 46 seconds of game time are what carries the crash
  // past the 45-second wait.
  StepSeconds(46);  // the scene has been open a while before the car arrives
  Begin();
  car->CarCrashed(false);
  EXPECT_TRUE(ev.Called("ShowRevive"));
}

TEST_F(EndTest, ZenModeOffersTheFreeReviveAtEveryEndingWithoutBookkeeping) {
  ev.zen = true;
  Begin();
  // Three endings in one run, where the ordinary rule allows a single offer. It works because
  // revived stays false and reviveTime stays 0 each time.
  for (int ending = 0; ending < 3; ++ending) {
    ev.calls.clear();
    car->CarCrashed(false);
    EXPECT_TRUE(ev.Called("ShowRevive"));
    EXPECT_FALSE(ev.Called("StopRoad"));
    EXPECT_FALSE(car->revived);
    EXPECT_EQ(car->reviveTime, 0);
    car->CarRevive();
    EXPECT_FALSE(car->gameEnded);
    StepSeconds(1);
  }
}

TEST_F(EndTest, DecliningEndsWithTheClipAfterAFifthOfASecondAndTheResultsAfterOnePointTwo) {
  ev.money = 100;
  ev.halfRecord = true;
  Begin();
  car->CarCrashed(false);
  ASSERT_TRUE(car->ReviveOfferOpen());
  // Longer than the 2 seconds after which a crash without an offer plays its clip, so the silence
  // shows that the offer holds it back.
  StepSeconds(3);
  EXPECT_FALSE(ev.Called("GameOverSound")) << "the offer waits";
  car->FollowGO(0.2f);
  EXPECT_FALSE(car->ReviveOfferOpen());
  // The 0.2 passed in plus the usual second between the clip and the results.
  EXPECT_EQ(ev.shown.delay, 1.2f);
  EXPECT_NEAR(SecondsUntil("GameOverSound"), 0.2, 0.02);

  // A second press, or a revive after declining, does nothing.
  ev.calls.clear();
  car->FollowGO(0.2f);
  car->CarRevive();
  EXPECT_FALSE(ev.Called("SaveScore 0"));
  EXPECT_FALSE(ev.Called("ShowScore"));
  EXPECT_TRUE(car->gameEnded);
}

// --- what the run is worth ---

TEST_F(EndTest, EarnedCapsCountDistanceStageAndCollectedCapsPlusTen) {
  Begin();
  car->distance = 0;
  car->currentDiff = 0;
  ev.coinsCollected = 7;
  EXPECT_EQ(car->EarnedCaps(), 17) << "distance 0, stage 0: ten plus the caps collected";

  car->distance = 12345;
  car->currentDiff = 2;
  ev.coinsCollected = 3;
  car->runTime = 61.5f;
  car->realDistance = 2500;
  ev.newRecord = true;
  car->SaveScore(1);
  // Distance 12345 gives 2, stage 2 gives 40 where stage 0 gave nothing, then come the 3 collected
  // and the fixed 10, 55 in all.
  EXPECT_EQ(ev.shown.money, 2 + 40 + 3 + 10);
  EXPECT_EQ(ev.shown.score, 1234) << "1234.5 rounds to even";
  EXPECT_TRUE(ev.shown.record);
  EXPECT_EQ(ev.shown.track, "desert_01");
  // The argument of SaveScore comes through as the delay of the results.
  EXPECT_EQ(ev.shown.delay, 1);
  EXPECT_TRUE(ev.Called("PhotoSetScore 1234"));
  // 61.5 becomes 62 under either way of rounding halves; it is the 1234.5 above that tells
  // rounding to even from rounding up.
  EXPECT_TRUE(ev.Called("AddTimePlayed 62")) << "61.5 rounds to even";
}

// The record of a finished run in the real score store.
class StoreTest : public EndTest {
 protected:
  void SetUp() override {
    EndTest::SetUp();
    // The order matters: the content must be registered before the managers are instantiated from
    // it, and the locations before one of them is loaded.
    content::RegisterBootContent();  // its scenes go with each test's fresh world
    for (const char* address : {"Main/CarsManager", "Main/ScoresManager", "Main/GPG"})
      ASSERT_NE(engine::Content::Instantiate(address), nullptr) << address;
    for (int t = 0; t < 10; ++t) engine::SceneManager::Register("test_location_" + std::to_string(t), [] {});
    engine::SceneManager::LoadScene("test_location_0");
    Step();
    ev.liveStore = true;
    // With offers off, a crash goes straight on to the record. The TearDown of EndTest switches
    // them on again.
    ReviveMe::disableShow = true;
  }
};

TEST_F(StoreTest, AFinishedRunWritesItsBestScoreStatisticsAndTimeAndNothingWhenItDoesNotBeatIt) {
  ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 2);
  Begin();
  ScoresManager* scores = ScoresManager::Instance;
  // Read before the run's caps are added: neither those 4 nor the 15 earned in all may have
  // reached the purse by the check below.
  const int moneyBefore = scores->GetMoney();
  ev.AddCoins(4);  // caps of the run, as the store counts them
  car->distance = 4321;
  car->realDistance = 2345;
  car->runTime = 30;
  car->CarCrashed(false);
  // Past the clip at 2 seconds and the results at 3.
  StepSeconds(3.1);

  auto& store = engine::Prefs::Store();
  // A tenth of 4321, rounded. The default of -1 keeps a missing entry from passing for a stored
  // score.
  EXPECT_EQ(store.GetInt("bestScoreTestV09desert_01", -1), 432);
  EXPECT_EQ(store.GetInt("bestScoreTestV09desert_01TestSetup", -1), 432);
  EXPECT_TRUE(ev.shown.record);
  EXPECT_EQ(ev.shown.money, 1 + 0 + 4 + 10);
  EXPECT_EQ(scores->GetCarTotalDrives(0), 1);
  EXPECT_NEAR(scores->GetCarTotalDistance(0), 2.3f, 1e-4f) << "tenths of a kilometre";
  EXPECT_EQ(scores->GetCarTotalPoints(0), 432);
  EXPECT_EQ(store.GetInt("driveTime", -1), 30);
  EXPECT_EQ(scores->GetMoney(), moneyBefore) << "the results screen credits the caps, not the car";

  // A second, shorter run keeps the record and adds to the statistics.
  car->RestartLevel();
  SkipStartDelay();
  // Worth 100 points, too few to beat 432, so the best score stays while the car's total grows to
  // 532.
  car->distance = 1000;
  car->CarCrashed(true);
  StepSeconds(3.1);
  EXPECT_EQ(store.GetInt("bestScoreTestV09desert_01", -1), 432);
  EXPECT_FALSE(ev.shown.record);
  EXPECT_EQ(scores->GetCarTotalDrives(0), 2);
  EXPECT_EQ(scores->GetCarTotalPoints(0), 532);
}

// --- tutorial, restart, back to the menu ---

TEST_F(EndTest, TheTutorialEndsItsStageWithoutRecordingTheRunAndKeepsGoingOffTheRoad) {
  Begin([](CarMovement& c) { c.isTutorial = true; });
  car->OffRoad(true);
  EXPECT_FALSE(car->gameEnded) << "a tutorial car that leaves the road keeps going";

  car->CarCrashed(false);
  EXPECT_TRUE(car->gameEnded);
  for (const char* call : {"TutorialPassed 0", "TutorialSetPassed 0", "TutorialSetTexts", "ShowTutorial 2.5",
                           "StopRoad", "Block", "HideShieldAll"})
    EXPECT_TRUE(ev.Called(call)) << call;
  EXPECT_FALSE(ev.Called("ShowRevive"));
  // The tutorial has its own timing: 2.5 seconds, where a crash in an ordinary run plays the clip
  // after 2.
  EXPECT_NEAR(SecondsUntil("GameOverSound"), 2.5, 0.02);
  EXPECT_FALSE(ev.Called("SaveScore 0"));
  EXPECT_FALSE(ev.Called("ShowScore"));
}

TEST_F(EndTest, ATutorialStagePassedEndsTheRunOnce) {
  Begin([](CarMovement& c) { c.isTutorial = true; });
  car->TutorialEnded(true);
  EXPECT_TRUE(ev.Called("TutorialPassed 1"));
  EXPECT_TRUE(car->gameEnded);
  // Cleared so that the empty list proves that neither a second verdict nor an empty tank makes a
  // single call.
  ev.calls.clear();
  car->TutorialEnded(false);
  car->FuelEnded();
  EXPECT_TRUE(ev.calls.empty());
}

TEST_F(EndTest, RestartStartsANewRunInTheSameSceneKeepingTheVisitsMemory) {
  ev.money = 100;
  ev.halfRecord = true;
  Begin();
  car->lastJunkType = 3;
  car->didCarEnterBeach = true;
  car->CarCrashed(false);
  const float offeredAt = car->reviveTime;
  car->FollowGO(0.2f);
  StepSeconds(2);

  // The restart draws a line between the run and the visit. The ended, revived and finished states
  // are reset and the start delay runs again, while the junk type, the beach flag and the time of
  // the last offer are kept.
  car->RestartLevel();
  EXPECT_FALSE(car->gameEnded);
  EXPECT_FALSE(car->revived);
  EXPECT_FALSE(car->RunFinished());
  EXPECT_TRUE(car->startDelay);
  EXPECT_TRUE(car->IsSequenceRunning("StartDelay"));
  EXPECT_EQ(car->lastJunkType, 3);
  EXPECT_TRUE(car->didCarEnterBeach);
  EXPECT_EQ(car->reviveTime, offeredAt);
  EXPECT_TRUE(ev.Called("ObstaclesResetAll"));
  SkipStartDelay();

  // The new run can be offered a revive again, once it beats half the record.
  ev.calls.clear();
  // Only a few seconds have passed since the first offer, so it is halfRecord, set at the top,
  // that lets this one through, together with the cleared revived flag.
  car->CarCrashed(false);
  EXPECT_TRUE(ev.Called("ShowRevive"));
}

TEST_F(EndTest, BackMainStopsTheStartDelay) {
  StartRun();
  ASSERT_TRUE(car->IsSequenceRunning("StartDelay"));
  car->BackMain();
  // The flag stays set although its sequence is gone, so the car never gets to start.
  EXPECT_TRUE(car->startDelay);
  EXPECT_FALSE(car->IsSequenceRunning("StartDelay"));
  // Long enough for a start delay that was still running to have finished and cleared the flag.
  StepSeconds(3);
  EXPECT_TRUE(car->startDelay);
}

}  // namespace
