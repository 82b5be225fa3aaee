// The revive: what it puts back and what it keeps, the short freeze and the acceleration ramp-in,
// once per offer whatever is pressed, and the revive panel's layout and switch.
#include "car/ReviveMe.h"
#include "car_events_support.h"
#include "catalogue/ScoresManager.h"
#include "content/registry.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "run/IngameController.h"

namespace {
using cartest::EventTest;

// Shared by the three groups of tests here. The scripted `ev` decides what the game answers and
// logs the calls the car makes as strings, so a test sets `ev` first, acts on `car`, then reads
// the car's fields and that log.
class ReviveTest : public EventTest {
 protected:
  engine::Animator* body = nullptr;

  // Both values are static members of ReviveMe, so they outlive the world of a single test.
  // Without this reset, the price of 25 or the switched-off offers of one test would carry over
  // into the next.
  void TearDown() override {
    ReviveMe::disableShow = false;
    ReviveMe::currentPostsPrice = 1;
    EventTest::TearDown();
  }
  // A run that can be offered a revive, with a road follower somewhere ahead.
  void BeginOffered(bool zen = false) {
    ev.zen = zen;
    ev.money = 500;
    ev.halfRecord = true;
    Begin();
    // Built once and shared by the tests. The "crash" parameter has to exist on it, because the
    // tests read that integer back to see whether the body shows the crash or the driving look.
    static const auto controller = [] {
      auto c = std::make_shared<engine::AnimatorController>("body");
      c->AddParameter("crash", engine::AnimatorParameterType::Int);
      c->AddState("Idle");
      return c;
    }();
    body = car->carObject->gameObject()->AddComponent<engine::Animator>(controller);
    car->carObject->otherBodyAnimator = body;
    // Off the origin and turned by 30 degrees, so a revive that ignored the follower's position or
    // heading would miss the expected pose.
    follower->transform().SetPositionAndRotation({3, 0, 40}, engine::Euler(0, 30, 0));
  }
  // A failing ASSERT here returns from this helper alone; the test that called it still runs on.
  void CrashAndOffer() {
    car->CarCrashed(false);
    ASSERT_TRUE(car->ReviveOfferOpen());
  }
  // Steps through the revive's freeze (one frame, then a quarter second of real time).
  void ThroughTheFreeze() {
    // At sixty frames a second the freeze takes 1 + 15 frames, so 20 steps also run the first few
    // frames of the ramp.
    for (int i = 0; i < 20; ++i) Step();
  }
};

TEST_F(ReviveTest, ARevivePutsTheCarBackOnTheRoadWithAFullTankAndKeepsTheRunsProgress) {
  BeginOffered();
  // Each value differs from what the checks below expect of a reset: fuel 20 must become 100,
  // hitNR 6 must become 0. Distance and the two stage numbers are non-zero, so keeping them can be
  // told from clearing them.
  car->hitNR = 6;
  car->fuel = 20;
  car->gotDonut = 2;
  car->distance = 5000;
  car->currentDiff = 1;
  car->roadDiff = 2;
  car->StartPowerup(0);
  car->currentSpeed = 150;
  Enter(Pickup(ETriggerType::Police));
  ASSERT_TRUE(car->bPolice && car->carDestroy);
  StepSeconds(1);
  // Taken before the crash and compared exactly after it. The two seconds spent on the open offer
  // must therefore not count as run time, and the revive must not restart the count.
  const float runTime = car->runTime;
  CrashAndOffer();
  ASSERT_EQ(body->GetInteger("crash"), 1);
  StepSeconds(2);
  // Drops the calls of the drive and the crash. No frame runs between here and the checks, so
  // whatever they find was called by CarRevive itself.
  ev.calls.clear();

  car->CarRevive();

  EXPECT_FALSE(car->gameEnded);
  EXPECT_TRUE(car->carRunning);
  EXPECT_TRUE(car->carStillGoing);
  EXPECT_TRUE(car->revived) << "no second offer this run";
  EXPECT_EQ(car->fuel, 100);
  EXPECT_EQ(car->hitNR, 0);
  EXPECT_EQ(car->gotDonut, 0);
  EXPECT_FALSE(car->carDestroy);
  EXPECT_FALSE(car->bPolice);
  EXPECT_EQ(car->distance, 5000);
  EXPECT_EQ(car->currentDiff, 1);
  EXPECT_EQ(car->roadDiff, 2);
  EXPECT_EQ(car->runTime, runTime);
  EXPECT_EQ(body->GetInteger("crash"), 0) << "the driving look is back";

  // Read from the follower as it stands now rather than from the numbers in BeginOffered, as
  // several seconds of stepping lie between.
  const engine::Vec3 expected = follower->transform().position() + engine::Vec3(0, 0.65f, 0);
  EXPECT_LT(engine::Distance(car->transform().position(), expected), 1e-4f);
  // Current and target velocity both restart at a tenth of the road's unit direction, so nothing
  // is left of the speed or direction the car had when it crashed.
  const engine::Vec3 heading = follower->transform().forward() * 0.1f;
  EXPECT_LT(engine::Distance(car->currentVelocity, heading), 1e-5f);
  EXPECT_LT(engine::Distance(car->targetVelocity, heading), 1e-5f);
  EXPECT_LT(engine::Angle(car->transform().rotation(), follower->transform().rotation()), 0.01f);

  for (const char* call : {"ReviveCamera", "SetDamageBar 0", "ShowDonut 0", "ShowPolice 0", "HideShieldAll",
                           "SetDriftMulti 0", "moreCoins 0", "PoliceHideLights", "DeactivatePoliceCars",
                           "MusicStop 0", "Refueled"})
    EXPECT_TRUE(ev.Called(call)) << call;
  // A sequence still running would go on acting on the revived car, so each one that a crash or a
  // chase may have started has to be stopped by now.
  for (const char* sequence : {"Destruction", "Police", "StopCarNow", "FrontCrash"})
    EXPECT_FALSE(car->IsSequenceRunning(sequence)) << sequence;
  EXPECT_FALSE(ev.Called("ResetCars")) << "no traffic in this scene";

  // The chase is over, so a later police post can start a new one.
  ThroughTheFreeze();
  car->currentSpeed = 150;
  Enter(Pickup(ETriggerType::Police));
  EXPECT_TRUE(car->bPolice);
}

// The counterpart of the test above, where no traffic is set and ResetCars must stay away.
TEST_F(ReviveTest, TrafficIsResetAndAllowedAgain) {
  ev.traffic = true;
  BeginOffered();
  CrashAndOffer();
  car->CarRevive();
  EXPECT_TRUE(ev.Called("ResetCars"));
  EXPECT_TRUE(ev.Called("noTraffic 0"));
}

// The first call closes the offer, which turns the later calls into no-ops. Counting, rather than
// asking whether the call was made, is what exposes a repeat.
TEST_F(ReviveTest, TheCarRevivesOncePerOffer) {
  BeginOffered();
  CrashAndOffer();
  car->CarRevive();
  car->CarRevive();
  EXPECT_EQ(ev.Count("ReviveCamera"), 1);
  // Declining after the revive is too late.
  car->FollowGO(0.2f);
  EXPECT_FALSE(ev.Called("StopRoad"));
  EXPECT_FALSE(car->gameEnded);
  // And with no offer at all there is nothing to revive.
  car->CarRevive();
  EXPECT_EQ(ev.Count("ReviveCamera"), 1);
}

TEST_F(ReviveTest, TheRunFreezesForAQuarterSecondThenEasesItsAccelerationBackIn) {
  BeginOffered();
  // Read before the crash, since the revive lowers the field and the ramp has to end on this
  // value.
  const float full = car->acceleration;
  CrashAndOffer();
  car->CarRevive();
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 0) << "frozen";
  const double frozenAt = engine::Time::time();
  // One step plus these 14 make 15 frames, still inside the freeze. The three after them pass its
  // end. Frames are counted because the game clock stands still here.
  for (int i = 0; i < 14; ++i) Step();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(engine::Time::time(), frozenAt) << "no game time passes in the freeze";
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Shortly after the freeze the car has between 9 and 20 percent of its acceleration: the ramp
  // begins low, but not at zero.
  EXPECT_LT(car->acceleration, full * 0.2f);
  EXPECT_GT(car->acceleration, full * 0.09f);

