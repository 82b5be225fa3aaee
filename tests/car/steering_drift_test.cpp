// Per-frame controls (touch types 0-2, gamepad types 0-1, the heading test), the drift and brake
// meters as timing tables, drift caps and the low-fuel warning.
#include <cmath>

#include "car/InputController.h"
#include "car_test_support.h"
#include "engine/storage/kv_store.h"

namespace cartest {
namespace {

// Screen 1000 × 500: the left area spans x -50..450, the right 500..1050, y 25..400.
const engine::Vec2 kLeft{200, 200};
const engine::Vec2 kRight{800, 200};
const engine::Vec2 kRight2{900, 300};

// Input is given through `fingers` (Down, Up, MoveTo) or the fields of `pad`. It takes effect when
// the next frame runs, so each change is followed by Frames or Seconds before the car is checked.
class SteeringTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    display = world().CreateObject("Display");
    pad = display->AddComponent<InputController>();
    // The car gets its input controller through this display object; Drive asserts that the one it
    // found is `pad`.
    links.display = display;
  }
  // A run past its start delay; with no turning the car holds its heading, so the heading test
  // stays quiet however long a side is held.
  void Drive(int steeringType = 0, bool gamepad = false, float turningSpeed = 0) {
    // The touch and the gamepad type get the same number, so one argument serves both modes. They
    // are written before the run starts, while the fields of the car are set afterwards, past the
    // start delay.
    engine::Prefs::SetInt("steeringType", steeringType);
    engine::Prefs::SetInt("gamepadSteeringType", steeringType);
    links.gamepad = gamepad;
    StartRun();
    SkipStartDelay();
    car->turningSpeed = turningSpeed;
    car->fullTank = true;  // long tables must not run dry
    ASSERT_EQ(car->ic.Get(), pad);
  }
  // Both halves pressed `gap` seconds apart, right first.
  void PressPair(double gap) {
    Down(1, kRight);
    Frames(1);
    // One frame has already passed since the first press, so it is taken off the gap: 0.5 leaves
    // 29 more frames, and 1/60 leaves none. The frame after the second press lets the car read it.
    Seconds(gap - 1.0 / 60);
    Down(2, kLeft);
    Frames(1);
  }
  engine::GameObject* display = nullptr;
  InputController* pad = nullptr;
};

TEST_F(SteeringTest, HoldingOneHalfSteersThatWay) {
  Drive(0, false, 90);
  Down(1, kLeft);
  Frames(1);
  EXPECT_TRUE(car->turnLeft);
  EXPECT_FALSE(car->turnRight);
  // Direction -1 times turning speed 90 times 0.02 gives -1.8, the full amount from the first
  // frame on.
  EXPECT_FLOAT_EQ(car->newSteering, -1 * 90 * 0.02f);
  EXPECT_EQ(car->handbrakeDir, 0);
  Up(1);
  Frames(1);
  EXPECT_FALSE(car->turnLeft);
  EXPECT_FLOAT_EQ(car->newSteering, 0);
}

TEST_F(SteeringTest, TouchType0SecondHalfStartsADriftThatKeepsTheFirstDirection) {
  Drive(0, false, 90);
  Down(1, kLeft);
  Seconds(0.5);
  Down(2, kRight);
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, -1);
  EXPECT_TRUE(car->turnLeft && car->turnRight);
  EXPECT_LT(car->newSteering, 0);  // still towards the left, the side held longer
  // The drift value works against the steering direction. Once it has eased to 0.85, (-1 + 0.85) ×
  // 1.8 leaves -0.27, a weak turn that still goes left.
  EXPECT_NEAR(car->newSteering, (-1 + car->driftValue) * 90 * 0.02f, 1e-5f);
  Seconds(1);
  EXPECT_NEAR(car->driftValue, 0.85f, 0.01f);  // eased towards 0.85
  // Set far from 0.25, so the restart of the steering at the end of the drift can be seen.
  car->steering = 0.9f;
  Up(2);
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, 0);
  EXPECT_NEAR(car->steering, 0.25f, 0.05f);  // restarted at 0.25 (one step of ramp at most)
  EXPECT_TRUE(car->turnLeft);
}

TEST_F(SteeringTest, TouchType0RightFirstGivesAPositiveDrift) {
  Drive();
  PressPair(0.5);
  EXPECT_EQ(car->handbrakeDir, 1);
  // The drift begins with the second press, so the two times differ by the gap, give or take one
  // frame.
  EXPECT_NEAR(car->driftStart - car->touchStart, 0.5f, 0.02f);
}

