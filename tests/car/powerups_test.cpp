// The six timed powerups and the pickup pools: how long each lasts, what it changes and undoes,
// that stopping one by name leaves the undoing to whoever stopped it, and the cap magnet's scan.
#include <cmath>

#include "car/PowerupManager.h"
#include "car_events_support.h"

namespace {
using cartest::Collected;
using cartest::EventTest;

// One timed powerup, with a test of whether its effect is on. The magnet is left out of this table
// and has its own tests in PoolTest.
struct Timed {
  const char* name;
  int kind;
  // Eight blinks take 2 s, so 19 means 17 s of plain effect and 26 means 24 s.
  double lasts;  // seconds until the end step: duration plus eight blinks of 0.25 s
  // Takes both the car and the recorder, because some effects are a field of the car and others
  // are only a call sent to the links.
  std::function<bool(CarMovement&, cartest::EventLinks&)> on;
};

class PowerupDurations : public EventTest, public testing::WithParamInterface<Timed> {};

TEST_P(PowerupDurations, TheEffectLastsItsTimeThenIsUndoneWithTheEndClip) {
  const Timed& p = GetParam();
  Begin();
  car->StartPowerup(p.kind);
  EXPECT_TRUE(p.on(*car, ev));
  EXPECT_TRUE(ev.Called("ShowShield " + std::to_string(p.kind) + " 1"));

  // Stops 0.1 s short of the end, and the next step goes 0.1 s past it: 18.9 s and 19.1 s for a
  // powerup that lasts 19.
  StepSeconds(p.lasts - 0.1);
  EXPECT_TRUE(p.on(*car, ev)) << "still on just before the end";
  EXPECT_FALSE(ev.Called("GameOverSound"));
  // While blinking the icon goes off and on: four times each.
  EXPECT_EQ(ev.Count("ShowShield " + std::to_string(p.kind) + " 0"), 4);

  StepSeconds(0.2);
  EXPECT_FALSE(p.on(*car, ev)) << "undone at the end";
  EXPECT_EQ(ev.Count("GameOverSound"), 1);
  // The clip must be the last call, so the effect and the icon are already undone when it plays.
  EXPECT_EQ(ev.calls.back(), "GameOverSound");
  // Four of these come from the blinking and the fifth from the end step.
  EXPECT_EQ(ev.Count("ShowShield " + std::to_string(p.kind) + " 0"), 5);
  EXPECT_FALSE(car->IsSequenceRunning(CarMovement::kPowerupNames[p.kind]));
}

// The NoTraffic test treats any recorded "noTraffic 0" as the end of the effect, so it relies on
// the start of a run sending none.
INSTANTIATE_TEST_SUITE_P(
    FiveTimed, PowerupDurations,
    testing::Values(
        Timed{"Destruction", 0, 19, [](CarMovement& c, cartest::EventLinks&) { return c.carDestroy; }},
        Timed{"MoreCaps", 1, 19,
              [](CarMovement&, cartest::EventLinks& l) {
                // The last word to the road decides.
                int on = l.IndexOf("moreCoins 1"), off = -1;
                // Keeps the last "moreCoins 0", while IndexOf gives the first "moreCoins 1". An
                // off at index 2 before an on at 7 is ignored, but an off at 12 ends the effect;
                // with no off at all, -1 is below any index.
                for (int i = 0; i < static_cast<int>(l.calls.size()); ++i)
                  if (l.calls[i] == "moreCoins 0") off = i;
                return on >= 0 && off < on;
              }},
        Timed{"GoSlower", 2, 26, [](CarMovement& c, cartest::EventLinks&) { return c.powerMultiplier == 0.7f; }},
        Timed{"MoreDistance", 3, 19, [](CarMovement& c, cartest::EventLinks&) { return c.carMultiplier == 2.0f; }},
        Timed{"NoTraffic", 4, 19,
              [](CarMovement&, cartest::EventLinks& l) { return l.Called("noTraffic 1") && !l.Called("noTraffic 0"); }}),
    [](const testing::TestParamInfo<Timed>& info) { return std::string(info.param.name); });

TEST_F(EventTest, DestructionWearsTheJunkLookAndBlinksTheShieldLight) {
  Begin();
  car->StartPowerup(0);
  EXPECT_TRUE(ev.Called("JunkyardColor 1"));
  EXPECT_TRUE(ev.Called("JunkMaterial"));
  StepSeconds(19.1);
  // One toggle for each blink; the even number leaves the light as it was before the blinking.
  EXPECT_EQ(ev.Count("ToggleShield"), 8);
  EXPECT_TRUE(ev.Called("JunkyardColor 0"));
  EXPECT_TRUE(ev.Called("ResetMaterial"));
}

// The first run would end at 26 s and the second ends at 10 + 26 = 36 s. The checks at 30 s and
// 36.2 s therefore tell a restarted timer from two overlapping ones, and a single clip confirms
// it.
TEST_F(EventTest, ASecondBoxOfTheSameKindStartsItOver) {
  Begin();
  car->StartPowerup(2);
  StepSeconds(10);
  car->StartPowerup(2);
  StepSeconds(20);
  EXPECT_EQ(car->powerMultiplier, 0.7f) << "the first run's end does not undo the second";
  StepSeconds(6.2);
  EXPECT_EQ(car->powerMultiplier, 1.0f);
  EXPECT_EQ(ev.Count("GameOverSound"), 1);
}

// Stopping a powerup by name skips its end: the end of a run clears its icon, signs and look, and
// a run reset or a revive restores its effect.
class PowerupStopped : public EventTest, public testing::WithParamInterface<int> {};

TEST_P(PowerupStopped, ARunEndDuringItShowsNoEndClipAndClearsItsLook) {
  Begin();
  car->StartPowerup(GetParam());
  StepSeconds(2);
  // Dropping the start's calls means the icon, sign and look calls below must come from the crash.
  ev.calls.clear();
  car->CarCrashed(false);
  for (const char* call : {"HideShieldAll", "JunkyardColor 0", "ResetMaterial"}) EXPECT_TRUE(ev.Called(call)) << call;
  // Longer than any powerup lasts, so an end step left pending would have run by now.
  StepSeconds(30);
  // The end of a powerup and the end of a run record the same call, so a second one would mean
  // that the powerup's end ran as well.
  EXPECT_EQ(ev.Count("GameOverSound"), 1) << "only the game-over clip";
  EXPECT_FALSE(ev.Called("ShowShield " + std::to_string(GetParam()) + " 0")) << "the end step never ran";
}

TEST_P(PowerupStopped, ARestartOrARevivePutsTheCarBackAsItWas) {
  ev.traffic = true;
  ev.money = 500;
  ev.halfRecord = true;
  Begin();
  // One run goes through both ways in turn: first the restart, then the revive after a crash.
  for (bool revive : {false, true}) {
    car->StartPowerup(GetParam());
    StepSeconds(2);
    if (revive) {
      car->CarCrashed(false);
      ASSERT_TRUE(car->ReviveOfferOpen());
      // Cleared after the crash, so "moreCoins 0" has to come from the revive itself.
      ev.calls.clear();
      car->CarRevive();
    } else {
      ev.calls.clear();
      car->RestartLevel();
    }
    // Every effect is checked for every kind, so no reset may depend on which powerup was running.
    EXPECT_FALSE(car->carDestroy);
    EXPECT_EQ(car->powerMultiplier, 1.0f);
    EXPECT_EQ(car->carMultiplier, 1.0f);
    EXPECT_TRUE(ev.Called("moreCoins 0"));
    // The two ways release the traffic differently: a revive lifts the block, while a restart
    // resets the traffic as a whole.
    EXPECT_TRUE(ev.Called(revive ? "noTraffic 0" : "TrafficRunReset"));
    EXPECT_FALSE(car->IsSequenceRunning(CarMovement::kPowerupNames[GetParam()]));
    // Only a restart brings back the start delay, which must be over before the revive pass
    // begins.
    if (!revive) SkipStartDelay();
  }
}

// Range leaves out its end value, so the kinds run from 0 to kPowerupCount - 1, the magnet
// included.
INSTANTIATE_TEST_SUITE_P(EveryKind, PowerupStopped, testing::Range(0, CarMovement::kPowerupCount));

// --- the pools and the magnet ---

class PoolTest : public EventTest {
 protected:
  PowerupManager* pools = nullptr;
  engine::GameObject* capTemplate = nullptr;
  engine::GameObject* superTemplate = nullptr;
  // The same objects as in pools->rockets, kept so that a test can compare pointers.
  std::vector<engine::GameObject*> markers;

