// The roadside and the road's life in real run scenes, booted the way the program boots them:
// the learner park's robots, the motel's caps and prizes, the stop arrows across a road reset, and
// the rival wrecks on the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boot/MainLoader.h"
#include "car/CarMovement.h"
#include "car/TriggerType.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "catalogue/CarNames.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "online/ScoreData.h"
#include "road/life/CarWreck.h"
#include "engine/audio/audio_source.h"
#include "road/life/AICars.h"
#include "road/life/CarAI.h"
#include "road/life/CarAIVisual.h"
#include "road/life/LearnerRobot.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/SideObjects.h"
#include "road/life/ObjectAI.h"
#include "road/scenery/Cobblestone.h"
#include "road/scenery/FallingSnow.h"
#include "road/scenery/DifferentVfxBreak.h"
#include "car/CarObject.h"
#include "engine/anim/particle_system.h"
#include "road/life/WreckedCar.h"
#include "road/life/WreckedCarPlacer.h"
#include "road/life/LearnerRobotsManager.h"
#include "road/roadside/Motel.h"
#include "road/roadside/RoadIndicators.h"
#include "road/RoadManager.h"
#include "road/roadside/HiddenCap.h"
#include "engine/core/log.h"
#include "engine/anim/animator.h"
#include "catalogue/ScoresManager.h"
#include "car/PowerupManager.h"

namespace {
using game_testing::GameHarness;

// The robots are the park's hazards: they have to be out on their routes ahead of the car while it
// drives through, not only beside the start it leaves behind within a second.
TEST(RoadsideRun, TheLearnerParksRobotsAreOutAheadOfTheCarDuringTheRun) {
  GameHarness game("learner_robots");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("learner_park_scene");
  ASSERT_NE(car, nullptr);
  auto* manager = game.world().FindObjectOfType<LearnerRobotsManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_FALSE(manager->robots.empty());
  int framesInSight = 0, robotsSeen = 0;
  std::vector<bool> seen(manager->robots.size(), false);
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Frame();
    const engine::Vec3 at = car->transform().position();
    bool any = false;
    for (size_t i = 0; i < manager->robots.size(); ++i) {
      LearnerRobot* robot = manager->robots[i].Get();
      if (!robot || !robot->gameObject()->activeInHierarchy()) continue;
      const engine::Vec3 p = robot->transform().position();
      if (p.z > at.z + 8 && p.z < at.z + 80 && std::abs(p.x - at.x) < 30) {
        any = true;
        if (!seen[i]) seen[i] = true, ++robotsSeen;
      }
    }
    framesInSight += any ? 1 : 0;
  }
  EXPECT_GE(robotsSeen, 2) << "robots out ahead of the car at some moment";
  EXPECT_GE(framesInSight, 60 * 2) << "frames with a robot ahead of the car";
}