// Two fingers rest on the left half and the third is the only one on the right. As the third is
// not looked at, there is neither a right turn nor a drift.
TEST_F(SteeringTest, TouchType0ExaminesOnlyTwoTouches) {
  Drive();
  Down(1, kLeft);
  Down(2, kLeft + engine::Vec2(10, 0));
  Down(3, kRight);
  Frames(1);
  EXPECT_TRUE(car->turnLeft);
  EXPECT_FALSE(car->turnRight);
  EXPECT_EQ(car->handbrakeDir, 0);
}

// What counts is the half a finger is over, not the half it pressed. At x 470 it is outside both
// areas but on the left half, so left lets go. At (800, 450) it is above the areas on the right
// half, so right lets go and left stays on.
TEST_F(SteeringTest, TouchType0FingerThatLeavesBothAreasLetsGoOfTheHalfItIsOver) {
  Drive();
  Down(1, kLeft);
  Down(2, kRight);
  Frames(1);
  ASSERT_TRUE(car->turnLeft && car->turnRight);
  MoveTo(1, {470, 200});  // into the gap between the areas, still on the left half
  Frames(1);
  EXPECT_FALSE(car->turnLeft);
  EXPECT_TRUE(car->turnRight);
  Up(1);
  Frames(1);
  Down(3, kLeft);
  Frames(1);
  ASSERT_TRUE(car->turnLeft);
  MoveTo(3, {800, 450});  // above both areas on the right half, and lifted there
  Frames(1);
  Up(3);
  Frames(1);
  EXPECT_TRUE(car->turnLeft);  // the left was never let go by that finger
  EXPECT_FALSE(car->turnRight);
  Up(2);
  Frames(1);
  Frames(1);  // no touches at all: everything lets go
  EXPECT_FALSE(car->turnLeft || car->turnRight);
}

TEST_F(SteeringTest, TouchType1BothSteeringButtonsCancelAndGiveNoDrift) {
  // With these types the buttons replace the screen halves: x 100 is left, 300 is right and 950 is
  // drift.
  links.leftButton = [](float x, float) { return x < 200; };
  links.rightButton = [](float x, float) { return x >= 200 && x < 450; };
  links.driftButton = [](float x, float) { return x > 900; };
  Drive(1, false, 90);
  Down(1, {100, 200});
  Down(2, {300, 200});
  Frames(1);
  EXPECT_FLOAT_EQ(car->newSteering, 0);
  EXPECT_TRUE(car->turnLeft && car->turnRight);
  // Takes all fingers away at once, without a separate lift for each.
  fingers.clear();
  Down(1, {100, 200});
  Down(2, {950, 200});
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, -1);
  EXPECT_LT(car->newSteering, 0);
  fingers.clear();
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, 0);
  EXPECT_FLOAT_EQ(car->driftValue, 0);
}

TEST_F(SteeringTest, TouchType1BrakeButtonBrakesAndShowsTheCooldown) {
  links.brakeButton = [](float x, float) { return x > 600 && x < 700; };
  Drive(1);
  // Raised above 1 so the test can see that braking costs the drift multiplier.
  car->driftMultiplier = 3;
  Down(1, {650, 200});
  Frames(1);
  EXPECT_TRUE(car->bBrake);
  EXPECT_FLOAT_EQ(car->driftMultiplier, 1);
  EXPECT_TRUE(links.Called("ReportBrakes"));
  Up(1);
  Frames(1);
  EXPECT_FALSE(car->bBrake);
  links.calls.clear();
  Down(1, {650, 200});  // still cooling down
  Frames(1);
  EXPECT_FALSE(car->bBrake);
  EXPECT_EQ(links.Count("ShowBrake"), 1);
}

// With buttons below 300 and above 700, kLeft and kRight each hit one. The second side starts the
// drift, and its sign follows the side held first.
TEST_F(SteeringTest, TouchType2SidesDirectionAndDrift) {
  links.leftButton = [](float x, float) { return x < 300; };
  links.rightButton = [](float x, float) { return x > 700; };
  Drive(2, false, 90);
  Down(1, kLeft);
  Frames(1);
  EXPECT_TRUE(car->turnLeft);
  EXPECT_FLOAT_EQ(car->newSteering, -1 * 90 * 0.02f);
  Seconds(0.3);
  Down(2, kRight);
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, -1);  // right pressed while left held
  // Left held longer keeps the left direction.
  Frames(1);
  EXPECT_LT(car->newSteering, 0);
}