  // A template is only a model to copy, so it is switched off and is not itself a pickup in play.
  engine::GameObject* Template(ETriggerType kind) {
    engine::GameObject* t = Pickup(kind);
    t->SetActive(false);
    return t;
  }
  void MakePools(int count = 12) {
    capTemplate = Template(ETriggerType::Coin);
    superTemplate = Template(ETriggerType::SuperCoin);
    engine::GameObject* root = world().CreateObject("Powerups");
    // The manager must not start before its templates and count are set, so its object stays
    // inactive until the end of this function; the pools are built once it goes active.
    root->SetActive(false);
    pools = root->AddComponent<PowerupManager>();
    pools->coin = capTemplate;
    pools->scoin = superTemplate;
    pools->coinCount = count;
    // Fills stages 0 to 2, so asking for stage 3 has to return null.
    for (int stage = 0; stage < 3; ++stage) {
      markers.push_back(Template(ETriggerType::Coffee));
      pools->rockets.push_back(markers.back());
    }
    root->SetActive(true);
  }
  static bool ColliderOn(engine::GameObject* o) { return o->GetComponent<engine::Collider>()->enabled(); }
};

TEST_F(PoolTest, PoolsAreBuiltOnceAndGrowOnlyWhenEveryItemIsInUse) {
  MakePools();
  ASSERT_EQ(pools->coins.size(), 12u);
  ASSERT_EQ(pools->scoins.size(), 12u);
  for (auto& cap : pools->coins) EXPECT_FALSE(cap->activeSelf());

  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 12; ++i) taken.push_back(pools->GetNewCoin({static_cast<float>(i), 0, 0}));
  // Free items are handed out from the front of the list, and reuse depends on the same order.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(taken[i], pools->coins[i].Get()) << "in list order";
  EXPECT_EQ(taken[5]->transform().position(), engine::Vec3(5, 0, 0));
  EXPECT_TRUE(ColliderOn(taken[5]));
  EXPECT_EQ(pools->coins.size(), 12u);