  StepSeconds(1.5);
  EXPECT_GT(car->acceleration, full * 0.9f) << "nearly full well before the end of the ramp";
  // By now 3.2 seconds of ramp have passed. The comparison is exact, so the ramp has to finish by
  // landing on the full value; merely coming close would fail.
  StepSeconds(1.7);
  EXPECT_EQ(car->acceleration, full);
}

TEST_F(ReviveTest, AStageChangeDuringTheRampTakesOverTheAcceleration) {
  BeginOffered();
  // Makes stage 1 twice as strong as stage 0, so the two possible end values of the ramp can't be
  // mistaken for each other.
  car->mapAccMultiplier[1] = 2;
  const float stage0 = car->acceleration;
  CrashAndOffer();
  car->CarRevive();
  ThroughTheFreeze();
  StepSeconds(0.3);
  ASSERT_LT(car->acceleration, stage0);
  car->ChangeDiff(1);
  const float stage1 = car->acceleration;
  EXPECT_EQ(stage1, 2 * stage0);
  // Longer than the whole ramp. One that was still running would have ended by now and written the
  // stage 0 value over the new one.
  StepSeconds(3.5);
  EXPECT_EQ(car->acceleration, stage1) << "the ramp no longer pulls it to stage 0's value";
}

// The second revive starts while the acceleration is still reduced. If it took that reduced value
// as its goal, the car would stay slow for the rest of the run.
TEST_F(ReviveTest, ASecondReviveDuringTheRampRestoresTheFullAcceleration) {
  BeginOffered(true);  // zen mode offers a revive at every ending
  const float full = car->acceleration;
  CrashAndOffer();
  car->CarRevive();
  ThroughTheFreeze();
  StepSeconds(0.2);
  ASSERT_LT(car->acceleration, full);
  CrashAndOffer();
  car->CarRevive();
  ThroughTheFreeze();
  StepSeconds(3.5);
  EXPECT_EQ(car->acceleration, full);
}

