// Traffic release: the delay tables, zen mode, the oncoming column and its alert, where a car is
// put, the walk for a free car, resets, and the alert pool.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "road/life/AICars.h"
#include "road/life/CarAlert.h"
#include "road/life/roadlife_fixture.h"

using namespace roadlife_test;
using engine::Random;

namespace {

class TrafficReleaseTest : public RoadLifeTest {
 protected:
  void SetUp() override {
    RoadLifeTest::SetUp();
    road = std::make_unique<StraightRoad>(30);
    controller = MakeController();
    GameObject* manager = GameObject::Create("AICars");
    manager->SetActive(false);
    alertTemplate = GameObject::Create("AlertTemplate");
    alertTemplate->SetActive(false);
    alerts = manager->AddComponent<CarAlert>();
    alerts->carAlert = alertTemplate;
    alerts->carAlertEmpty = alertTemplate;
    cars = manager->AddComponent<AICars>();
    for (int i = 0; i < 3; ++i) {
      CarAI* car = MakeTrafficCar(("Car" + std::to_string(i)).c_str());
      cars->AICar.push_back(car->gameObject());
      carAI.push_back(car);
    }
    manager->SetActive(true);
  }
  void TearDown() override {
    road.reset();
    RoadLifeTest::TearDown();
  }
  // Sets the gap since the last release at the front plane 30.
  void Gap(int planes) { cars->carSet = 30 - planes; }
  bool Chooses(int gap, double unit) {
    cars->currentCar = -1;
    Gap(gap);
    Random::Script({unit});
    cars->CarsUpdate(30);
    Random::ClearScript();
    return cars->currentCar >= 0;
  }

  std::unique_ptr<StraightRoad> road;
  CarMovement* controller = nullptr;
  GameObject* alertTemplate = nullptr;
  CarAlert* alerts = nullptr;
  AICars* cars = nullptr;
  std::vector<CarAI*> carAI;
};

TEST_F(TrafficReleaseTest, TheManagerLinksItselfToTheRoadAndStartsWithEveryCarFree) {
  EXPECT_EQ(AICars::Instance, cars);
  EXPECT_EQ(road->road().trafficManager, cars);
  EXPECT_EQ(cars->alertObj.Get(), alerts);
  for (CarAI* c : carAI) EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_EQ(alerts->carAlertList.size(), 10u);
}

// The smallest gap that releases is the table entry (m x d) plus the draw's share of the 5-plane
// window; level from roadDiff / 3 (roadDiff -1 counts as 0), column from the stage.
TEST_F(TrafficReleaseTest, DelayTablesByLevelStageAndScene) {
  struct Case {
    int roadDiff, stage;
    const char* scene;
    int delay;
  } cases[] = {
      {-1, 0, "scene_desert_day", 45}, {0, 1, "scene_desert_day", 36}, {2, 2, "scene_desert_day", 28},
      {6, 0, "scene_desert_day", 29},  {6, 0, "scene_vietnam_day", 26}, {9, 0, "scene_vietnam_day", 23},
      {9, 1, "scene_vietnam_day", 23}, {12, 0, "scene_desert_day", 23}, {15, 0, "scene_vietnam_day", 19},
      {21, 2, "scene_desert_day", 13}, {21, 0, "scene_vietnam_day", 17}, {300, 0, "scene_desert_day", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.roadDiff) + "/" + std::to_string(c.stage) + " " + c.scene);
    controller->roadDiff = c.roadDiff;
    controller->currentDiff = c.stage;
    cars->vietnamScene = std::string(c.scene) == AICars::kVietnamScene;
    EXPECT_FALSE(Chooses(c.delay, 0.0));     // the draw at its lowest equals the gap: not yet
    EXPECT_TRUE(Chooses(c.delay + 1, 0.0));  // one plane more: released
    EXPECT_FALSE(Chooses(c.delay + 5, 1.0));  // the draw at its highest
    EXPECT_TRUE(Chooses(c.delay + 6, 1.0));   // beyond the window: always
  }
}