// The motel's caps are taken as the car takes any cap; the last one brings out both prizes, and a
// motel the road puts out again (switched off with its plane, then placed anew) can be emptied
// again.
TEST(RoadsideRun, AMotelsCapsBringOutItsPrizesEveryTimeTheRoadPlacesIt) {
  GameHarness game("motel_caps");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_desert_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(road, nullptr);
  engine::GameObject* motelObject = road->motelR.Get();
  ASSERT_NE(motelObject, nullptr);
  Motel* motel = motelObject->GetComponent<Motel>();
  ASSERT_NE(motel, nullptr);
  ASSERT_EQ(motel->coins.size(), 5u);

  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    motelObject->SetActive(false);  // as its plane's recycling leaves it
    road->SpawnMotel(true);
    game.StepUntil([] { return false; }, 0.5);  // the caps come out one after another
    ASSERT_TRUE(motelObject->activeInHierarchy());
    for (size_t i = 0; i < motel->coins.size(); ++i) {
      EXPECT_FALSE(motel->prize->activeSelf()) << "no prize before the last cap";
      engine::GameObject* cap = motel->coins[i].Get();
      ASSERT_NE(cap, nullptr);
      ASSERT_TRUE(cap->activeInHierarchy());
      auto* collider = cap->GetComponent<engine::Collider>();
      ASSERT_NE(collider, nullptr);
      ASSERT_TRUE(collider->enabled()) << "cap " << i << " can be driven through";
      car->HandleTrigger(ETriggerType::Coin, *cap, collider);
      EXPECT_FALSE(collider->enabled()) << "a cap is taken once";
    }
    EXPECT_EQ(motel->capsCollected, 0);
    for (engine::GameObject* prize : {motel->prize.Get(), motel->prize2.Get()}) {
      ASSERT_NE(prize, nullptr);
      EXPECT_TRUE(prize->activeInHierarchy());
      EXPECT_TRUE(prize->GetComponent<engine::Collider>()->enabled());
    }
    // Taking the prizes marks them as taken, which their animators know.
    const int warnings = engine::Log::WarningCount();
    for (engine::GameObject* prize : {motel->prize.Get(), motel->prize2.Get()})
      car->HandleTrigger(ETriggerType::SuperCoin, *prize, prize->GetComponent<engine::Collider>());
    EXPECT_EQ(engine::Log::WarningCount(), warnings);
    EXPECT_TRUE(motel->prize->GetComponent<engine::Animator>()->GetBool("collected"));
    game.StepUntil([] { return false; }, 1.5);  // the taken caps go
  }
}

// The arrow that announces a stop lies on its own plane's recycle list and goes with it; a road
// reset takes every arrow off the road, so none is left over from an earlier run.
TEST(RoadsideRun, StopArrowsGoWithTheirPlaneAndWithARoadReset) {
  GameHarness game("stop_arrows");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_desert_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(road, nullptr);
  auto* arrows = road->GetComponent<RoadIndicators>();
  ASSERT_NE(arrows, nullptr);
  engine::GameObject* gas = arrows->GetGasIndicator();
  engine::GameObject* junk = arrows->GetJunkIndicator();
  ASSERT_NE(gas, nullptr);
  ASSERT_NE(junk, nullptr);

  road->SpawnFuel(true);
  const int arrowPlane = road->planeNumber - 11;
  ASSERT_TRUE(gas->activeInHierarchy());
  const auto* list = road->ObstaclesOf(arrowPlane);
  ASSERT_NE(list, nullptr);
  EXPECT_NE(std::find_if(list->begin(), list->end(), [gas](const auto& r) { return r.Get() == gas; }), list->end())
      << "the arrow is on the recycle list of the plane it stands on";
  ASSERT_TRUE(game.StepUntil([road, arrowPlane] { return road->ObstaclesOf(arrowPlane) == nullptr; }, 20));
  EXPECT_FALSE(gas->activeSelf()) << "recycled with its plane";

  // A second fuel stop moves the arrow on: the plane it stood on before no longer holds it.
  road->SpawnFuel(false);
  const int first = road->planeNumber - 11;
  game.StepUntil([road, first] { return road->planeNumber > first + 13; }, 10);
  road->SpawnFuel(true);
  const int second = road->planeNumber - 11;
  ASSERT_TRUE(game.StepUntil([road, first] { return road->ObstaclesOf(first) == nullptr; }, 20));
  EXPECT_TRUE(gas->activeSelf()) << "recycling the arrow's old plane leaves it where it stands now";
  EXPECT_NE(road->ObstaclesOf(second), nullptr);

  road->SpawnJunkyard(true);
  ASSERT_TRUE(junk->activeSelf());
  road->ResetRoad();
  EXPECT_FALSE(gas->activeSelf());
  EXPECT_FALSE(junk->activeSelf()) << "a reset takes the arrows off the road";
}

