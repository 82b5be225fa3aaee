// The movement model stepped on a fixed clock: golden trajectories, speed limits, slides, off-road
// timers, fuel, the roll-out, distance and score.
#include <cmath>

#include "car/CarMotion.h"
#include "car_test_support.h"

namespace cartest {
namespace {

// 50 steps a second. Many expected values below have this step baked in: 0.212 is 0.2 + 0.6 ×
// 0.02, and the 0.96 of the slow-down test is 1 - 2 × 0.02, so changing it means working those
// numbers out again.
constexpr float kDt = 0.02f;

// Gives each test the same running car and drives it with direct calls to carmotion::PhysicsStep,
// so n steps are n × 0.02 s of motion whatever the world does. Tests change only the fields they
// are about. The slide and the sensitivity are static members of CarMovement, shared by all cars
// and not held in the one made here.
class MotionTest : public CarTest {
 protected:
  // A running car on the plain road, not yet stepped by the world.
  void SetUp() override {
    CarTest::SetUp();
    MakeCar();
    car->carRunning = true;
    car->startDelay = false;
    // Motion and aim start equal, so any gap between them later comes from the steps. A velocity
    // counts units per 0.02 s step: 0.2 here is 10 units a second.
    car->currentVelocity = car->targetVelocity = {0, 0, 0.2f};
    car->maxSpeed = 1.31192f;
    car->acceleration = 0.6f;
    car->grip = 3.45f;
    car->turningResponse = 5;
    const engine::Vec3 start(1.25f, 0.65f, 0);
    car->transform().SetPosition(start);
    car->lastPos = start;
    // The follower stands 1.25 units to the side of the car, well inside the distances at which
    // the off-road timer runs.
    follower->transform().SetPosition({0, 0.65f, 0});
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) carmotion::PhysicsStep(*car, kDt);
  }
  // Speed is how fast the car really moves, Aim the speed the motion is closing in on. The tests
  // keep them apart because throttle, brake and limits act on the aim, and the motion follows with
  // a lag set by the grip.
  float Speed() const { return engine::Magnitude(car->currentVelocity); }
  float Aim() const { return engine::Magnitude(car->targetVelocity); }
};

TEST_F(MotionTest, StraightRunToTheCapFollowsTheGoldenTrajectory) {
  // A scalar restatement of a straight run: aim grows by acceleration × step up to the cap, the
  // motion closes in on it with the grip (halved once there is no steering), no slide.
  const float cap = car->maxSpeed, acc = car->acceleration;
  double aim = 0.2, speed = 0.2, z = 0;
  bool noControls = false;
  int reachedAt = -1;
  for (int n = 1; n <= 300; ++n) {
    // The two branches exclude each other within a step, so the aim may pass the cap once before
    // it is cut. Here 0.2 + 93 × 0.012 = 1.316 passes 1.31192, step 94 takes 4 % off and leaves
    // about 1.263, and the climb starts over.
    if (aim < cap) aim += acc * kDt;
    else if (aim > cap) aim -= aim * 2 * kDt;
    if (reachedAt < 0 && aim >= cap) reachedAt = n;
    // The share of the gap between aim and speed that one step closes. In the first step the gap
    // is 0.012 and the speed gains 0.0047196, a share of 0.3933; without steering it is half that
    // from the second step on. The cap of 1 on the next line keeps the motion from overshooting
    // the aim.
    const double f = kDt * car->grip * 3 * (noControls ? 0.5 : 1.0) * car->aGrip;
    speed += (aim - speed) * std::min(f, 1.0);
    // 50 × kDt is 1 at this step, so the car advances by exactly its velocity in each step.
    z += speed * 50 * kDt;
    noControls = true;
    Steps(1);
    if (n == 1) {
      EXPECT_NEAR(Aim(), 0.212f, 1e-6f);
      EXPECT_NEAR(Speed(), 0.2047196f, 1e-6f);
      EXPECT_NEAR(car->transform().position().z, 0.2047196f, 1e-6f);
    }
    if (n % 50 == 0 || n == reachedAt) {
      ASSERT_NEAR(Speed(), speed, 1e-4) << "step " << n;
      ASSERT_NEAR(car->transform().position().z, z, 1e-3) << "step " << n;
      ASSERT_NEAR(car->transform().position().x, 1.25f, 1e-5f);
      ASSERT_NEAR(car->transform().position().y, 0.65f, 1e-6f);
    }
  }
  EXPECT_EQ(reachedAt, 93);  // (1.31192 - 0.2) / (0.6 × 0.02) = 92.7 steps
  // At the cap the aim saws just below it: once over, it loses 4 % in one step, then climbs again.
  EXPECT_GT(Speed(), cap * 0.95f);
  // Growth stops only after the cap is passed, so the aim can stand above it by up to one step's
  // gain, 0.012.
  EXPECT_LT(Speed(), cap + acc * kDt);
  EXPECT_NEAR(car->currentSpeed, Speed() * 7.2f / kDt, 1e-3f);
  EXPECT_FLOAT_EQ(car->slowFactor, 1);
  EXPECT_FLOAT_EQ(CarMovement::slide, 0);
}

// Each row names the limit that surface, power-up and chase should give together. The motel caps
// the car at 1.0 but never lifts a slower one, the power multiplier scales the result (1.0 × 0.7 =
// 0.7, 1.2 × 0.7 = 0.84), and a chase adds 3 %.
TEST_F(MotionTest, SpeedLimitBySurfacePowerupAndChase) {
  struct Case {
    const char* what;
    float maxSpeed;
    bool motel;
    float power;
    bool police;
    float limit;
  };
  const Case cases[] = {
      {"asphalt", 1.5f, false, 1, false, 1.5f},
      {"motel", 1.5f, true, 1, false, 1.0f},
      {"motel, slower car", 0.8f, true, 1, false, 0.8f},
      {"motel with slow-down", 1.5f, true, 0.7f, false, 0.7f},
      {"slow-down", 1.2f, false, 0.7f, false, 0.84f},
      {"chase", 1.2f, false, 1, true, 1.2f * 1.03f},
  };
  for (const Case& c : cases) {
    // One car runs through all rows, so each starts again from 0.2. The longest climb, to 1.5,
    // takes about 109 steps, and 600 leave the aim sawing at its limit.
    car->currentVelocity = car->targetVelocity = {0, 0, 0.2f};
    car->maxSpeed = c.maxSpeed;
    car->powerMultiplier = c.power;
    car->bPolice = c.police;
    links.ground = {true, true, c.motel};
    car->onMotel = c.motel;
    Steps(600);
    // Once over the limit the aim drops by 4 % in a step, so its lowest point is about 0.96 of the
    // limit; 0.955 leaves a little room. The upper bound allows one step of growth.
    EXPECT_GE(Aim(), c.limit * 0.955f) << c.what;
    EXPECT_LE(Aim(), c.limit + car->acceleration * kDt + 1e-4f) << c.what;
    EXPECT_NEAR(Speed(), Aim(), 0.02f) << c.what;
  }
}

TEST_F(MotionTest, AboveALoweredLimitTheCarSlowsByTwiceItsSpeedPerSecond) {
  car->currentVelocity = car->targetVelocity = {0, 0, 2};
  car->maxSpeed = 1;
  Steps(1);
  EXPECT_NEAR(Aim(), 1.92f, 1e-5f);  // not at once
  // With the first step this makes 16: 2 × 0.96^16 is about 1.041, still above the limit. One more
  // gives about 0.999, which is why the next check needs just one step.
  Steps(15);
  EXPECT_NEAR(Aim(), 2 * std::pow(0.96f, 16), 1e-4f);
  EXPECT_GT(Aim(), 1);
  Steps(1);
  EXPECT_LE(Aim(), 1);  // 17 steps: 2 × 0.96^17 < 1
}

TEST_F(MotionTest, BrakingSheds5TimesTheAccelerationShareOfTheAim) {
  car->currentVelocity = car->targetVelocity = {0, 0, 1};
  // The brake replaces the acceleration and does not work against it: one step gives 1 - 0.06 =
  // 0.94, where adding the usual 0.012 would give 0.952. The second half shows the same below 0.1,
  // as the aim neither falls nor grows.
  car->bBrake = true;
  Steps(1);
  EXPECT_NEAR(Aim(), 1 - 5 * 0.6f * kDt, 1e-5f);
  // Below 0.1 the brake no longer slows the aim.
  car->targetVelocity = {0, 0, 0.09f};
  Steps(1);
  EXPECT_NEAR(Aim(), 0.09f, 1e-5f);
}

TEST_F(MotionTest, SlideIsThreeTenthsPerDegreeAndSevenTenthsInADrift) {
  struct Case {
    float degrees;
    int handbrake;
    float slide;
    float slowFactor;
  };
  // With no grip the velocity keeps its angle to the heading; 10 degrees to the right.
  const Case cases[] = {{10, 0, -3, 1 - 0.0125f + 0.1f * kDt},
                        {10, 1, -7, 1 - 0.00625f + 0.1f * kDt},
                        {-10, 0, 3, 1 - 0.0125f + 0.1f * kDt},
                        {-10, -1, 7, 1 - 0.00625f + 0.1f * kDt}};
  for (const Case& c : cases) {
    // Zero grip closes none of the gap between motion and aim, so the angle set below survives the
    // step and the slide can be read off it: 10 degrees × 0.3 is 3, or 7 with the handbrake, with
    // the sign opposite to the angle.
    car->grip = 0;
    car->slowFactor = 1;
    car->handbrakeDir = c.handbrake;
    const float r = c.degrees * engine::kDeg2Rad;
    car->currentVelocity = {std::sin(r) * 0.5f, 0, std::cos(r) * 0.5f};
    car->targetVelocity = {0, 0, 0.5f};
    // With the cap equal to the aim, the aim neither grows nor shrinks, and the angle is all that
    // this case measures.
    car->maxSpeed = 0.5f;
    car->transform().SetRotation(engine::IdentityQuat());
    Steps(1);
    EXPECT_NEAR(CarMovement::slide, c.slide, 1e-3f) << c.degrees << " " << c.handbrake;
    EXPECT_NEAR(car->slowFactor, c.slowFactor, 1e-5f) << c.degrees << " " << c.handbrake;
  }
}

TEST_F(MotionTest, SteeringTurnsTheHeadingClockwiseForAPositiveTarget) {
  car->newSteering = 1.8f;  // d = 1 at turning speed 90
  Steps(1);                 // the first step still counts as steered from the last one
  EXPECT_FALSE(car->noControls);
  Steps(60);
  EXPECT_GT(car->steering, 0.9f);
  // The target heading is checked from both sides. In a 0 to 360 range a turn to the left would
  // read above 180, so the upper bound rules it out.
  const float yaw = engine::EulerAngles(car->targetRotation).y;
  EXPECT_GT(yaw, 10);
  EXPECT_LT(yaw, 180);
  EXPECT_GT(car->transform().position().x, 1.25f);  // it drifted to the right
  EXPECT_GT(engine::EulerAngles(car->transform().rotation()).y, 1);
}

TEST_F(MotionTest, SteeringRampCurves) {
  EXPECT_FLOAT_EQ(carmotion::SineOutIn(0), 0);
  EXPECT_NEAR(carmotion::SineOutIn(0.25f), 0.5f * std::sin(engine::kPi / 4), 1e-6f);
  EXPECT_NEAR(carmotion::SineOutIn(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(carmotion::SineOutIn(1), 1, 1e-6f);
  EXPECT_NEAR(carmotion::SineEaseIn(0), 0, 1e-6f);
  EXPECT_NEAR(carmotion::SineEaseIn(1), 1, 1e-6f);
  // From rest the ramp grows by 5 × step × sensitivity.
  car->newSteering = 1;
  car->noControls = false;
  CarMovement::sensitivity = 1.5f;
  Steps(1);
  EXPECT_NEAR(car->steering, 5 * kDt * 1.5f, 1e-5f);
}

// The distance to the follower decides: 25 units end the run in one step, 15 units after 10 s, 7
// units not even after 20 s. Ten seconds are 500 steps; 499 and 503 sit on either side and leave
// room for rounding in the summed time.
TEST_F(MotionTest, OffRoadTimers) {
  struct Case {
    const char* what;
    float distance;
    bool tutorial;
    int steps;
    bool ended;
  };
  const Case cases[] = {
      {"far: at once", 25, false, 1, true},
      {"mid: not before 10 s", 15, false, 499, false},
      {"mid: after 10 s", 15, false, 503, true},
      {"near: never", 7, false, 1000, false},
      {"tutorial: never", 25, true, 100, false},
  };
  for (const Case& c : cases) {
    car->gameEnded = false;
    car->offRoadTime = 0;
    car->isTutorial = c.tutorial;
    car->currentVelocity = car->targetVelocity = engine::Vec3(0);
    // With aim and cap both zero the car stands still, so the distance to the follower stays what
    // the row says for the whole run.
    car->maxSpeed = 0;
    links.ground = {};
    follower->transform().SetPosition(car->transform().position() + engine::Vec3(c.distance, 0, 0));
    Steps(c.steps);
    EXPECT_EQ(car->gameEnded, c.ended) << c.what;
  }
}

TEST_F(MotionTest, ComingBackWithin5UnitsClearsTheOffRoadTimer) {
  links.ground = {};
  car->currentVelocity = car->targetVelocity = engine::Vec3(0);
  car->maxSpeed = 0;
  follower->transform().SetPosition(car->transform().position() + engine::Vec3(15, 0, 0));
  // 400 × 0.02 = 8 s, enough to see the timer run but short of the 10 s that would end the game.
  Steps(400);
  EXPECT_NEAR(car->offRoadTime, 8, 0.05f);
  follower->transform().SetPosition(car->transform().position() + engine::Vec3(4, 0, 0));
  Steps(1);
  EXPECT_FLOAT_EQ(car->offRoadTime, 0);
  // A hit on the road clears it too and reads the surface.
  follower->transform().SetPosition(car->transform().position() + engine::Vec3(15, 0, 0));
  Steps(10);
  links.ground = {true, true, true};
  Steps(1);
  EXPECT_FLOAT_EQ(car->offRoadTime, 0);
  EXPECT_TRUE(car->onAsphalt);
  EXPECT_TRUE(car->onMotel);
}

TEST_F(MotionTest, FuelBurns0Point058PerUnitCovered) {
  Steps(500);
  EXPECT_GT(car->realDistance, 100);
  EXPECT_NEAR(car->fuel, 100 - car->realDistance * 0.058f, 1e-3f);
  EXPECT_NEAR(car->realDistance, car->transform().position().z, 1e-3f);

  struct Case {
    const char* what;
    bool fullTank, tutorial, startDelay;
  };
  // In these three states the tank stays full although the car covers ground. The distance check
  // shows that it did move, so the full tank is not just the result of a standing car.
  for (const Case c : {Case{"zen", true, false, false}, Case{"tutorial", false, true, false},
                       Case{"start delay", false, false, true}}) {
    car->fuel = 100;
    car->realDistance = 0;
    car->fullTank = c.fullTank;
    car->isTutorial = c.tutorial;
    car->startDelay = c.startDelay;
    Steps(100);
    EXPECT_FLOAT_EQ(car->fuel, 100) << c.what;
    EXPECT_GT(car->realDistance, 10) << c.what;
  }
}

TEST_F(MotionTest, StartDelayTakesNoSteeringAndReleasesTheBrake) {
  car->startDelay = true;
  car->newSteering = 2;
  car->bBrake = true;
  Steps(1);
  EXPECT_TRUE(car->noControls);
  EXPECT_FALSE(car->bBrake);
  Steps(50);
  // No steering is applied, yet the car rolls on down the road.
  EXPECT_NEAR(engine::EulerAngles(car->targetRotation).y, 0, 1e-3f);
  EXPECT_GT(car->transform().position().z, 5);
}

TEST_F(MotionTest, NothingMovesBeforeTheCarRuns) {
  car->carRunning = false;
  const engine::Vec3 before = car->transform().position();
  Steps(10);
  EXPECT_EQ(car->transform().position(), before);
}

TEST_F(MotionTest, AfterTheEndTheCarRollsOutToAStop) {
  car->currentVelocity = car->targetVelocity = {0, 0, 1};
  car->gameEnded = true;
  car->carStillGoing = true;
  // A leftover slide is planted here so that the zero at the end proves the roll-out clears it.
  CarMovement::slide = 4;
  int steps = 0;
  // The limit of 1000 steps ends the loop if the car never stops, and the check below then reports
  // it. Going from an aim of 1 to 0.05 at 0.012 a step takes about 79 steps.
  while (car->carStillGoing && steps < 1000) {
    Steps(1);
    ++steps;
  }
  EXPECT_FALSE(car->carStillGoing);
  // The aim loses acceleration × step each step; the motion follows with a lag.
  EXPECT_GT(steps, static_cast<int>((1 - 0.05f) / (0.6f * kDt)) - 5);
  EXPECT_LT(steps, 120);
  EXPECT_EQ(car->currentVelocity, engine::Vec3(0));
  EXPECT_FLOAT_EQ(CarMovement::slide, 0);
  const engine::Vec3 stopped = car->transform().position();
  Steps(20);
  EXPECT_EQ(car->transform().position(), stopped);
}

TEST_F(MotionTest, PlanePassesAddDistanceOutsideTheStartDelay) {
  car->carMultiplier = 1.5f;
  car->currentDiff = 1;  // stage factor 1.5
  car->startDelay = true;
  car->AddDistance();
  EXPECT_FLOAT_EQ(car->distance, 0);
  car->startDelay = false;
  car->AddDistance();
  EXPECT_FLOAT_EQ(car->distance, 1.5f * 5 * 1.5f);
  EXPECT_FLOAT_EQ(car->GetDistanceMultiplier(), 1.5f * 1.5f);
  // The distance adds up over the passes: 11.25 from the one before, plus 5 × 11.25 = 56.25 for
  // this one with the drift value 5, makes 67.5. That is where the factor 6 below comes from.
  car->driftValueInt = 5;
  car->AddDistance();
  EXPECT_FLOAT_EQ(car->distance, 1.5f * 5 * 1.5f * 6);
}

// The score is a tenth of the distance, and exact halves go to the even neighbour: 12.5 becomes
// 12, 13.5 becomes 14, 0.5 becomes 0 and 1.5 becomes 2. Plain rounding up would fail the first of
// these.
TEST_F(MotionTest, ScoreRoundsHalvesToEven) {
  struct Case {
    float distance;
    int score;
  };
  for (const Case c : {Case{125, 12}, Case{135, 14}, Case{124.9f, 12}, Case{126, 13}, Case{0, 0}, Case{5, 0},
                       Case{15, 2}}) {
    car->distance = c.distance;
    EXPECT_EQ(car->Score(), c.score) << c.distance;
  }
}

}  // namespace
}  // namespace cartest
