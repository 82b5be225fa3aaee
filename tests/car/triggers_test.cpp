// Trigger volumes by kind: caps, fuel, damage, stage, what the car says to its neighbours and
// what happens to the volume; the junkyard's alternation, section markers and police posts.
#include "car/PowerupManager.h"
#include "car_events_support.h"
#include "engine/core/random.h"

namespace {
using cartest::EventTest;

// One table entry. Members left out keep their defaults, and for challenges the empty default is
// itself a check: that kind must then report no progress at all.
struct Row {
  const char* name;
  ETriggerType kind;
  int plane = 0;
  int caps = 0;
  std::vector<std::string> calls{};
  std::vector<std::string> notCalls{};
  std::vector<ChallengeType> challenges{};
  // What else to check on the car and the volume right after the entry, and one second later.
  std::function<void(CarMovement&, engine::GameObject&)> check{};
  std::function<void(CarMovement&, engine::GameObject&)> later{};
};

class TriggerTable : public EventTest, public testing::WithParamInterface<Row> {};

TEST_P(TriggerTable, CapsStateAndCalls) {
  const Row& row = GetParam();
  // The values set below are the baseline the rows rely on: fuel 40 and six hits show what a
  // volume changed, the raised alarm shows that refuelling clears it, and a speed of 120 is above
  // the 110 a police post needs for a chase.
  Begin();
  car->fuel = 40;
  car->fuelAlarm = true;
  car->hitNR = 6;
  car->currentSpeed = 120;
  engine::GameObject* volume = Pickup(row.kind, row.plane);

  Enter(volume);
  EXPECT_EQ(ev.coins, row.caps);
  // Runs before the wait, while a used volume is still active, so it can tell a disabled collider
  // from a switched-off object.
  if (row.check) row.check(*car, *volume);

  // Waits just past the one second after which a used volume is switched off. The call lists are
  // read afterwards, so they also cover calls made during that second.
  StepSeconds(1.05);
  for (const std::string& call : row.calls) EXPECT_TRUE(ev.Called(call)) << call;
  for (const std::string& call : row.notCalls) EXPECT_FALSE(ev.Called(call)) << call;
  for (ChallengeType c : row.challenges) EXPECT_EQ(ev.Progress(c), 1) << static_cast<int>(c);
  // Only an empty list rules out other reports. A row that names challenges checks those and would
  // not notice an extra one.
  if (row.challenges.empty()) {
    EXPECT_TRUE(ev.progress.empty());
  }
  if (row.later) row.later(*car, *volume);
}

void Off(CarMovement&, engine::GameObject& v) { EXPECT_FALSE(v.activeSelf()) << "switched off a second later"; }

// 40 and 6 are the values the test body sets before the entry; change them there and here
// together.
void Untouched(CarMovement& c, engine::GameObject& v) {
  EXPECT_EQ(c.fuel, 40);
  EXPECT_EQ(c.hitNR, 6);
  EXPECT_TRUE(v.activeSelf());
}

// Rows are filled by position: name, kind, plane, caps, calls, forbidden calls, challenges, then
// the two checks. The name also becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TriggerTable,
    testing::Values(
        Row{"None", ETriggerType::None, 0, 0, {}, {"GasRefuelled"}, {}, Untouched},
        Row{"Fuel", ETriggerType::Fuel, 0, 0,
            {"GasRefuelled", "DisableMissedChecker", "ShowSubtitle 2", "PickupGas", "CollectVFX", "Refueled",
             "AddFuelColl", "IncrementAch achievement_the_petrolhead 1"},
            {"TutSeen 1"}, {ChallengeType::Refuel},
            [](CarMovement& c, engine::GameObject&) {
              // The tank goes from 40 to a full 100 whatever was left, the alarm clears, and the
              // six hits stay, since fuel repairs nothing.
              EXPECT_EQ(c.fuel, 100);
              EXPECT_FALSE(c.fuelAlarm);
              EXPECT_EQ(c.hitNR, 6);
            }},
        Row{"Service", ETriggerType::Service, 0, 0,
            {"SetDamageBar 0", "GasRefuelled", "ShowSubtitle 3", "CollectVFX", "AddServiceColl", "PickupGas"}, {},
            {ChallengeType::Repair},
            [](CarMovement& c, engine::GameObject& v) {
              // The mirror image of fuel: all six hits go and the tank stays at 40, although the
              // GasRefuelled call is made here too.
              EXPECT_EQ(c.hitNR, 0);
              EXPECT_EQ(c.fuel, 40);
              EXPECT_TRUE(cartest::Collected(&v)) << "a service without a station shows itself used";
            }},
        Row{"Coffee", ETriggerType::Coffee, 5, 0, {"PlayMusic 2", "ChangeFog 1", "DeletePowerupOnPickup 5",
            "DisableMissedChecker"}, {}, {ChallengeType::Town},
            [](CarMovement& c, engine::GameObject& v) {
              // The stage goes from 0 to 1 and the road count from -1 to 0. The collider goes off
              // at once while the object stays for another second, so the volume cannot be entered
              // twice in that time.
              EXPECT_EQ(c.currentDiff, 1);
              EXPECT_EQ(c.roadDiff, 0);
              EXPECT_FALSE(v.GetComponent<engine::Collider>()->enabled());
              EXPECT_TRUE(v.activeSelf());
            },
            Off},
        Row{"Coin", ETriggerType::Coin, 3, 1, {"CapCollected", "CollectVFX", "DeletePowerupOnPickup 3",
            "RandomCoin"}, {}, {ChallengeType::Caps},
            [](CarMovement&, engine::GameObject& v) {
              EXPECT_TRUE(cartest::Collected(&v));
              EXPECT_FALSE(v.GetComponent<engine::Collider>()->enabled());
            },
            Off},
        Row{"CoinOnPlaneZero", ETriggerType::Coin, 0, 1, {"CapCollected"}, {"DeletePowerupOnPickup 0"},
            {ChallengeType::Caps}},
        Row{"SuperCoin", ETriggerType::SuperCoin, 2, 3, {"CollectVFX", "DeletePowerupOnPickup 2", "RandomCoin"},
            {"CapCollected"}, {ChallengeType::Caps}},
        Row{"MissedCoffee", ETriggerType::MissedCoffee, 0, 0, {"ShowSubtitle 12", "FuelAnimationOff"}, {}, {},
            [](CarMovement&, engine::GameObject& v) { EXPECT_FALSE(v.activeSelf()); }},
        Row{"Jump", ETriggerType::Jump, 0, 0, {"HitVibration 0.5"}, {"CarBump 0.8"}, {},
            [](CarMovement& c, engine::GameObject&) { EXPECT_LT(c.lastBump, engine::Time::time() - 0.5); }},
        Row{"Junkyard", ETriggerType::Junkyard, 0, 0, {"Rocket", "ShowSubtitle 13", "PickupGas", "CollectVFX",
            "ShowShield 0 1"}, {}, {ChallengeType::Junkyard},
            [](CarMovement& c, engine::GameObject&) {
              // With no box taken before, the result is fixed at type 0, so this row needs no
              // scripted random number.
              EXPECT_EQ(c.lastJunkType, 0) << "the first box of a visit gives destruction";
              EXPECT_TRUE(c.carDestroy);
            }},
        Row{"Doughnut", ETriggerType::Doughnut, 0, 0, {"GasRefuelled", "AddDonut", "ShowDonut 1", "ShowSubtitle 8",
            "CollectVFX", "AddDonutColl", "IncrementAch achievement_the_foodie 1", "PickupGas"}, {},
            {ChallengeType::Donut},
            [](CarMovement& c, engine::GameObject& v) {
              EXPECT_EQ(c.gotDonut, 1);
              EXPECT_TRUE(cartest::Collected(&v));
            }},
        Row{"PoliceFast", ETriggerType::Police, 0, 0, {"ShowLights", "ShowPolice 1", "ChaseCamOn"}, {},
            {ChallengeType::BreakLaw}, [](CarMovement& c, engine::GameObject&) { EXPECT_TRUE(c.bPolice); }},
        Row{"BorderChecker", ETriggerType::BorderChecker, 0, 0, {}, {"GasRefuelled"}, {}, Untouched},
        Row{"Narrow", ETriggerType::Narrow, 0, 0, {"setLeft", "ShowSubtitle 5"}},
        Row{"ToClose", ETriggerType::ToClose, 0, 0, {"ShakeIt 0.35 0.05", "HitVibration 0.25", "ShowSubtitle 4"}},
        Row{"RoadFall", ETriggerType::RoadFall, 0, 0, {"StopRoad"}, {}, {},
            [](CarMovement& c, engine::GameObject&) {
              // Both flags hold together: the run is over for the game while the car keeps moving,
              // so code that tests only one of them sees half the state.
              EXPECT_TRUE(c.gameEnded);
              EXPECT_TRUE(c.carStillGoing) << "the car rolls out";
            }},
        Row{"FirstTown", ETriggerType::FirstTown, 0, 0, {"ChangeFog 0"}, {}, {},
            [](CarMovement& c, engine::GameObject&) { EXPECT_EQ(c.roadDiff, 0); }},
        Row{"TutorialFail", ETriggerType::TutorialFail, 0, 0, {"BreakTutorial"}},
        Row{"BeachEnterWithAnotherCar", ETriggerType::BeachEnter, 0, 0, {}, {"UnlockAch achievement_dune_buggy"}, {},
            [](CarMovement& c, engine::GameObject&) { EXPECT_FALSE(c.didCarEnterBeach); }},
        Row{"PasoMacho", ETriggerType::PasoMacho, 0, 0, {"UnlockAch achievement_paso_del_macho"}, {}, {},
            [](CarMovement& c, engine::GameObject&) { EXPECT_TRUE(c.didCarEnterBeach); }}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(EventTest, PickupsAreSwitchedOffOneSecondAfterTheEntry) {
  Begin();
  engine::GameObject* cap = Pickup(ETriggerType::Coin, 1);
  Enter(cap);
  // Brackets the delay from both sides: still active at 0.9 seconds, gone at 0.9 + 0.15 = 1.05.
  StepSeconds(0.9);
  EXPECT_TRUE(cap->activeSelf());
  StepSeconds(0.15);
  EXPECT_FALSE(cap->activeSelf());
}

// The car starts undamaged here, unlike in the table, so the damage bar is not reset, yet the
// subtitle and the challenge still come.
TEST_F(EventTest, ARepairWithoutDamageStillCountsAndAFuelStopMarksTheRoadHintWhenHintsExist) {
  ev.tutorial = true;
  Begin();
  // The stage picks the fuel hint: stage 2 gives hint 3. The service hint is 5 at this same stage.
  car->currentDiff = 2;
  Enter(Pickup(ETriggerType::Service));
  EXPECT_FALSE(ev.Called("SetDamageBar 0"));
  EXPECT_TRUE(ev.Called("ShowSubtitle 3"));
  EXPECT_EQ(ev.Progress(ChallengeType::Repair), 1);
  EXPECT_TRUE(ev.Called("TutSeen 5"));
  Enter(Pickup(ETriggerType::Fuel));
  EXPECT_TRUE(ev.Called("TutSeen 3")) << "stage 2 + 1";
}

// The first marker takes the stage from 0 to 1, so the six that follow give 2, 0, 1, 2, 0, 1.
// Towns are reported when the road count is 0, 3 and 6, with the values 1, 2 and 3, which is the
// count divided by three, plus one.
TEST_F(EventTest, SectionMarkersCycleTheStageAndReportOutsideTheCityAndTowns) {
  Begin();
  // Before the first town: -1 -> 0 reports the first town.
  Enter(Pickup(ETriggerType::Coffee));
  EXPECT_EQ(car->roadDiff, 0);
  EXPECT_EQ(ev.ProgressValue(ChallengeType::Town), 1);
  ev.progress.clear();

  const int expectedStage[] = {2, 0, 1, 2, 0, 1};
  for (int marker = 1; marker <= 6; ++marker) {
    // Cleared for each marker, so that the default branch can show that markers 2, 4 and 5 report
    // nothing.
    ev.progress.clear();
    // A new volume is needed each time, because a used one has its collider disabled.
    Enter(Pickup(ETriggerType::Coffee));
    EXPECT_EQ(car->roadDiff, marker);
    EXPECT_EQ(car->currentDiff, expectedStage[marker - 1]) << "stages wrap from 2 to 0";
    switch (marker) {
      case 1:
        EXPECT_EQ(ev.Progress(ChallengeType::OutsideCity), 1);
        break;
      case 3:
        EXPECT_EQ(ev.ProgressValue(ChallengeType::Town), 2);
        break;
      case 6:
        EXPECT_EQ(ev.ProgressValue(ChallengeType::Town), 3);
        break;
      default:
        EXPECT_TRUE(ev.progress.empty()) << "marker " << marker;
    }
  }
}

TEST_F(EventTest, TheTutorialReportsNoChallenges) {
  Begin([](CarMovement& c) { c.isTutorial = true; });
  // Each of these kinds reports a challenge in the table above, so an empty record here is due to
  // the tutorial flag.
  for (ETriggerType kind : {ETriggerType::Fuel, ETriggerType::Coin, ETriggerType::Coffee, ETriggerType::Doughnut,
                            ETriggerType::Junkyard})
    Enter(Pickup(kind));
  EXPECT_TRUE(ev.progress.empty());
  EXPECT_TRUE(car->carDestroy) << "a tutorial box always gives destruction";
}

TEST_F(EventTest, JunkyardBoxesAlternateAndALearnerGetsTheSlowerCar) {
  Begin();
  // As if the last box had given destruction, so the next one has to draw from the other types.
  car->lastJunkType = 0;
  // The upper bound is left out of the draw: 1 + floor(0.99 × 5) = 5, the highest type that can
  // come up.
  engine::Random::Script({0.99});  // R(1, 6) -> 5
  Enter(Pickup(ETriggerType::Junkyard));
  EXPECT_EQ(car->lastJunkType, 5);
  EXPECT_TRUE(car->IsSequenceRunning("CapMagnet"));

  // The last type was 5, so this box goes back to 0. Destruction thus comes with every second box.
  Enter(Pickup(ETriggerType::Junkyard));
  EXPECT_EQ(car->lastJunkType, 0);
  EXPECT_TRUE(car->IsSequenceRunning("Destruction"));

  ev.learner = true;
  ev.progress.clear();
  // A draw of 0.0 from the range above would give 1, but a learner gets type 2. The box then
  // counts for two challenges, the learner's and the ordinary one.
  engine::Random::Script({0.0});
  Enter(Pickup(ETriggerType::Junkyard));
  EXPECT_EQ(car->lastJunkType, 2);
  EXPECT_TRUE(car->IsSequenceRunning("GoSlower"));
  EXPECT_EQ(ev.Progress(ChallengeType::LearnDrive), 1);
  EXPECT_EQ(ev.Progress(ChallengeType::Junkyard), 1);
}

TEST_F(EventTest, PolicePostsStartAChaseOnlyAboveOneHundredAndTenAndOnlyOne) {
  Begin();
  car->currentSpeed = 110;
  Enter(Pickup(ETriggerType::Police));
  EXPECT_FALSE(car->bPolice);
  EXPECT_EQ(ev.Progress(ChallengeType::TrickPolice), 1);

  car->currentSpeed = 110.5f;
  Enter(Pickup(ETriggerType::Police));
  EXPECT_TRUE(car->bPolice);
  // Cleared so that what follows shows the third post alone; the speed is still above the limit
  // and the chase is still on.
  ev.calls.clear();
  ev.progress.clear();
  Enter(Pickup(ETriggerType::Police));
  EXPECT_TRUE(ev.calls.empty()) << "a second post during a chase does nothing";
  EXPECT_TRUE(ev.progress.empty());
}

TEST_F(EventTest, APoliceCarNeverStartsAChase) {
  Begin();
  car->isPoliceCar = true;
  // Far above 110, so the car's kind, not its speed, is what prevents the chase. The post answers
  // with a horn and no challenge is reported.
  car->currentSpeed = 200;
  Enter(Pickup(ETriggerType::Police));
  EXPECT_FALSE(car->bPolice);
  EXPECT_TRUE(ev.Called("HornClose"));
  EXPECT_TRUE(ev.progress.empty());
}

TEST_F(EventTest, TheBeachAndTheLandmarkPassShareOneFlagPerVisit) {
  Begin();
  // Index 10 is the car that earns the beach achievement; with another car the beach leaves the
  // shared flag unset.
  car->currentCarIndex = 10;
  Enter(Pickup(ETriggerType::BeachEnter));
  EXPECT_TRUE(ev.Called("UnlockAch achievement_dune_buggy"));
  // Alone, this volume unlocks its achievement and sets the flag. Here the beach has already set
  // it, so the second unlock is held back.
  Enter(Pickup(ETriggerType::PasoMacho));
  EXPECT_FALSE(ev.Called("UnlockAch achievement_paso_del_macho"));
  // A restart keeps the flag.
  car->RestartLevel();
  EXPECT_TRUE(car->didCarEnterBeach);
}

TEST_F(EventTest, AFirstTownMarkerAfterTheFirstTownDoesNothing) {
  Begin();
  // The marker acts only before the first town, where it moves the count from -1 to 0. With 2
  // sections passed it must not send the count back.
  car->roadDiff = 2;
  Enter(Pickup(ETriggerType::FirstTown));
  EXPECT_EQ(car->roadDiff, 2);
  EXPECT_FALSE(ev.Called("ChangeFog 0"));
}

TEST_F(EventTest, AJumpTriggerRightAfterACountedHitDoesNotJump) {
  Begin();
  Hit(Obstacle(ECollisionType::BumpStrong), 0);
  // Drops the calls made by the hit itself, so only the jump volume is judged.
  ev.calls.clear();
  // The table's jump succeeds with the last bump more than half a second old; here the counted hit
  // has only just happened, which blocks the jump.
  Enter(Pickup(ETriggerType::Jump));
  EXPECT_FALSE(ev.Called("HitVibration 0.5"));
}

TEST_F(EventTest, AVolumeWithoutAKindIsIgnored) {
  Begin();
  engine::GameObject* plain = world().CreateObject("plain");
  auto* box = plain->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // The handler is called directly with a collider whose object has no trigger kind, so the car
  // must cope with finding none.
  car->OnTriggerEnter(*box);
  EXPECT_TRUE(ev.calls.empty());
}

}  // namespace