// A rival's score comes onto the Mars road as a wreck of the rival's own car in the rival's paint,
// with the score on its label.
TEST(RoadsideRun, ARivalsScoreStandsOnTheRoadAsAWreckOfTheRivalsOwnCar) {
  GameHarness game("rival_wreck");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_mars_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(road, nullptr);
  auto* placer = road->GetComponent<WreckedCarPlacer>();
  ASSERT_NE(placer, nullptr) << "the placer sits on the road generator";
  EXPECT_EQ(road->wreckedCarPlacer, placer);
  ASSERT_EQ(placer->carWrecks.size(), static_cast<size_t>(WreckedCarPlacer::kPoolSize));

  constexpr int kRivalCar = 42;
  ScoreData rival;
  rival.user_score = 30;
  rival.car_id = kRivalCar;
  rival.car_color_id = 2;
  road->AddNewHighScore(rival);
  // The run's own rivals wait in the same set; this one leaves it when its wreck is placed.
  auto waiting = [placer, rival] {
    return std::find(placer->scoreSet.scores.begin(), placer->scoreSet.scores.end(), rival) != placer->scoreSet.scores.end();
  };
  ASSERT_TRUE(game.StepUntil([&] { return !waiting(); }, 20)) << "the wreck was never placed";
  CarWreck* wreck = nullptr;
  for (const auto& w : placer->carWrecks)
    if (w && w->enemyScore && w->enemyScore.Get()->text() == "30") wreck = w.Get();
  ASSERT_NE(wreck, nullptr);
  WreckedCar* model = wreck->carObject.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->gameObject()->name(), std::string(CarNames::carObjNames[kRivalCar]) + "(Clone)");
  ASSERT_FALSE(model->carRenderers.empty());
  const engine::Material* paint = model->carRenderers.front()->sharedMaterial().get();
  ASSERT_NE(paint, nullptr);
  ASSERT_NE(paint->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(paint->GetTexture("_MainTex")->name(), "Textures/car_mars_01_2");
  EXPECT_EQ(wreck->enemyScore->text(), "30");
  EXPECT_TRUE(wreck->canvasObject->activeInHierarchy());
}

// A town's speed camera by the road flashes when the car goes by, the flash puts itself away once
// it has flashed, and a camera placed again starts dark.
TEST(RoadsideRun, ATownsSpeedCameraFlashesAtTheCarGoingByAndIsDarkWhenPlacedAgain) {
  GameHarness game("speed_camera");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_japan_day");
  ASSERT_NE(car, nullptr);
  auto* decors = game.world().FindObjectOfType<CityDecors>(true);
  ASSERT_NE(decors, nullptr);
  engine::GameObject* camera = nullptr;
  for (auto& d : decors->cityDecorList)
    if (d && d->name().rfind("SpeedCamera", 0) == 0) camera = d.Get();
  ASSERT_NE(camera, nullptr) << "the town decorations' pool holds speed cameras";
  engine::GameObject* flash = camera->transform().Find("Flash")->gameObject();
  // Stood at the right of the car's lane a little ahead, as the town generators put decorations.
  const engine::Vec3 at = car->transform().position();
  camera->transform().SetPositionAndRotation(at + engine::Vec3(3.5f, -at.y, 40), engine::IdentityQuat());
  camera->SetActive(true);
  EXPECT_FALSE(flash->activeSelf());
  ASSERT_TRUE(game.StepUntil([flash] { return flash->activeInHierarchy(); }, 6)) << "no flash as the car went by";
  EXPECT_TRUE(game.StepUntil([flash] { return !flash->activeSelf(); }, 1)) << "the flash puts itself away";
  // Caught again while it shows: a camera put away and placed again is dark.
  flash->SetActive(true);
  camera->SetActive(false);
  camera->SetActive(true);
  EXPECT_FALSE(flash->activeSelf());
}