TEST_F(ReviveTest, PausingInsideTheFreezeKeepsTheGamePaused) {
  BeginOffered();
  CrashAndOffer();
  car->CarRevive();
  // One step enters the freeze, so from here both the freeze and the pause hold the time scale at
  // 0. The freeze runs out during the pause, which leaves it to the resume to start the clock.
  Step();
  car->PauseGame(true);
  ThroughTheFreeze();
  EXPECT_TRUE(car->gamePaused);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the freeze's end leaves a paused game paused";
  car->PauseGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  StepSeconds(3.5);
  EXPECT_GT(car->acceleration, 0);
}

// The reverse of the test above: the pause begins and ends within the freeze. Resuming must leave
// the time scale at 0, and the end of the freeze sets it to 1.
TEST_F(ReviveTest, ResumingInsideTheFreezeLetsTheFreezeFinish) {
  BeginOffered();
  CrashAndOffer();
  car->CarRevive();
  Step();
  car->PauseGame(true);
  Step();
  car->PauseGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ThroughTheFreeze();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(car->gamePaused);
}

// The run screen's buttons with the real score store: each choice acts once per offer and never
// spends what the player does not hold.
class ReviveScreenTest : public ReviveTest {
 protected:
  IngameController* screen = nullptr;
  ScoresManager* scores = nullptr;
  void SetUp() override {
    ReviveTest::SetUp();
    // Has to come before Instantiate, which looks the score manager up by its content name.
    content::RegisterBootContent();  // its scenes go with each test's fresh world
    scores = engine::Content::Instantiate("Main/ScoresManager")->GetComponent<ScoresManager>();
    screen = world().CreateObject("Display")->AddComponent<IngameController>();
    ev.liveStore = true;
  }
  void OfferOnScreen(int money, int postcards) {
    BeginOffered();
    // The store is changed by adding, so the difference to the wanted balance is added: with 200
    // held and 150 wanted, that is -50. The result is exact whatever was held before.
    scores->AddMoney(money - scores->GetMoney());
    scores->AddPostcards(postcards - scores->GetPostcards());
    ev.halfRecord = true;
    car->distance = 10;  // beats half of no record
    CrashAndOffer();
    screen->ShowRevive();
  }
};

