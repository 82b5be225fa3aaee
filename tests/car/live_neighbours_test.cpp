// The car's calls reaching the real roadside pieces, traffic and games service through the live
// links: a cap run revealing its super cap, a fuel station used, a cone sent flying, the traffic's
// switches, an achievement earned on the road.
#include "car_events_support.h"
#include "engine/storage/kv_store.h"
#include "online/GPG.h"
#include "online/GPGSIds.h"
#include "services/recording_services.h"
#include "road/life/AICars.h"
#include "road/roadside/CoffeeMissed.h"
#include "road/roadside/CollectFX.h"
#include "road/life/ConeFlying.h"
#include "road/roadside/GasStation.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/VisibleCap.h"

namespace {
using cartest::EventTest;

class LiveTest : public EventTest {
 protected:
  // Starts a run on the recording links, then hands the car to the live ones.
  void BeginLive(const std::function<void()>& scene = {}) {
    // The scene is built before Begin so that its objects already exist when the run starts. An
    // empty std::function is false and is skipped, since calling it would throw.
    if (scene) scene();
    Begin();
    // From here the effects are checked on the real components instead of on the recorded calls.
    CarLinks::Set(nullptr);
  }
};

// The collider is checked before each cap, so it must still be off after 0 to 4 caps and on only
// after the fifth.
TEST_F(LiveTest, FiveCapsOfARunRevealTheirSuperCap) {
  BeginLive();
  engine::GameObject* super = Pickup(ETriggerType::SuperCoin);
  // Kept inactive while HiddenCap is added, so the object goes active with its components
  // complete.
  super->SetActive(false);
  super->AddComponent<HiddenCap>();
  super->SetActive(true);
  ASSERT_FALSE(super->GetComponent<engine::Collider>()->enabled()) << "hidden until the run is taken";
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* cap = Pickup(ETriggerType::Coin);
    // All five caps point to the same HiddenCap; that shared link is what lets their count add up.
    cap->AddComponent<VisibleCap>()->hc = super->GetComponent<HiddenCap>();
    EXPECT_FALSE(super->GetComponent<engine::Collider>()->enabled()) << "after " << i << " caps";
    Enter(cap);
  }
  EXPECT_TRUE(super->GetComponent<engine::Collider>()->enabled());
}

TEST_F(LiveTest, AFuelStationIsUsedItsMissedCheckerGoesAndItsEffectShows) {
  BeginLive();
  car->fuel = 30;
  engine::GameObject* station = Pickup(ETriggerType::Fuel);
  station->SetActive(false);
  station->AddComponent<GasStation>();
  engine::GameObject* checker = world().CreateObject("MissedChecker");
  // The checker and the effect are assigned while the station is inactive, so both links are in
  // place when it goes active.
  station->AddComponent<CoffeeMissed>()->missedChecker = checker;
  engine::GameObject* effect = world().CreateObject("Effect");
  effect->SetActive(false);
  station->AddComponent<CollectFX>()->vfx = effect;
  station->SetActive(true);
  // Shows that the checker was on beforehand, so finding it off later is the work of the station's
  // use.
  ASSERT_TRUE(checker->activeSelf());

  Enter(station);
  EXPECT_EQ(car->fuel, 100);
  EXPECT_FALSE(station->GetComponent<engine::Collider>()->enabled()) << "a used station takes no second car";
  EXPECT_FALSE(checker->activeSelf());
  EXPECT_TRUE(effect->activeSelf());
}

TEST_F(LiveTest, AKnockedConeFliesOffAlongTheHit) {
  BeginLive();
  engine::GameObject* cone = Obstacle(ECollisionType::RoadCone);
  cone->AddComponent<engine::BoxCollider>();
  // The vector points back towards the car, and the cone has to leave the opposite way, with a
  // positive z and an upward 4.
  Hit(cone, 1, {0, 0, -1});
  // The test never adds ConeFlying, so the hit itself must have done it; the fatal check guards
  // the reads below.
  auto* flight = cone->GetComponent<ConeFlying>();
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->moveDir.y, 4);
  EXPECT_GT(flight->moveDir.z, 0) << "away from the car, forwards";
  EXPECT_FALSE(cone->GetComponent<engine::Collider>()->enabled());
}

TEST_F(LiveTest, TheTrafficIsSwitchedByPowerupsNarrowRoadsAndRunResets) {
  AICars* traffic = nullptr;
  BeginLive([&] { traffic = world().CreateObject("Traffic")->AddComponent<AICars>(); });
  // Forced to false first so that the narrow road's switch is visible.
  traffic->setLeft = false;
  Enter(Pickup(ETriggerType::Narrow));
  EXPECT_TRUE(traffic->setLeft);

  // Kind 4 is NoTraffic. Its effect is read from the real traffic's flag, which the restart must
  // clear although the powerup's own end never ran.
  car->StartPowerup(4);
  EXPECT_TRUE(traffic->noTraffic);
  car->RestartLevel();
  EXPECT_FALSE(traffic->noTraffic) << "a run reset lets traffic go again";
}

TEST_F(LiveTest, AnAchievementEarnedOnTheRoadReachesTheGamesServiceAndIsStored) {
  // Declared first and therefore destroyed last, after the other locals of the test.
  services_testing::ResetServicesOnExit resetServices;
  auto recording = std::make_unique<services_testing::RecordingGamesService>();
  // The raw pointer is taken before the move, because Services owns the recorder afterwards and
  // the unique_ptr is empty.
  services_testing::RecordingGamesService* games = recording.get();
  services::Services::SetGames(std::move(recording));
  GPG* gpg = nullptr;
  BeginLive([&] {
    gpg = world().CreateObject("GPG")->AddComponent<GPG>();
    Step(3);  // signed in
  });
  ASSERT_TRUE(gpg->Auth());
  // Car index 10 entering the beach is the combination that earns the dune buggy achievement.
  car->currentCarIndex = 10;
  Enter(Pickup(ETriggerType::BeachEnter));
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_dune_buggy));
  EXPECT_TRUE(games->Called("ReportProgress achievement_dune_buggy 100"));
  car->fuel = 30;
  Enter(Pickup(ETriggerType::Fuel));
  EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_petrolhead), 1);
  // The list is read from storage only after two more frames.
  Step(2);
  const std::string list = engine::Prefs::GetString(GPG::kAchievementsKey, "empty");
  // The earned entry begins with 1 and the unfinished one with 0; the petrolhead's second number
  // is the 1 read above, from a single fuel pickup.
  EXPECT_NE(list.find("achievement_dune_buggy;1;1;1"), std::string::npos) << list;
  EXPECT_NE(list.find("achievement_the_petrolhead;0;1;10"), std::string::npos) << list;
}

}  // namespace