TEST_F(TrafficReleaseTest, TheSceneIsAskedOnceWhenTheManagerIsCreated) {
  EXPECT_FALSE(cars->vietnamScene);
  links.scene = "scene_vietnam_day";
  GameObject* other = GameObject::Create("VietnamTraffic");
  EXPECT_TRUE(other->AddComponent<AICars>()->vietnamScene);
}

TEST_F(TrafficReleaseTest, ZenModeDoublesTheGapButKeepsTheWindowFiveWide) {
  ScoresManager::isZenMode = true;
  EXPECT_FALSE(Chooses(90, 0.0));
  EXPECT_TRUE(Chooses(91, 0.0));
  EXPECT_FALSE(Chooses(95, 1.0));
  EXPECT_TRUE(Chooses(96, 1.0));
}

TEST_F(TrafficReleaseTest, AChoiceIsPlacedOnTheNextPlaneFourPlanesBehindIt) {
  Gap(60);
  cars->CarsUpdate(30);
  ASSERT_EQ(cars->currentCar, 0);
  EXPECT_FALSE(carAI[0]->gameObject()->activeSelf());  // chosen, not yet placed
  Random::Script({0.0});                                 // not oncoming
  cars->CarsUpdate(31);
  Random::ClearScript();
  EXPECT_EQ(cars->currentCar, -1);
  EXPECT_EQ(cars->carSet, 27);
  CarAI& car = *carAI[0];
  EXPECT_TRUE(car.gameObject()->activeSelf());
  EXPECT_TRUE(car.carSet);
  EXPECT_TRUE(car.moveCar);
  EXPECT_EQ(car.currentPlane, 27);
  EXPECT_EQ(car.direction, 1);
  // Released one unit to the right of marker 27 (right-hand traffic).
  const Vec3 m = road->Marker(27);
  EXPECT_NEAR(car.transform().position().x, m.x + 1, 1e-4);
  EXPECT_NEAR(car.transform().position().z, m.z, 1e-4);
  // The next release waits for a new gap from there.
  EXPECT_EQ(cars->nextCar, 0);
  Random::Script({0.0});
  cars->CarsUpdate(32);
  EXPECT_EQ(cars->currentCar, -1);
}

// roadDiff picks the level (/3) and the oncoming column (mod 3); a draw must exceed the cell.
TEST_F(TrafficReleaseTest, OncomingColumnSetLeftAndZen) {
  struct Case {
    int roadDiff;
    double v;
    bool setLeft, zen, leftTraffic, oncoming;
  } cases[] = {
      {0, 1.0, true, false, false, false},    // level 0 column 0: threshold 2
      {-1, 1.0, true, false, false, false},   // before the first stage: the same cell
      {3, 1.0, true, false, false, false},    // level 1 column 0: 2 as well
      {1, 0.95, true, false, false, true},    // level 0 column 1: 0.9
      {1, 0.9, true, false, false, false},    // equal is not above
      {5, 0.76, true, false, false, true},    // level 1 column 2: 0.75
      {6, 0.86, true, false, true, true},     // level 2 column 0: 0.85, left-hand traffic
      {17, 0.51, true, false, false, true},   // level 5 column 2: 0.5
      {1, 1.0, false, false, false, false},   // oncoming cars not allowed
      {1, 1.0, true, true, false, false},     // zen mode: never
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("roadDiff " + std::to_string(c.roadDiff) + " v " + std::to_string(c.v));
    cars->ResetCars();
    controller->roadDiff = c.roadDiff;
    controller->currentDiff = 0;
    cars->setLeft = c.setLeft;
    cars->leftTraffic = c.leftTraffic;
    ScoresManager::isZenMode = c.zen;
    cars->currentCar = 0;
    Random::Script({c.v, 0.5, 0.5});  // oncoming draw, then the car's offset and speed
    cars->CarsUpdate(30);
    Random::ClearScript();
    CarAI& car = *carAI[0];
    ASSERT_TRUE(car.gameObject()->activeSelf());
    EXPECT_EQ(car.direction, c.oncoming ? -1 : 1);
    EXPECT_EQ(car.sideSign, c.leftTraffic ? -1 : 1);
    int shown = 0;
    for (auto& a : alerts->carAlertList) shown += a->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.oncoming ? 1 : 0);
  }
}