// The dirt road's speed sign reaches across the road: a traffic car going through it takes on the
// dusty look.
TEST(RoadsideRun, TrafficThroughADirtRoadsSpeedSignTakesOnTheDustyLook) {
  GameHarness game("traffic_look");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_desert_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  ASSERT_NE(road, nullptr);
  ASSERT_NE(AICars::Instance, nullptr);
  ASSERT_FALSE(AICars::Instance->AICar.empty());
  engine::GameObject* trafficCar = AICars::Instance->AICar.front().Get();
  ASSERT_NE(trafficCar, nullptr);
  auto* ai = trafficCar->GetComponent<CarAI>();
  auto* look = trafficCar->GetComponent<CarAIVisual>();
  ASSERT_NE(ai, nullptr);
  ASSERT_NE(look, nullptr);
  AICars::Instance->noTraffic = true;  // only this car on the road
  road->noEdgeLeft = road->noEdgeRight = false;
  road->AddSpeedSign(2);
  engine::GameObject* sign = road->speedSign[5].Get();
  ASSERT_NE(sign, nullptr);
  ASSERT_TRUE(sign->activeInHierarchy());
  // An oncoming car released ahead of the sign drives through it towards the player.
  const int front = road->planeNumber;
  if (engine::Transform* marker = road->PlaneMarker(front - 6))
    sign->transform().SetPosition(marker->position() + marker->right() * (0.9f * road->newRoadWidth));
  ASSERT_TRUE(ai->SetCar(front - 4, true, false));
  look->SetColor(0);
  look->nextColor = 0;
  EXPECT_TRUE(game.StepUntil([look] { return look->currentColor >= 1; }, 10))
      << "the car's paint blend stayed at " << look->currentColor;
}

// The cobbles rumble with the car's speed in a cobbled location.
TEST(RoadsideRun, TheCobblesRumbleWithTheCarsSpeedInFrance) {
  GameHarness game("cobbles");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_france_day");
  ASSERT_NE(car, nullptr);
  auto* rumble = game.world().FindObjectOfType<Cobblestone>();
  ASSERT_NE(rumble, nullptr);
  auto* source = rumble->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  game.StepUntil([] { return false; }, 2);
  ASSERT_GT(car->currentSpeed, 10);
  EXPECT_GT(rumble->volume, 0);
  EXPECT_FLOAT_EQ(source->volume(), rumble->volume);
  EXPECT_FLOAT_EQ(source->pitch(), rumble->volume);
}

// On Mars the rocks the car breaks throw up red dust: the scene's swap finds the player's break
// burst once the car is in and gives it the location's material, then leaves.
TEST(RoadsideRun, RocksBrokenOnMarsThrowUpTheRedDust) {
  GameHarness game("mars_dust");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_mars_day");
  ASSERT_NE(car, nullptr);
  ASSERT_NE(car->carObject.Get(), nullptr);
  engine::ParticleSystem* rocks = car->carObject->rockVFX.Get();
  ASSERT_NE(rocks, nullptr);
  auto* renderer = rocks->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "mars break dust");
  EXPECT_EQ(game.world().FindObjectOfType<DifferentVfxBreak>(), nullptr) << "it acts once, then goes";
}

// Snow streams past the camera on the snow road, faster once the car is going.
TEST(RoadsideRun, SnowStreamsPastTheCameraOnTheSnowRoad) {
  GameHarness game("snow");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_snow_day");
  ASSERT_NE(car, nullptr);
  auto* snow = game.world().FindObjectOfType<FallingSnow>();
  ASSERT_NE(snow, nullptr);
  ASSERT_TRUE(snow->isSnowing);
  ASSERT_NE(snow->snow1.Get(), nullptr);
  EXPECT_TRUE(snow->snow1->gameObject()->activeInHierarchy());
  EXPECT_TRUE(snow->snow2->gameObject()->activeInHierarchy());
  const float before = snow->offset1.y;
  game.StepUntil([] { return false; }, 1);
  EXPECT_GT(snow->offset1.y - before, 0.2f) << "faster than the standing drift";
  EXPECT_EQ(snow->snow1->sharedMaterial()->GetTextureOffset("_MainTex"), snow->offset1);
}