TEST_F(SteeringTest, GamepadStickSteersInProportion) {
  Drive(0, true, 90);
  pad->horizontalStick = 0.5f;
  Frames(1);
  EXPECT_TRUE(car->turnRight);
  EXPECT_FLOAT_EQ(car->newSteering, 0.5f * 90 * 0.02f);
  pad->drift = 1;
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, 1);
  // The drift button is still held here. Letting go of the stick is enough to end the drift,
  // because without a direction there is nothing to drift towards.
  pad->horizontalStick = 0;
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, 0);
  EXPECT_FLOAT_EQ(car->driftValue, 0);
}

TEST_F(SteeringTest, GamepadBrakeHeldBrakesAndReleaseLetsGo) {
  Drive(0, true);
  pad->brake = 1;
  Frames(1);
  EXPECT_TRUE(car->bBrake);
  // Shorter than the two thirds of a second a brake lasts, so the brake ends below by being let go
  // and not by running out.
  Seconds(0.3);
  EXPECT_TRUE(car->bBrake);
  pad->brake = 0;
  Frames(1);
  EXPECT_FALSE(car->bBrake);
  // Held again while cooling down: each frame shows the cooldown instead.
  links.calls.clear();
  pad->brake = 1;
  Frames(3);
  EXPECT_FALSE(car->bBrake);
  EXPECT_EQ(links.Count("ShowBrake"), 3);
}

TEST_F(SteeringTest, GamepadTriggersAsButtonsDriftAndBrakeLikeTouchType0) {
  Drive(1, true, 90);
  pad->leftSteerPressed = true;
  Frames(1);
  EXPECT_TRUE(car->turnLeft);
  EXPECT_LT(car->newSteering, 0);
  // Half a second apart, the two triggers make a drift. The pair at the end comes one frame apart
  // and makes a brake, after a frame with both released so that it counts as new.
  Seconds(0.5);
  pad->rightSteerPressed = true;
  Frames(1);
  EXPECT_EQ(car->handbrakeDir, -1);
  pad->leftSteerPressed = pad->rightSteerPressed = false;
  Frames(1);
  EXPECT_FALSE(car->turnLeft || car->turnRight);
  // A quick pair brakes.
  pad->leftSteerPressed = true;
  Frames(1);
  pad->rightSteerPressed = true;
  Frames(1);
  EXPECT_TRUE(car->bBrake);
}

// The multiplier gains one half per second, so it is 1.5 after one second, 3 after four and 5
// after eight, where it stops growing.
TEST_F(SteeringTest, DriftMultiplierGrowsFrom1To5InEightSeconds) {
  Drive();
  PressPair(0.5);
  // Dividing by the whole multiplier leaves the gain of plain driving, against which the fivefold
  // gain is compared at the end.
  const float startGain = car->GetDistanceMultiplier() / car->driftValueInt;
  struct Row {
    double at;  // seconds of drift
    float low, high;
    float whole;
  };
  const Row rows[] = {{1, 1.49f, 1.51f, 1}, {2, 1.99f, 2.01f, 1}, {4, 2.99f, 3.01f, 2}, {7.9, 4.9f, 4.96f, 4},
                      {8.1, 5, 5.01f, 5},   {12, 5, 5.01f, 5}};
  // PressPair ends with a frame that already belongs to the drift, so the table's clock starts at
  // one frame and not at 0.
  double at = 1.0 / 60;
  for (const Row& r : rows) {
    Seconds(r.at - at);
    at = r.at;
    EXPECT_GE(car->driftMultiplier, r.low) << r.at << " s";
    EXPECT_LE(car->driftMultiplier, r.high) << r.at << " s";
    // At 2 and 4 seconds the multiplier is right at 2 and 3. A rounding error in the summed frames
    // could put the whole part on either side, so it is not compared there.
    if (r.at != 2 && r.at != 4) {
      EXPECT_FLOAT_EQ(car->driftValueInt, r.whole) << r.at << " s";
    }
  }
  // Each plane now gains 5 times the straight-line distance.
  EXPECT_FLOAT_EQ(car->GetDistanceMultiplier(), 5 * startGain);
  EXPECT_EQ(car->carObject->driftTextL->text(), "x5");
  EXPECT_FLOAT_EQ(car->carObject->driftTextL->size(), 250);
}