// One payment takes 100 of the 150 caps. A second one would show as -50, and a second revive as a
// count of 2.
TEST_F(ReviveScreenTest, ADoublePressOnTheCapsButtonPaysAndRevivesOnce) {
  OfferOnScreen(150, 0);
  screen->BuyRevive();
  screen->BuyRevive();
  EXPECT_EQ(scores->GetMoney(), 50);
  EXPECT_EQ(ev.Count("ReviveCamera"), 1);
  screen->CancelRevive();
  EXPECT_FALSE(car->gameEnded) << "declining after paying does nothing";
}

// One postcard of three is spent. The price is checked too because it is static and must not move
// on to another step through this payment.
TEST_F(ReviveScreenTest, ADoublePressOnThePostcardButtonPaysTheUnchangedPriceOnce) {
  OfferOnScreen(0, 3);
  screen->BuyRevivePosts();
  screen->BuyRevivePosts();
  EXPECT_EQ(scores->GetPostcards(), 2);
  EXPECT_EQ(ReviveMe::currentPostsPrice, 1);
  EXPECT_EQ(ev.Count("ReviveCamera"), 1);
}

// The caps button can't be paid for with 0 caps, so pressing it ends the run. The later presses
// arrive after that end and must neither record the run again nor take the postcard.
TEST_F(ReviveScreenTest, NoBalanceGoesBelowZeroAndTheRunIsRecordedOnce) {
  OfferOnScreen(0, 1);  // offered for the postcard; a stray press on the caps button
  screen->BuyRevive();
  EXPECT_EQ(scores->GetMoney(), 0);
  EXPECT_TRUE(car->gameEnded);
  EXPECT_FALSE(ev.Called("ReviveCamera"));
  screen->CancelRevive();
  screen->CancelRevive();
  EXPECT_EQ(ev.Count("SaveScore 1"), 1) << "one record of the run";
  screen->BuyRevivePosts();
  EXPECT_EQ(scores->GetPostcards(), 1) << "the offer is over";
  EXPECT_FALSE(ev.Called("ReviveCamera"));
}

// --- the panel ---

class RevivePanelTest : public ReviveTest {
 protected:
  ReviveMe* panel = nullptr;
  engine::ui::RectTransform *closeBtn = nullptr, *payBtn = nullptr, *payPostsBtn = nullptr;
  engine::ui::Text* label = nullptr;
  engine::GameObject* dontShow = nullptr;

  void MakePanel() {
    engine::GameObject* root = world().CreateObject("ReviveScreen");
    // Kept inactive while the component is added and its fields are filled, so the panel first
    // wakes in ShowPanel with its parts in place.
    root->SetActive(false);
    panel = root->AddComponent<ReviveMe>();
    auto part = [&](const char* name) {
      return world().CreateObject(name, &root->transform())->AddComponent<engine::ui::RectTransform>();
    };
    closeBtn = part("CloseButton");
    payBtn = part("PayButton");
    payPostsBtn = part("PayPostsButton");
    label = world().CreateObject("Price", &payPostsBtn->transform())->AddComponent<engine::ui::Text>();
    dontShow = world().CreateObject("DontShow", &root->transform());
    // Starts hidden so that the layout test can see the panel switch it on.
    dontShow->SetActive(false);
    panel->closeBtn = closeBtn;
    panel->payBtn = payBtn;
    panel->payPostsBtn = payPostsBtn;
    panel->payPostsText = label;
    panel->dontShow = dontShow;
  }
  void ShowPanel(int caps, int postcards) {
    ev.money = caps;
    ev.postcards = postcards;
    // Off and on again, so each call is a new activation that reads the balances just set, even if
    // the panel was already showing.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
  }
  static float X(engine::ui::RectTransform* r) { return r->anchoredPosition().x; }
};