// Japan's side objects hold scooters that ride along the pavement once the road sets them off.
TEST(RoadsideRun, AJapaneseScooterRidesThePavementAlongTheRoad) {
  GameHarness game("scooter");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  CarMovement* car = game.OpenRun("scene_japan_day");
  ASSERT_NE(car, nullptr);
  RoadManager* road = RoadManager::Instance;
  auto* side = game.world().FindObjectOfType<SideObjects>(true);
  ASSERT_NE(side, nullptr);
  ObjectAI* scooter = nullptr;
  for (auto& o : side->sObjectsListR)
    if (o && !scooter) scooter = o->GetComponent<ObjectAI>();
  ASSERT_NE(scooter, nullptr) << "the right side's pool holds scooters";
  ASSERT_TRUE(scooter->SetCar(road->planeNumber, false, false));
  const engine::Vec3 start = scooter->transform().position();
  game.StepUntil([] { return false; }, 1);
  ASSERT_TRUE(scooter->gameObject()->activeInHierarchy());
  const float ridden = engine::Distance(scooter->transform().position(), start);
  EXPECT_NEAR(ridden, 10, 1.5f) << "ten units a second the player's way";
  engine::Transform* marker = road->PlaneMarker(scooter->currentPlane);
  ASSERT_NE(marker, nullptr);
  const float aside = glm::dot(scooter->transform().position() - marker->position(), marker->right());
  EXPECT_GT(aside, 1.8f) << "on the pavement, right of the traffic lanes";
}

}  // namespace

namespace {
// A super cap in the road of a real run, revealed and run through: the car and its magnet mark it
// "collected", which its animator knows, so the pickup logs nothing; it shrinks away, and the pool
// hands it out fresh (hidden, not taken) the next time.
TEST(RoadsideRun, ASuperCapRunThroughIsTakenQuietlyShrinksAwayAndComesBackFresh) {
  GameHarness game("super_cap_taken");
  game.SeenFirstRunHints();
  CarMovement* car = game.OpenRun("scene_poland_day");
  ASSERT_NE(car, nullptr);
  PowerupManager* powerups = PowerupManager::Instance;
  ASSERT_NE(powerups, nullptr);
  ScoresManager* scores = ScoresManager::Instance;
  ASSERT_NE(scores, nullptr);
  const int warnings = engine::Log::WarningCount();
  const int capsBefore = scores->coinsCollected;

  // Ahead in the car's lane, revealed as the fifth cap of its run would reveal it.
  const engine::Vec3 at = car->transform().position() + car->transform().forward() * 6.0f;
  engine::GameObject* superCap = powerups->GetNewSCoin(at);
  ASSERT_NE(superCap, nullptr);
  auto* hidden = superCap->GetComponent<HiddenCap>();
  auto* animator = superCap->GetComponent<engine::Animator>();
  ASSERT_TRUE(hidden && animator);
  EXPECT_TRUE(animator->HasParameter("collected"));
  hidden->ShowCap();
  ASSERT_TRUE(game.StepUntil([&] { return scores->coinsCollected > capsBefore; }, 3)) << "the car took it";
  EXPECT_EQ(scores->coinsCollected - capsBefore, 3);
  EXPECT_TRUE(animator->GetBool("collected"));
  game.Seconds(0.3);
  EXPECT_EQ(animator->currentStateName(), "Taken");
  EXPECT_LT(superCap->transform().localScale().x, 0.1f) << "it shrinks away";

  // The magnet's sweeps read the flag on every super cap about (other caps of the road may come).
  car->StartPowerup(5);
  game.Seconds(1);
  EXPECT_FALSE(superCap->activeSelf()) << "off a second after the pickup";

  // The pool gives it out again hidden and untaken.
  for (int i = 0; i < 40 && superCap->activeSelf() == false; ++i) {
    engine::GameObject* next = powerups->GetNewSCoin(at + engine::Vec3(0, 0, 400));
    if (next == superCap) break;
  }
  ASSERT_TRUE(superCap->activeSelf());
  EXPECT_FALSE(animator->GetBool("collected"));
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  EXPECT_EQ(engine::Log::WarningCount(), warnings) << "nothing to warn about";
}
}  // namespace