TEST_F(SteeringTest, DriftMultiplierHoldsSixSecondsThenFallsAQuarterPerSecond) {
  Drive();
  PressPair(0.5);
  Seconds(8.1);
  ASSERT_FLOAT_EQ(car->driftValueInt, 5);
  Up(1);
  Up(2);
  Frames(1);
  ASSERT_EQ(car->handbrakeDir, 0);
  struct Row {
    double at;  // seconds after the drift ended
    float multiplier;
    float whole;
  };
  // The fall begins at six seconds: 7 gives 5 - 0.25 = 4.75, and 14.5 gives 5 - 8.5 × 0.25 =
  // 2.875. After 22 seconds it reaches 1 and stays there.
  const Row rows[] = {{3, 5, 5}, {5.9, 5, 5}, {7, 4.75f, 4}, {10, 4, 4}, {14.5, 2.875f, 2}, {22.1, 1, 1}, {30, 1, 1}};
  double at = 1.0 / 60;
  for (const Row& r : rows) {
    Seconds(r.at - at);
    at = r.at;
    EXPECT_NEAR(car->driftMultiplier, r.multiplier, 0.02f) << r.at << " s";
    EXPECT_FLOAT_EQ(car->driftValueInt, r.whole) << r.at << " s";
  }
}

// The limit lies between 0.1 and 0.15 seconds: a quicker pair brakes and resets the multiplier, a
// slower one drifts.
TEST_F(SteeringTest, PressGapDecidesBetweenDriftAndBrake) {
  struct Case {
    double gap;
    bool brake;
  };
  for (const Case c : {Case{1.0 / 60, true}, Case{0.1, true}, Case{0.15, false}, Case{0.5, false}}) {
    Drive();
    car->driftMultiplier = 3;
    PressPair(c.gap);
    EXPECT_EQ(car->bBrake, c.brake) << "gap " << c.gap;
    EXPECT_EQ(car->handbrakeDir != 0, !c.brake) << "gap " << c.gap;
    if (c.brake) {
      EXPECT_FLOAT_EQ(car->driftMultiplier, 1);
    }
    fingers.clear();
    // Each gap gets a new car, since a brake leaves a cooldown that would change the result of the
    // next round.
    engine::GameObject::Destroy(carObjectRoot);
    Frames(1);
  }
}

TEST_F(SteeringTest, BrakeLastsTwoThirdsOfASecondThenCoolsForTenSeconds) {
  Drive();
  PressPair(0.05);
  ASSERT_TRUE(car->bBrake);
  struct Row {
    double at;  // seconds since the brake began, both halves still held
    bool braking;
    float meterLow, meterHigh;
  };
  // The meter fills in two thirds of a second, so 0.3 gives 0.45. It then empties over ten: at 5.7
  // seconds about 5.03 have passed since the brake ended, which leaves 0.5. Holding both halves
  // does not start another brake.
  const Row rows[] = {{0.3, true, 0.44f, 0.47f},  {0.62, true, 0.9f, 0.95f}, {0.7, false, 0.99f, 1.0f},
                      {5.7, false, 0.49f, 0.51f}, {10.5, false, 0.01f, 0.03f}, {10.8, false, 0, 0}};
  double at = 1.0 / 60;
  for (const Row& r : rows) {
    Seconds(r.at - at);
    at = r.at;
    EXPECT_EQ(car->bBrake, r.braking) << r.at << " s";
    EXPECT_GE(car->brakeTime, r.meterLow) << r.at << " s";
    EXPECT_LE(car->brakeTime, r.meterHigh) << r.at << " s";
    EXPECT_NEAR(links.lastBrakesBar, car->brakeTime, 0.002f);
  }
  // Cooled down: the next quick pair brakes again.
  fingers.clear();
  Frames(2);
  PressPair(0.05);
  EXPECT_TRUE(car->bBrake);
}

TEST_F(SteeringTest, BrakeStaysOnOnlyWhileBothHalvesAreHeld) {
  Drive();
  PressPair(0.05);
  ASSERT_TRUE(car->bBrake);
  // The brake has just begun here, so it can't have ended by running out of time.
  Up(2);
  Frames(1);
  EXPECT_FALSE(car->bBrake);
}

TEST_F(SteeringTest, BrakePressDuringCooldownStillResetsTheMultiplier) {
  Drive();
  PressPair(0.05);
  Seconds(1);  // held until the brake gives out
  fingers.clear();
  Seconds(2);
  // Three seconds after the press, about 2.33 of them are cooldown, so the meter has fallen from 1
  // to about 0.77.
  ASSERT_NEAR(car->brakeTime, 0.8f, 0.05f);
  car->driftMultiplier = 3.5f;
  car->driftValueInt = 3;
  links.calls.clear();
  PressPair(0.05);
  EXPECT_FALSE(car->bBrake);
  EXPECT_FLOAT_EQ(car->driftMultiplier, 1);
  EXPECT_EQ(links.Count("ShowBrake"), 1);
}