  engine::GameObject* thirteenth = pools->GetNewCoin({0, 0, 13});
  EXPECT_EQ(pools->coins.size(), 13u);
  EXPECT_TRUE(thirteenth->activeSelf());

  // Released caps are reused first, the earliest in the list first.
  taken[7]->SetActive(false);
  // Released after number 7 yet expected back first, which shows that the place in the list
  // decides and not the order of release.
  taken[3]->SetActive(false);
  // Leaves the cap as a collected one would be, with its collider off, so that reuse has to switch
  // it on again.
  taken[3]->GetComponent<engine::Collider>()->SetEnabled(false);
  EXPECT_EQ(pools->GetNewCoin({}), taken[3]);
  EXPECT_TRUE(ColliderOn(taken[3])) << "a reused cap can be taken again";
  EXPECT_EQ(pools->GetNewCoin({}), taken[7]);
  EXPECT_EQ(pools->coins.size(), 13u);
}

// With one super cap in the pool, the first request reuses it and the second has to grow the pool.
// The reused one comes with its collider off, the grown one with the template's still on.
TEST_F(PoolTest, AReusedSuperCapWaitsUnrevealedAndMarkersAreMovedNotPooled) {
  MakePools(1);
  engine::GameObject* super = pools->GetNewSCoin({1, 2, 3});
  EXPECT_FALSE(ColliderOn(super)) << "its hidden cap reveals it";
  engine::GameObject* extra = pools->GetNewSCoin({});
  EXPECT_TRUE(ColliderOn(extra)) << "a new one is as its template is";

  engine::GameObject* marker = pools->GetNewRocket({0, 0, 50}, 1);
  EXPECT_EQ(marker, markers[1]);
  EXPECT_TRUE(marker->activeSelf());
  // The second request for a stage returns the same marker at the new place, so each stage has at
  // most one marker on the road.
  EXPECT_EQ(pools->GetNewRocket({0, 0, 90}, 1), marker);
  EXPECT_EQ(marker->transform().position(), engine::Vec3(0, 0, 90));
  EXPECT_EQ(pools->GetNewRocket({}, 3), nullptr);

  std::vector<engine::GameObject*> close;
  pools->GetNewCoin({});
  // The return value counts only the ordinary caps, which come first in the list. Here it is 1 of
  // 3 entries, so entries from index 1 on are super caps.
  EXPECT_EQ(pools->GetCloseCoins(close), 1);
  EXPECT_EQ(close.size(), 3u) << "one cap, then the two super caps";
  pools->ResetAll();
  EXPECT_EQ(pools->GetCloseCoins(close), 0);
  // The list is refilled on each call and not added to, so the three earlier entries are gone.
  EXPECT_TRUE(close.empty());
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(PoolTest, RestartSwitchesEveryPickupOff) {
  MakePools(2);
  Begin();
  engine::GameObject* cap = pools->GetNewCoin({});
  car->RestartLevel();
  EXPECT_FALSE(cap->activeSelf());
  EXPECT_TRUE(ev.Called("ObstaclesResetAll"));
}

TEST_F(PoolTest, TheMagnetTakesEveryEligibleCapInReachEachTick) {
  MakePools();
  Begin();
  // A sign that turns about its own forward axis, which stands up.
  engine::GameObject* magnet = world().CreateObject("magnet", &car->carObject->transform());
  magnet->transform().SetLocalRotation(engine::Euler(-90, 0, 0));
  car->carObject->magnetObj = magnet;
  // Without rotation the world's x offsets below are also the car's right and left.
  car->transform().SetRotation(engine::IdentityQuat());
  const engine::Vec3 at = CarPosition();
  engine::GameObject* near1 = pools->GetNewCoin(at + engine::Vec3(5, 0, 0));
  engine::GameObject* near2 = pools->GetNewCoin(at + engine::Vec3(8, 0, 0));
  engine::GameObject* far = pools->GetNewCoin(at + engine::Vec3(60, 0, 0));
  // Nearer than any other cap, but unrevealed: it must be neither taken nor used to aim the sign.
  engine::GameObject* hidden = pools->GetNewSCoin(at + engine::Vec3(-3, 0, 0));
  engine::GameObject* shown = pools->GetNewSCoin(at + engine::Vec3(-4, 0, 0));
  shown->GetComponent<engine::Collider>()->SetEnabled(true);

  // The first scan happens within this call, since the checks follow without a frame step.
  car->StartPowerup(5);
  EXPECT_TRUE(Collected(near1) && Collected(near2) && Collected(shown));
  EXPECT_FALSE(Collected(far));
  EXPECT_FALSE(Collected(hidden)) << "a super cap is taken only once revealed";
  // Two caps at 1 each and a revealed super cap at 3 make 5.
  EXPECT_EQ(ev.coins, 1 + 1 + 3);
  EXPECT_EQ(ev.Count("CapCollected"), 2);
  EXPECT_EQ(ev.Progress(ChallengeType::Caps), 3) << "a super cap counts 1 for the challenge";
  // The sign turns towards the nearest cap taken: the super cap, on the left.
  EXPECT_EQ(ev.Count("SetMagnetRot"), 1);
  // The angle may be stored as -90 or 270; adding 360 before the remainder gives 270 for both. The
  // taken cap at -4 decides, as the ones at 5 and 8 are farther off.
  EXPECT_NEAR(std::fmod(car->carObject->magnetRot.z + 360.0f, 360.0f), 270.0f, 2.0f);

  // Ticks that take nothing leave the sign alone; taken caps go a second later.
  StepSeconds(1.1);
  EXPECT_EQ(ev.Count("SetMagnetRot"), 1);
  EXPECT_FALSE(near1->activeSelf());
  // Taken caps stay active for a second while the magnet goes on ticking, so an unchanged 5 shows
  // that none is counted twice.
  EXPECT_EQ(ev.coins, 5);
}

// Tick n comes at n * 0.25 s, starting with 0 at the box. Tick 75 at 18.75 s is the last to scan,
// and the end follows at 19 s.
TEST_F(PoolTest, TheMagnetTicksFourTimesASecondForNineteenSeconds) {
  MakePools();
  Begin();
  car->StartPowerup(5);
  StepSeconds(18.6);
  // Placed at 18.6 s, after tick 74 at 18.5 s, so only tick 75 can take it. The two short steps
  // then check at 18.7 s and 18.8 s.
  engine::GameObject* lastTick = pools->GetNewCoin(CarPosition());
  StepSeconds(0.1);
  EXPECT_FALSE(Collected(lastTick)) << "the tick at 18.75 s has not come";
  StepSeconds(0.1);
  EXPECT_TRUE(Collected(lastTick)) << "the last tick is at 18.75 s";
  engine::GameObject* tooLate = pools->GetNewCoin(CarPosition());
  EXPECT_FALSE(ev.Called("GameOverSound"));
  // Brings the time to 19.05 s, just past the end, which must not scan once more.
  StepSeconds(0.25);
  EXPECT_FALSE(Collected(tooLate));
  EXPECT_TRUE(ev.Called("GameOverSound")) << "ends 19 s after the box";
  // The icon blinks from tick 69: shown on 70, 72, 74, hidden on 69, 71, 73, 75, then off.
  EXPECT_EQ(ev.Count("ShowShield 5 1"), 4);
  // The four shows are the start and ticks 70, 72 and 74; the five hides are the odd ticks 69 to
  // 75 and the end step.
  EXPECT_EQ(ev.Count("ShowShield 5 0"), 5);
  EXPECT_FALSE(car->IsSequenceRunning("CapMagnet"));
}

}  // namespace
