// The town-road locations in their real run scenes, booted the way the program boots them: each
// scene runs its own generator, linked to the scene's traffic and to the run screen's side alerts;
// the first town's entry sign stands at the start; a fuel station is announced by its big sign,
// holds the traffic back until it stands, and lights the alert on its side of the screen.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "road/RoadManager.h"
#include "road/life/AICars.h"
#include "road/locations/MexicoRoad.h"
#include "road/locations/PolandRoad.h"
#include "road/locations/UkraineRoad.h"
#include "road/roadside/WelcomeSign.h"
#include "run/IngameController.h"
#include "run/SideAlerts.h"

namespace {
using game_testing::GameHarness;

// The road is what is looked at, not the first run's panels.
CarMovement* OpenRun(GameHarness& game, const char* scene) {
  game.SeenFirstRunHints();
  return game.OpenRun(scene);
}

bool AnyShown(const std::vector<RoadManager::ObjectRef>& objects) {
  for (const auto& o : objects)
    if (o && o->activeSelf()) return true;
  return false;
}

TEST(TownRoadsRun, EachTownLocationRunsItsOwnGeneratorLinkedToTrafficAndTheRunScreen) {
  struct Case {
    const char* scene;
    const std::type_info& generator;
  };
  const Case cases[] = {
      {"scene_poland_day", typeid(PolandRoad)},
      {"scene_ukraine_day", typeid(UkraineRoad)},
      {"scene_mexico_day", typeid(MexicoRoad)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameHarness game(std::string("town_road_") + c.scene);
    CarMovement* car = OpenRun(game, c.scene);
    ASSERT_NE(car, nullptr);
    RoadManager* road = RoadManager::Instance;
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(typeid(*road), c.generator);
    EXPECT_EQ(road->trafficManager, game.world().FindObjectOfType<AICars>());
    ASSERT_NE(road->sideAlerts, nullptr);
    ASSERT_NE(IngameController::Instance, nullptr);
    EXPECT_NE(IngameController::Instance->sideAlerts.Get(), nullptr) << "the run screen carries the side alerts";
    // The first town's entry sign goes up within the first planes.
    ASSERT_NE(road->townSign.Get(), nullptr);
    const int start = road->planeNumber;
    EXPECT_TRUE(game.StepUntil([&] { return road->townSign->gameObject()->activeSelf() || car->gameEnded; }, 10));
    EXPECT_TRUE(road->townSign->gameObject()->activeSelf());
    EXPECT_LE(road->planeNumber - start, 5);
    EXPECT_TRUE(road->firstTownPlaced);
    EXPECT_FALSE(road->placingTownSign);
    EXPECT_EQ(road->roadVisType, 0);
  }
}

TEST(TownRoadsRun, AFuelStationOnPolandIsAnnouncedHoldsTrafficBackAndLightsItsSideAlert) {
  GameHarness game("town_road_fuel");
  CarMovement* car = OpenRun(game, "scene_poland_day");
  ASSERT_NE(car, nullptr);
  auto* road = dynamic_cast<PolandRoad*>(RoadManager::Instance);
  ASSERT_NE(road, nullptr);
  auto* traffic = game.world().FindObjectOfType<AICars>();
  ASSERT_NE(traffic, nullptr);
  SideAlerts* alerts = IngameController::Instance->sideAlerts.Get();
  ASSERT_NE(alerts, nullptr);
  // The next station is brought close, past the first town's gate (a sign plane has no edges, and
  // a big gas sign counted down there would not go up).
  road->nextGasStation = 25;
  road->nextDShop = road->nextMotel = road->nextJunkyard = road->nextPolice = 100;
  road->nextService = 1;
  // Nor a set piece, which takes both sides' edges away on its plane.
  road->hugeFarm = nullptr;
  road->trainObj = nullptr;

  const bool signed_ = game.StepUntil([&] { return road->gasSign->activeSelf() || car->gameEnded; }, 10);
  ASSERT_TRUE(signed_) << "plane " << road->planeNumber << " countdown " << road->nextGasStation << " speed "
                       << car->currentSpeed;
  ASSERT_FALSE(car->gameEnded);
  EXPECT_FALSE(traffic->setCars) << "no new traffic once the big gas sign stands";
  const bool right = road->nextGasStationRight;

  ASSERT_TRUE(game.StepUntil(
      [&] { return AnyShown(road->gasStationL) || AnyShown(road->gasStationR) || car->gameEnded; }, 20));
  ASSERT_FALSE(car->gameEnded);
  EXPECT_TRUE(AnyShown(right ? road->gasStationR : road->gasStationL)) << "on the side chosen at the big sign";
  EXPECT_TRUE(road->gasSignRoad->activeSelf()) << "the road gas sign at five";
  EXPECT_TRUE(traffic->setCars) << "traffic goes again once the station stands";
  EXPECT_TRUE((right ? alerts->fuelR : alerts->fuelL)->activeSelf());
  EXPECT_FALSE((right ? alerts->fuelL : alerts->fuelR)->activeSelf());
  EXPECT_EQ(road->nextGasStation, 199) << "the next one in 200 planes";

  // Both fuel alerts go after ten seconds (unless the car refuelled earlier).
  game.StepUntil([] { return false; }, SideAlerts::kFuelSeconds + 0.5);
  EXPECT_FALSE(alerts->fuelL->activeSelf());
  EXPECT_FALSE(alerts->fuelR->activeSelf());
}

TEST(TownRoadsRun, TheServiceAndSpecialAlertsShowFourSecondsAndIgnoreARepeatWithinTheirCoolDown) {
  GameHarness game("town_road_alerts");
  CarMovement* car = OpenRun(game, "scene_ukraine_day");
  ASSERT_NE(car, nullptr);
  IngameController* ic = IngameController::Instance;
  SideAlerts* alerts = ic->sideAlerts.Get();
  ASSERT_NE(alerts, nullptr);
  RoadAlertLink* link = RoadManager::Instance->sideAlerts;
  ASSERT_NE(link, nullptr);

  link->ServiceAnimation(false);
  link->PoliceAnimation(true);
  EXPECT_TRUE(alerts->serviceL->activeSelf());
  EXPECT_FALSE(alerts->serviceR->activeSelf());
  EXPECT_TRUE(alerts->specialR->activeSelf()) << "a police post shares the special alert";
  game.StepUntil([] { return false; }, 3);
  link->SpecialAnimation(true);  // within the cool-down: the running alert is not restarted
  game.StepUntil([] { return false; }, 1.4);
  EXPECT_FALSE(alerts->serviceL->activeSelf()) << "gone after four seconds";
  EXPECT_FALSE(alerts->specialR->activeSelf()) << "the repeat did not restart it";
  link->SpecialAnimation(true);  // past the cool-down
  EXPECT_TRUE(alerts->specialR->activeSelf());
}

}  // namespace