// Ten seconds of drift should pay about 20 caps, with 4 either way allowed. In zen mode nothing is
// paid and the drift displays stay closed.
TEST_F(SteeringTest, DriftPaysAboutTwoCapsPerSecondExceptInZenMode) {
  for (bool zen : {false, true}) {
    links.zen = zen;
    links.coins = 0;
    Drive();
    PressPair(0.5);
    Seconds(10);
    if (zen) {
      EXPECT_EQ(links.coins, 0);
      EXPECT_FALSE(car->carObject->driftUIL->GetBool("opened") || car->carObject->driftUIR->GetBool("opened"));
    } else {
      EXPECT_GE(links.coins, 16);
      EXPECT_LE(links.coins, 24);
      EXPECT_GE(links.Count("RandomCoin"), links.coins / 2);
    }
    fingers.clear();
    engine::GameObject::Destroy(carObjectRoot);
    Frames(1);
  }
}

TEST_F(SteeringTest, NoDriftInTheStartDelay) {
  // Starts the run directly, because Drive would skip the delay this test is about. A gap of 0.3
  // would otherwise be long enough to drift.
  StartRun();
  ASSERT_TRUE(car->startDelay);
  PressPair(0.3);
  Frames(5);
  EXPECT_EQ(car->handbrakeDir, 0);
  EXPECT_FLOAT_EQ(car->driftMultiplier, 1);
}

// The warning comes below 30 and must not repeat over the five frames that follow. An empty tank
// ends the run while the car still rolls, and CarReset clears the alarm so a later tank can warn
// again.
TEST_F(SteeringTest, LowFuelWarnsOncePerTankAndAnEmptyTankEndsTheRun) {
  Drive();
  car->fuel = 30.5f;
  Frames(1);
  EXPECT_EQ(links.Count("FuelAlmostEmpty"), 0);
  car->fuel = 29.9f;
  Frames(5);
  EXPECT_EQ(links.Count("FuelAlmostEmpty"), 1);
  EXPECT_TRUE(car->fuelAlarm);
  EXPECT_FLOAT_EQ(links.lastFuelBar, car->fuel);
  car->fuel = 0;
  Frames(1);
  EXPECT_TRUE(car->gameEnded);
  EXPECT_TRUE(car->carStillGoing);
  car->CarReset();
  EXPECT_FALSE(car->fuelAlarm);
}

TEST_F(SteeringTest, HeadingTurnedAwayFromTheRoadEndsTheRunAfterTwoSeconds) {
  for (bool tutorial : {false, true}) {
    Drive();
    car->isTutorial = tutorial;
    // Turns the road away from the car. The turning speed is 0 in this run, so the car can't
    // follow and the mismatch lasts.
    follower->transform().SetRotation(engine::Euler(0, 150, 0));
    Seconds(1.9);
    EXPECT_FALSE(car->gameEnded);
    // Before the run ends, the wrong heading alone sets a drift direction, with no finger on the
    // screen. The tutorial is spared both the drift and the ending.
    EXPECT_EQ(car->handbrakeDir, tutorial ? 0 : 1);
    Seconds(0.3);
    EXPECT_EQ(car->gameEnded, !tutorial) << "tutorial " << tutorial;
    engine::GameObject::Destroy(carObjectRoot);
    Frames(1);
  }
}

TEST_F(SteeringTest, DisplayGetsATenthOfTheDistanceAndRunTimeCounts) {
  Drive();
  car->distance = 1234;
  const float before = car->runTime;
  Seconds(1);
  // 1234 shows as 123.4. The second of driving in between must not have added to the distance.
  EXPECT_FLOAT_EQ(links.lastDistance, 123.4f);
  EXPECT_NEAR(car->runTime - before, 1, 0.02f);
}

TEST_F(SteeringTest, DriftDisplaySizeFollowsTheFractionAndIsFullAtFive) {
  struct Case {
    float m;
    int size;
  };
  // The size is 125 plus 125 times the fraction, rounded: 1.5 gives 187.5 and so 188, and 4.2
  // gives 150. From 5 on it is 250, although the fraction of 5 is 0.
  for (const Case c : {Case{1, 125}, Case{1.5f, 188}, Case{2.99f, 249}, Case{4.2f, 150}, Case{5, 250}, Case{5.01f, 250}}) {
    EXPECT_EQ(CarMovement::DriftDisplaySize(c.m), c.size) << c.m;
  }
}

}  // namespace
}  // namespace cartest
