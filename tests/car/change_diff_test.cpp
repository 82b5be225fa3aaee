// Difficulty stages: the five handling values from the setup, the location's factors and, from
// stage 1 on, the upgrades.
#include "car_test_support.h"

namespace cartest {
namespace {

class ChangeDiffTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    StartRun();
    // Replaces the loaded setup once the run has started. The new values reach the car only
    // through the ChangeDiff calls in the tests.
    car->currentCarSetup = MakeSetup(/*maxSpeed=*/1, /*acceleration=*/0.5f, /*grip=*/4, /*turningSpeed=*/100,
                                     /*turningResponse=*/6);
  }
};

TEST_F(ChangeDiffTest, StartOfRunCapIs1Point31192WithPlainFactors) {
  car->roadDiff = -1;
  car->ChangeDiff(0);
  // Top speed 1 times the stage factor 0.92, the common factor 1.55 and the early factor 0.92
  // gives 1.31192.
  EXPECT_NEAR(car->maxSpeed, 1.31192f, 1e-5f);
  EXPECT_FLOAT_EQ(car->acceleration, 1.5f);
  EXPECT_FLOAT_EQ(car->grip, 4 * 0.69f);
  EXPECT_FLOAT_EQ(car->turningSpeed, 90);
  EXPECT_FLOAT_EQ(car->turningResponse, 6);
}

TEST_F(ChangeDiffTest, StageFactorsAndUpgradeShares) {
  // Each factor that is set has its own value, so reading the wrong stage or the wrong table
  // changes the result.
  car->mapSpeedMultiplier[0] = 1.1f;
  car->mapSpeedMultiplier[1] = 1.2f;
  car->mapSpeedMultiplier[2] = 1.3f;
  car->mapGripMultiplier[1] = 0.9f;
  car->mapAccMultiplier[2] = 1.4f;
  struct Case {
    int stage;
    std::array<int, 4> upgrades;
    float speed, grip, acc;
  };
  // Upgrades are ordered speed, grip, acceleration. A level adds 0.5 percent in stage 1 and 1
  // percent in stage 2, so grip level 2 in stage 1 gives 1.01 and level 5 in stage 2 gives 1.05.
  // The fourth level touches none of the three.
  const Case cases[] = {
      {0, {5, 5, 5, 5}, 1.1f, 1, 1},  // upgrades count for nothing in stage 0
      {0, {0, 0, 0, 0}, 1.1f, 1, 1},
      {1, {5, 5, 5, 0}, 1.2f * 1.025f, 0.9f * 1.025f, 1.025f},
      {1, {0, 2, 4, 5}, 1.2f, 0.9f * 1.01f, 1.02f},
      {2, {5, 5, 5, 5}, 1.3f * 1.05f, 1.05f, 1.4f * 1.05f},
  };
  for (const Case& c : cases) {
    links.upgrades = c.upgrades;
    car->ChangeDiff(c.stage);
    EXPECT_FLOAT_EQ(car->speedMulti, c.speed) << "stage " << c.stage;
    EXPECT_FLOAT_EQ(car->gripMulti, c.grip) << "stage " << c.stage;
    EXPECT_FLOAT_EQ(car->accMulti, c.acc) << "stage " << c.stage;
    // Turning speed takes the location's grip factor without the upgrade share.
    EXPECT_FLOAT_EQ(car->turningSpeed, 100 * 0.9f * car->mapGripMultiplier[c.stage]);
  }
}

TEST_F(ChangeDiffTest, CapShrinksPerStageAndLosesTheEarlyFactorFromTheThirdSection) {
  struct Case {
    int stage, roadDiff;
    float cap;
  };
  // The rows with 2 and 3 sections stand on either side of the limit: stage 2 with 2 sections
  // gives 0.82 * 1.55 * 0.92 = 1.16932, while stage 0 with 3 sections gives 0.92 * 1.55 = 1.426.
  const Case cases[] = {{0, -1, 0.92f * 1.55f * 0.92f}, {1, 0, 0.87f * 1.55f * 0.92f}, {2, 2, 0.82f * 1.55f * 0.92f},
                        {0, 3, 0.92f * 1.55f},          {1, 4, 0.87f * 1.55f},          {2, 9, 0.82f * 1.55f}};
  for (const Case& c : cases) {
    car->roadDiff = c.roadDiff;
    car->ChangeDiff(c.stage);
    EXPECT_NEAR(car->maxSpeed, c.cap, 1e-5f) << "stage " << c.stage << " sections " << c.roadDiff;
  }
}

TEST_F(ChangeDiffTest, EarlyFactorIsReadOnlyAtAStageChange) {
  car->roadDiff = 2;
  car->ChangeDiff(1);
  const float before = car->maxSpeed;
  car->roadDiff = 3;  // a section passed without a stage change
  EXPECT_FLOAT_EQ(car->maxSpeed, before);
}

TEST_F(ChangeDiffTest, EachStagePlaysItsMusicLayerAndTheCycleReturnsToStage0Values) {
  links.upgrades = {5, 5, 5, 5};
  car->ChangeDiff(0);
  const float stage0 = car->maxSpeed;
  // The log already holds entries from the run start and the first ChangeDiff, and the comparison
  // below covers the whole list.
  links.calls.clear();
  for (int stage : {1, 2, 0}) car->ChangeDiff(stage);
  EXPECT_EQ(links.calls, (std::vector<std::string>{"PlayMusic 2", "PlayMusic 3", "PlayMusic 1"}));
  // Equal only because a stage is computed afresh from the setup; factors multiplied onto the
  // previous stage's values would drift over the cycle.
  EXPECT_FLOAT_EQ(car->maxSpeed, stage0);
  EXPECT_FLOAT_EQ(car->speedMulti, 1);
}

TEST_F(ChangeDiffTest, BadStageOrMissingRecordKeepsTheValues) {
  car->ChangeDiff(0);
  const float cap = car->maxSpeed;
  car->ChangeDiff(3);
  car->ChangeDiff(-1);
  EXPECT_FLOAT_EQ(car->maxSpeed, cap);
  // Stage 2 is a valid number, but the setup now has a record for stage 0 only.
  car->currentCarSetup->difficultyLevels.resize(1);
  car->ChangeDiff(2);
  EXPECT_FLOAT_EQ(car->maxSpeed, cap);
}

}  // namespace
}  // namespace cartest