TEST_F(TrafficReleaseTest, AnOncomingCarIsAnnouncedSeventeenPlanesBehindOnItsSide) {
  for (bool leftTraffic : {false, true}) {
    SCOPED_TRACE(leftTraffic ? "left-hand" : "right-hand");
    cars->ResetCars();
    controller->roadDiff = 1;
    cars->leftTraffic = leftTraffic;
    cars->currentCar = 1;
    Random::Script({1.0});
    cars->CarsUpdate(30);
    Random::ClearScript();
    GameObject* shown = nullptr;
    for (auto& a : alerts->carAlertList)
      if (a->activeSelf()) shown = a.Get();
    ASSERT_NE(shown, nullptr);
    const Vec3 m = road->Marker(13);
    EXPECT_NEAR(shown->transform().position().x, m.x + (leftTraffic ? 1.3f : -1.3f), 1e-4);
    EXPECT_NEAR(shown->transform().position().z, m.z, 1e-4);
    EXPECT_EQ(shown->transform().parent(), &cars->transform());
    // The car itself comes down the oncoming lane from plane 26.
    EXPECT_EQ(carAI[1]->direction, -1);
    EXPECT_NEAR(carAI[1]->transform().position().x, m.x + (leftTraffic ? 1.0f : -1.0f), 1e-4);
  }
}

TEST_F(TrafficReleaseTest, TheWalkForAFreeCarAndAFullRoad) {
  carAI[0]->gameObject()->SetActive(true);  // on the road
  Gap(60);
  cars->CarsUpdate(30);
  EXPECT_EQ(cars->currentCar, 1);  // the busy car 0 is walked past
  EXPECT_EQ(cars->nextCar, 1);
  cars->CarsUpdate(31);
  EXPECT_TRUE(carAI[1]->gameObject()->activeSelf());
  Gap(60);
  cars->CarsUpdate(30);
  EXPECT_EQ(cars->currentCar, 2);
  EXPECT_EQ(cars->nextCar, 2);
  cars->CarsUpdate(31);
  // Every car busy: nothing is chosen and the cursor waits at the end.
  Gap(60);
  cars->CarsUpdate(30);
  EXPECT_EQ(cars->currentCar, -1);
  EXPECT_EQ(cars->nextCar, 3);
  // Once car 0 is free the search starts over from the first car.
  carAI[0]->gameObject()->SetActive(false);
  cars->CarsUpdate(30);
  EXPECT_EQ(cars->currentCar, 0);
  EXPECT_EQ(cars->nextCar, 1);
}

TEST_F(TrafficReleaseTest, NoReleasesWhileSwitchedOffAndAPendingChoiceWaits) {
  Gap(60);
  cars->setCars = false;
  cars->CarsUpdate(30);
  EXPECT_EQ(cars->currentCar, -1);
  cars->setCars = true;
  cars->CarsUpdate(30);
  ASSERT_EQ(cars->currentCar, 0);
  cars->noTraffic = true;
  cars->CarsUpdate(31);
  EXPECT_EQ(cars->currentCar, 0);
  EXPECT_FALSE(carAI[0]->gameObject()->activeSelf());
  cars->noTraffic = false;
  cars->CarsUpdate(31);
  EXPECT_EQ(cars->currentCar, -1);
  EXPECT_TRUE(carAI[0]->gameObject()->activeSelf());
}

TEST_F(TrafficReleaseTest, APendingCarThatWentOnTheRoadMeanwhileIsDropped) {
  Gap(60);
  cars->CarsUpdate(30);
  ASSERT_EQ(cars->currentCar, 0);
  carAI[0]->gameObject()->SetActive(true);
  const Vec3 before = carAI[0]->transform().position();
  cars->CarsUpdate(31);
  EXPECT_EQ(cars->currentCar, -1);
  EXPECT_EQ(cars->carSet, 30 - 60);  // no placement happened
  EXPECT_EQ(carAI[0]->transform().position(), before);
}