TEST_F(RevivePanelTest, TheButtonsAreLaidOutForWhatThePlayerCanPay) {
  MakePanel();
  ReviveMe::currentPostsPrice = 5;
  // `caps_` and `posts_` tell which pay buttons are visible. The position of a hidden button is
  // entered as 0 and not compared.
  struct Case {
    int caps, postcards;
    bool caps_, posts_;
    float close, pay, posts;
  };
  const Case cases[] = {
      {100, 4, true, false, 138, -198, 0},   // exactly 100 caps, too few postcards
      {100, 5, true, true, 8, -88, -376},    // both
      {99, 5, false, true, 158, 0, -228},    // postcards only
  };
  // The same panel serves all three cases, so each layout has to overwrite the positions and
  // visibility left by the one before.
  for (const Case& c : cases) {
    ShowPanel(c.caps, c.postcards);
    SCOPED_TRACE(std::to_string(c.caps) + " caps, " + std::to_string(c.postcards) + " postcards");
    EXPECT_EQ(payBtn->gameObject()->activeSelf(), c.caps_);
    EXPECT_EQ(payPostsBtn->gameObject()->activeSelf(), c.posts_);
    EXPECT_TRUE(dontShow->activeSelf());
    EXPECT_EQ(X(closeBtn), c.close);
    EXPECT_EQ(closeBtn->anchoredPosition().y, -1);
    if (c.caps_) {
      EXPECT_EQ(X(payBtn), c.pay);
    }
    if (c.posts_) {
      EXPECT_EQ(X(payPostsBtn), c.posts);
      EXPECT_EQ(label->text(), "5");
    }
  }
}

// A price of 3 is replaced by 1, while 25 is a step and stays. Preferences are written before the
// panel wakes, and the second half builds a new panel because the first has already read them.
TEST_F(RevivePanelTest, ThePriceIsOneOfTheStepsAndTheStoredSwitchIsReadWhenThePanelWakes) {
  ReviveMe::currentPostsPrice = 3;
  engine::Prefs::SetInt("disableRevive", 1);
  MakePanel();
  ShowPanel(0, 0);
  EXPECT_EQ(ReviveMe::currentPostsPrice, 1) << "not a step: the first step";
  EXPECT_TRUE(ReviveMe::disableShow);

  ReviveMe::currentPostsPrice = 25;
  engine::Prefs::SetInt("disableRevive", 0);
  MakePanel();
  ShowPanel(0, 0);
  EXPECT_EQ(ReviveMe::currentPostsPrice, 25);
  EXPECT_FALSE(ReviveMe::disableShow);
}

TEST_F(RevivePanelTest, SwitchingOffersOffIsStoredAndTheNextDeathEndsWithoutOne) {
  MakePanel();
  panel->ToggleRevive(true);
  // The default passed is the opposite of the expected value, here and in the last check, so a key
  // that was never stored would fail. Note that true means offers are off.
  EXPECT_EQ(engine::Prefs::GetInt("disableRevive", 0), 1);
  BeginOffered();
  car->CarCrashed(false);
  EXPECT_FALSE(car->ReviveOfferOpen());
  EXPECT_TRUE(ev.Called("StopRoad"));
  panel->ToggleRevive(false);
  EXPECT_EQ(engine::Prefs::GetInt("disableRevive", 1), 0);
}

}  // namespace
