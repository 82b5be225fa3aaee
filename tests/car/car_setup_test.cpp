// Wake, scene start, car loading with its one setup retry, the run resets and police identity.
#include "car/CarFollow.h"
#include "car/CarSoundManager.h"
#include "car_test_support.h"
#include "engine/storage/kv_store.h"

namespace cartest {
namespace {

using engine::Prefs;

// A car whose model never loaded gives an empty string here instead of a null dereference.
// Expected names carry "(Clone)" because they are read from the instantiated object, not from the
// registered model.
std::string ModelName(CarMovement* car) {
  CarObject* model = car->carObject.Get();
  return model ? model->gameObject()->name() : "";
}

TEST_F(CarTest, LoadsModelAndSetupThenResetsAndStartsTheRun) {
  links.currentCar = 5;
  StartRun();
  EXPECT_EQ(car->currentCarIndex, 5);
  EXPECT_EQ(ModelName(car), "Car5(Clone)");
  ASSERT_NE(car->carObject.Get(), nullptr);
  EXPECT_EQ(car->carObject->locName, "desert_01");
  EXPECT_EQ(car->hitLvl1, 3);
  EXPECT_EQ(car->hitLvl2, 4);
  ASSERT_TRUE(car->currentCarSetup);
  EXPECT_EQ(car->GetStats(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Prefs::GetInt("lastRiddenCar", -1), 5);
  // The resets ran and the run-start sequence is under way.
  EXPECT_TRUE(car->startDelay);
  EXPECT_TRUE(car->carRunning);
  EXPECT_TRUE(links.Called("ResetRoadChange 0"));
  EXPECT_TRUE(links.Called("PlayMusic 1"));
  EXPECT_TRUE(links.Called("ResetRoad"));
  // Checking that both calls were made would not notice a swapped order, so their positions are
  // compared: the road is reset before generation starts.
  EXPECT_LT(links.IndexOf("ResetRoad"), links.IndexOf("StartGenerate"));
  EXPECT_FLOAT_EQ(car->fuel, 100);
  EXPECT_FLOAT_EQ(car->carMultiplier, 1 + 0.0f);  // setup multiplier 1, no coolness
}

// Traffic and the left-hand flag must both be set to mirror the lane to x = -1.25. The left flag
// without traffic still gives 1.25, as the last row checks.
TEST_F(CarTest, StartLaneFollowsTheTrafficSide) {
  struct Case {
    bool traffic, left;
    float x;
  };
  for (const Case c : {Case{false, false, 1.25f}, Case{true, false, 1.25f}, Case{true, true, -1.25f}, Case{false, true, 1.25f}}) {
    links.traffic = c.traffic;
    links.trafficLeft = c.left;
    StartRun();
    car->CarReset();
    const engine::Vec3 p = car->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.x) << c.traffic << c.left;
    EXPECT_FLOAT_EQ(p.y, 0.65f);
    EXPECT_FLOAT_EQ(p.z, 0);
    // CarReset has to move lastPos along with the car, so the two must match exactly after the
    // reset.
    EXPECT_EQ(car->lastPos, p);
    // Each round builds its own car. The old root is destroyed and one frame stepped first, so two
    // controllers do not overlap.
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

// Car 72 is a police car in its cool variant alone, 4 and 146 are in both variants, and 5 in
// neither. The static IsPoliceCar must agree with the flag on the loaded car.
TEST_F(CarTest, PoliceIdentityDependsOnTheVariantOnlyWhereTheListSaysSo) {
  struct Case {
    int car;
    int cool;
    bool police;
  };
  const Case cases[] = {{72, 1, true}, {72, 0, false}, {4, 0, true}, {4, 1, true},
                        {146, 0, true}, {146, 1, true}, {5, 0, false}, {5, 1, false}};
  for (const Case& c : cases) {
    // The variant is stored per car under a key ending in its index, such as "isCoolOrNot72". It
    // has to be written before MakeCar, since the new controller picks its variant from it.
    Prefs::SetInt("isCoolOrNot" + std::to_string(c.car), c.cool);
    RegisterModel("Car" + std::to_string(c.car) + " Cool");
    links.currentCar = c.car;
    MakeCar();
    Step();
    EXPECT_EQ(car->isPoliceCar, c.police) << "car " << c.car << " cool " << c.cool;
    EXPECT_EQ(CarMovement::IsPoliceCar(c.car, c.cool == 1), c.police);
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

// The SCool model needs car 107 cool, car 3 cool and car 3 unlocked together. If either condition
// on car 3 fails, the ordinary cool model is loaded.
TEST_F(CarTest, Car107CoolHasAThirdLookOnlyWithCar3CoolAndUnlocked) {
  struct Case {
    int car3Cool;
    bool car3Unlocked;
    const char* model;
  };
  for (const Case c : {Case{1, true, "Car107 SCool(Clone)"}, Case{0, true, "Car107 Cool(Clone)"},
                       Case{1, false, "Car107 Cool(Clone)"}}) {
    Prefs::SetInt("isCoolOrNot107", 1);
    Prefs::SetInt("isCoolOrNot3", c.car3Cool);
    // A lock left from one row would carry over into the next, so the rows stay independent of
    // their order.
    links.locked.clear();
    if (!c.car3Unlocked) links.locked[3] = true;
    links.currentCar = 107;
    MakeCar();
    Step();
    EXPECT_EQ(ModelName(car), c.model);
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

// Car 5 is set to cool but has no cool setup registered here. The cool model stays, the plain
// setup is used instead, and firstSetupLoad turns false to mark the spent retry. The run goes on
// without a return to the menu.
TEST_F(CarTest, CoolSetupMissingRetriesOnceWithThePlainSetup) {
  Prefs::SetInt("isCoolOrNot5", 1);
  links.currentCar = 5;
  StartRun();
  EXPECT_EQ(ModelName(car), "Car5 Cool(Clone)");
  EXPECT_FALSE(car->firstSetupLoad);
  EXPECT_TRUE(car->carLoaded);
  EXPECT_FALSE(links.Called("LoadScene main_menu"));
}

TEST_F(CarTest, CoolSetupFoundNeedsNoRetry) {
  Prefs::SetInt("isCoolOrNot6", 1);
  auto cool = MakeSetup(2);
  RegisterModel("Car6 Cool");
  RegisterSetup("CarSetup/Car6Cool", cool);
  links.currentCar = 6;
  StartRun();
  EXPECT_TRUE(car->firstSetupLoad);
  EXPECT_EQ(car->currentCarSetup, cool);
}

TEST_F(CarTest, NoSetupAtAllReturnsToTheMenuAfterASecond) {
  // Setups are looked up as "CarSetup/" plus the car's name. This name has models registered but
  // no setup, so the plain lookup fails, and so does the cool one with its retry.
  links.names[9] = "NoSetupCar";
  RegisterModel("NoSetupCar");
  RegisterModel("NoSetupCar Cool");
  for (int cool : {0, 1}) {
    Prefs::SetInt("isCoolOrNot9", cool);
    links.calls.clear();
    links.currentCar = 9;
    MakeCar();
    StepSeconds(0.9);
    EXPECT_FALSE(links.Called("LoadScene main_menu"));
    StepSeconds(0.2);
    // The two waits bracket the delay: nothing after 0.9 s, one load by 1.1 s. With cool set to 1
    // the failed retry must not ask for a second load.
    EXPECT_EQ(links.Count("LoadScene main_menu"), 1) << "cool " << cool;
    EXPECT_FALSE(car->carLoaded);
    EXPECT_FALSE(car->carRunning);
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

// A setup is registered, so the missing model alone has to stop the run: carLoaded stays false and
// the road is never reset.
TEST_F(CarTest, MissingModelReturnsToTheMenuAndNoRunStarts) {
  links.names[8] = "NoModelCar";
  RegisterSetup("CarSetup/NoModelCar", MakeSetup());
  links.currentCar = 8;
  MakeCar();
  StepSeconds(1.2);
  EXPECT_EQ(car->carObject.Get(), nullptr);
  EXPECT_FALSE(car->carLoaded);
  EXPECT_FALSE(links.Called("ResetRoad"));
  EXPECT_GE(links.Count("LoadScene main_menu"), 1);
}

TEST_F(CarTest, StoredCoolFlagOtherThanOneDrivesThePlainVariant) {
  // A stray 2 must not pair the cool model with the plain setup.
  Prefs::SetInt("isCoolOrNot7", 2);
  RegisterModel("Car7");
  RegisterModel("Car7 Cool");
  RegisterSetup("CarSetup/Car7", MakeSetup(1));
  RegisterSetup("CarSetup/Car7Cool", MakeSetup(2));
  links.currentCar = 7;
  StartRun();
  EXPECT_EQ(ModelName(car), "Car7(Clone)");
  // The plain setup was made with 1 and the cool one with 2, so a maxSpeed of 1 shows which of
  // them was loaded.
  EXPECT_FLOAT_EQ(car->currentCarSetup->difficultyLevels[0].maxSpeed, 1);
  EXPECT_EQ(CarMovement::StoredCoolFlag(7), 0);
}

TEST_F(CarTest, LockedCarStillSetsUpButLeavesAfterASecond) {
  links.currentCar = 5;
  links.locked[5] = true;
  // An unlocked car overwrites this key with its own index. The 2 must survive here, so a locked
  // car is not remembered as the last one ridden.
  Prefs::SetInt("lastRiddenCar", 2);
  StartRun();
  EXPECT_EQ(Prefs::GetInt("lastRiddenCar", -1), 2);
  StepSeconds(1.1);
  EXPECT_EQ(links.Count("LoadScene main_menu"), 1);
}

TEST_F(CarTest, TutorialDrivesCar0InColour8ButTheLearnerParkKeepsThePlayersCar) {
  links.currentCar = 5;
  StartRun([](CarMovement& c) { c.isTutorial = true; });
  EXPECT_TRUE(links.Called("ChangeCar 0"));
  EXPECT_TRUE(links.Called("ChangeCarColor 8"));
  EXPECT_EQ(car->currentCarIndex, 0);
  engine::GameObject::Destroy(carObjectRoot);
  Step();

  // Without this, the "ChangeCar 0" recorded in the first half would fail the check below. The car
  // is also set back to 5, so a switch to 0 would show.
  links.calls.clear();
  links.currentCar = 5;
  links.scene = "learner_park_scene";
  StartRun([](CarMovement& c) { c.isTutorial = true; });
  EXPECT_FALSE(links.Called("ChangeCar 0"));
  EXPECT_EQ(car->currentCarIndex, 5);
}

// The gamepad flag chooses which key is read: touch 2 and pad 1 give type 2 without a gamepad and
// type 1 with one. Button steering is off for type 0 and on for 1 and 2.
TEST_F(CarTest, WakeReadsSteeringSettingsAndReviveSwitch) {
  struct Case {
    int touch, pad;
    bool gamepad;
    int steerType;
    bool buttons;
  };
  for (const Case c : {Case{2, 1, false, 2, true}, Case{2, 1, true, 1, true}, Case{0, 1, false, 0, false},
                       Case{2, 0, true, 0, false}}) {
    Prefs::SetInt("steeringType", c.touch);
    Prefs::SetInt("gamepadSteeringType", c.pad);
    links.gamepad = c.gamepad;
    MakeCar();
    // No frame has been stepped yet, so these values must come from the wake itself. The panel
    // call is checked after the next Step.
    EXPECT_EQ(car->steerType, c.steerType);
    EXPECT_EQ(car->buttonSteering, c.buttons);
    links.calls.clear();
    Step();
    // The display shows no touch buttons while the gamepad steers.
    EXPECT_TRUE(links.Called("SetSteerPanel " + std::to_string(c.gamepad ? 0 : c.steerType)));
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
  Prefs::SetInt("disableRevive", 1);
  links.calls.clear();
  MakeCar();
  EXPECT_TRUE(links.Called("ReviveDisabled 1"));
}

TEST_F(CarTest, SceneStartReadsSensitivityUpgradesAndBuildsTouchAreas) {
  Prefs::SetFloat("steeringSensitivity", 1.4f);
  links.upgrades = {5, 5, 5, 5};
  links.screen = {1000, 500};
  StartRun();
  EXPECT_FLOAT_EQ(CarMovement::sensitivity, 1.4f);
  EXPECT_FLOAT_EQ(car->coolMulti, 1.25f);
  // The setup's multiplier of 1 and the coolness of 1.25 are added, not multiplied: 1 + 1.25 =
  // 2.25.
  EXPECT_FLOAT_EQ(car->carMultiplier, 2.25f);
  // On a screen 1000 wide the left area runs from -50 to 450 and the right one from 500 to 1050.
  // Both reach 50 past the screen edge, and the strip from 450 to 500 belongs to neither.
  EXPECT_FLOAT_EQ(car->turnLeftRect.x, -50);
  EXPECT_FLOAT_EQ(car->turnLeftRect.y, 25);
  EXPECT_FLOAT_EQ(car->turnLeftRect.width, 500);
  EXPECT_FLOAT_EQ(car->turnLeftRect.height, 375);
  EXPECT_FLOAT_EQ(car->turnRightRect.x, 500);
  EXPECT_FLOAT_EQ(car->turnRightRect.width, 550);
}

TEST_F(CarTest, ChangeSteeringTypeReadsTheKeyOfTheMode) {
  Prefs::SetInt("steeringType", 2);
  Prefs::SetInt("gamepadSteeringType", 1);
  StartRun();
  links.calls.clear();
  car->ChangeSteeringType(true);
  EXPECT_EQ(car->steerType, 1);
  EXPECT_TRUE(car->buttonSteering);
  EXPECT_TRUE(links.Called("SetSteerPanel 0"));
  car->ChangeSteeringType(false);
  EXPECT_EQ(car->steerType, 2);
  EXPECT_TRUE(links.Called("SetSteerPanel 2"));
}

// currentDiff indexes this list, so index 2 would lie past the end of a single entry. {2} is
// filled up to {2, 1, 1}, and stage 2 then multiplies the distance by 1.
TEST_F(CarTest, TooFewStageFactorsAreCompletedWithOnes) {
  StartRun([](CarMovement& c) { c.diffMultiplier = {2}; });
  EXPECT_EQ(car->diffMultiplier, (std::vector<float>{2, 1, 1}));
  car->currentDiff = 2;
  EXPECT_FLOAT_EQ(car->GetDistanceMultiplier(), car->carMultiplier);
}

// The junk type and the intro flag live as long as the scene and survive RestartLevel. Distance,
// fuel and the start delay belong to one run and are set afresh.
TEST_F(CarTest, RestartKeepsSceneLifetimeState) {
  StartRun({}, /*intro=*/true);
  EXPECT_TRUE(car->introPlayed);
  StepSeconds(7);
  car->lastJunkType = 2;
  car->distance = 500;
  car->fuel = 10;
  car->RestartLevel();
  EXPECT_EQ(car->lastJunkType, 2);
  EXPECT_TRUE(car->introPlayed);
  EXPECT_FLOAT_EQ(car->distance, 0);
  EXPECT_FLOAT_EQ(car->fuel, 100);
  EXPECT_TRUE(car->startDelay);
  // No intro on the second run: the car takes input about 1.05 s after the restart.
  StepSeconds(1.1);
  EXPECT_FALSE(car->startDelay);
}

// The car is made but no frame is stepped, so no model is loaded. A reset that ran anyway would
// show as distance 0 and fuel 100.
TEST_F(CarTest, ResetsDoNothingWithoutACarModel) {
  MakeCar();
  car->distance = 42;
  car->fuel = 3;
  car->GameReset();
  car->CarReset();
  EXPECT_FLOAT_EQ(car->distance, 42);
  EXPECT_FLOAT_EQ(car->fuel, 3);
}

TEST_F(CarTest, RoadTypeIsZeroUnlessDrivingOnDirt) {
  StartRun();
  car->carOnDirt = 0.6f;
  car->onAsphalt = false;
  EXPECT_FLOAT_EQ(car->GetRoadType(), 0.6f);
  car->onAsphalt = true;
  EXPECT_FLOAT_EQ(car->GetRoadType(), 0);
  // Put back to off-road first, so that the pause alone accounts for the zero. The pause is
  // likewise lifted before the ended run is checked.
  car->onAsphalt = false;
  car->gamePaused = true;
  EXPECT_FLOAT_EQ(car->GetRoadType(), 0);
  car->gamePaused = false;
  car->gameEnded = true;
  car->carStillGoing = false;
  EXPECT_FLOAT_EQ(car->GetRoadType(), 0);
}

// Instance is a raw static pointer. Left set after the controller is destroyed, it would dangle
// for whoever reads it next.
TEST_F(CarTest, InstanceIsLetGoWhenTheControllerGoes) {
  MakeCar();
  EXPECT_EQ(CarMovement::Instance, car);
  engine::GameObject::Destroy(carObjectRoot);
  Step();
  EXPECT_EQ(CarMovement::Instance, nullptr);
}

}  // namespace
}  // namespace cartest