TEST_F(TrafficReleaseTest, ResetCarsFreesEveryCarAndAlertButKeepsTheCursor) {
  controller->roadDiff = 1;
  cars->currentCar = 0;
  Random::Script({1.0});
  cars->CarsUpdate(30);
  Random::ClearScript();
  cars->nextCar = 2;
  cars->currentCar = 1;
  ASSERT_TRUE(carAI[0]->carSet);
  cars->ResetCars();
  EXPECT_EQ(cars->carSet, 0);
  EXPECT_EQ(cars->currentCar, -1);
  EXPECT_EQ(cars->nextCar, 2);
  for (CarAI* c : carAI) {
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(c->carSet);
  }
  for (auto& a : alerts->carAlertList) EXPECT_FALSE(a->activeSelf());
  // The road resets its traffic along with itself.
  cars->currentCar = 1;
  road->road().ResetRoad();
  EXPECT_EQ(cars->currentCar, -1);
}

TEST_F(TrafficReleaseTest, TheAlertPoolTakesTheFirstFreeAlertAndGrowsByOneWhenAllAreOut) {
  std::vector<GameObject*> taken;
  for (int i = 0; i < 10; ++i) {
    GameObject* a = alerts->GetNewAlert();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->activeSelf());
    a->SetActive(true);
    taken.push_back(a);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(taken[static_cast<size_t>(i)], alerts->carAlertList[static_cast<size_t>(i)].Get());
  GameObject* eleventh = alerts->GetNewAlert();
  ASSERT_EQ(alerts->carAlertList.size(), 11u);
  EXPECT_EQ(eleventh, alerts->carAlertList[10].Get());
  EXPECT_EQ(alerts->carAlertIndex, 10);
  eleventh->SetActive(true);
  // Alert 0 free again: the walk from the cursor reaches the end and falls back to it.
  taken[0]->SetActive(false);
  EXPECT_EQ(alerts->GetNewAlert(), taken[0]);
  EXPECT_EQ(alerts->carAlertIndex, 0);
}

TEST_F(TrafficReleaseTest, TheIndicatorSettingPicksTheAlertTemplate) {
  GameObject* visible = GameObject::Create("Visible");
  visible->SetActive(false);
  GameObject* empty = GameObject::Create("Empty");
  empty->SetActive(false);
  for (int stored : {1, 0}) {
    engine::Prefs::SetInt("indicatorsOn", stored);
    GameObject* o = GameObject::Create("Pool");
    o->SetActive(false);
    auto* pool = o->AddComponent<CarAlert>();
    pool->carAlert = visible;
    pool->carAlertEmpty = empty;
    o->SetActive(true);
    EXPECT_EQ(pool->indicatorsOn, stored == 1);
    ASSERT_EQ(pool->carAlertList.size(), 10u);
    EXPECT_EQ(pool->carAlertList[0]->name(), std::string(stored == 1 ? "Visible" : "Empty") + "(Clone)");
  }
}

// A run on a real road: the road asks for traffic once per plane, a car is released behind the
// front, drives its lane, is overtaken by the faster player and leaves once its markers are gone.
TEST_F(TrafficReleaseTest, TrafficOnARealRoadIsReleasedDrivesItsLaneAndLeaves) {
  road_test::RoadScene<road_test::TestRoad>& s = road->scene;
  s.PutCar(road->Marker(s.road->closestPlane));
  s.driver->speed = 0.5f;  // 25 units a second, well above traffic
  CarAI& car = *carAI[0];
  bool released = false, left = false;
  float maxLaneError = 0;
  for (int step = 0; step < 60 * 50 && !left; ++step) {
    OneStep();
    if (car.gameObject()->activeSelf()) {
      released = true;
      // Beside the marker line by its offset (the road is straight along z).
      if (car.lastChange > 0.5f) maxLaneError = std::max(maxLaneError, std::fabs(car.transform().position().x - car.offset));
    } else if (released) {
      left = true;
    }
  }
  EXPECT_TRUE(released);
  EXPECT_TRUE(left);
  EXPECT_LT(maxLaneError, 0.2f);
  EXPECT_GE(links.Count(RecordingLinks::Overtake()), 1);
}

}  // namespace
