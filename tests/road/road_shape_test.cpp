// The turn planner, the surface changer and the width changer, with scripted draws.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/road_fixture.h"

using namespace road_test;
using engine::Random;

namespace {
class RoadShapeTest : public testing_support::HeadlessTest {
 protected:
  // The step length is the 0.02 s that the planner tests also pass to Step by hand, so one call
  // here takes one count off the planner's wait.
  void OneStep(int n = 1) { Step(n, 0.02f); }
};

// One row is a full planning run: the state before it, the scripted draws, and the turn `t`, the
// length in planes and the homing flag that must come out. `lastY` is the previous turn and
// `bLastY` the one before that; the mirror rules add them to the new turn.
struct TurnCase {
  const char* name;
  int visType;
  int roadDiff;
  bool firstStraight;
  float lastY, bLastY;
  Vec3 position;
  float yaw;
  bool homingBefore;
  // A normal turn uses three draws: size, side, number of planes. A homing turn uses two, because
  // its side follows from the place, the heading and the last turn.
  std::vector<double> draws;
  float t;
  int steps;
  bool homingAfter;
};
}  // namespace

TEST_F(RoadShapeTest, PlannedTurnsFollowTheirDrawsMirrorsAndHoming) {
  // The rows can be checked by hand. At difficulty 0 the size runs from 10 to 25, so a draw of 0.5
  // gives 17.5 degrees, and 10 + floor(4 x 0.5) gives 12 planes. Both mirror rows draw +25: 150 +
  // 25 = 175 passes 160, and 110 + 100 + 25 = 235 passes 220, so each becomes -25. In "no mirror"
  // -150 + 25 = -125 stays within the bound and the turn is kept as drawn.
  const TurnCase cases[] = {
      // Normal turns: a = U(m, clamp(m + c, 25, 55)), a side draw above one half turns left.
      {"plain left", 0, 0, false, 0, 0, {0, 0, 0}, 0, false, {0.5, 0.9, 0.5}, -17.5f, 12, false},
      {"plain right", 0, 0, false, 0, 0, {0, 0, 0}, 0, false, {0.0, 0.5, 0.0}, 10, 10, false},
      {"straight town", 0, 5, true, 30, 0, {0, 0, 0}, 0, false, {0.5, 0.2, 0.99}, 0, 13, false},
      {"mirror past 160", 0, 0, false, 150, 0, {0, 0, 0}, 0, false, {1.0, 0.2, 0.5}, -25, 12, false},
      {"mirror past 220", 0, 0, false, 100, 110, {0, 0, 0}, 0, false, {1.0, 0.2, 0.5}, -25, 12, false},
      {"no mirror", 0, 0, false, -150, 0, {0, 0, 0}, 0, false, {1.0, 0.2, 0.5}, 25, 12, false},
      {"dirt road, later sections", 2, 3, false, 0, 0, {0, 0, 0}, 0, false, {0.5, 0.2, 0.0}, 26, 9, false},
      {"country road, bound 55", 1, 20, false, 0, 0, {0, 0, 0}, 0, false, {1.0, 0.2, 0.0}, 55, 10, false},
      // Homing: far out and heading away, clockwise 10 to 35 here; heading home, against the last turn.
      {"home, heading away", 0, 0, false, 0, 0, {0, 0, 1100}, 0, false, {1.0, 0.5}, 35, 12, true},
      {"home, heading in", 0, 0, false, -20, 0, {0, 0, 1100}, 180, false, {0.0, 0.5}, 10, 12, true},
      {"home, heading in, no last", 0, 0, false, 0, 0, {0, 0, 1100}, 180, false, {0.0, 0.5}, -10, 12, true},
      {"homing stops inside 948.7", 0, 0, false, 0, 0, {0, 0, 900}, 0, true, {0.0, 0.5, 0.0}, 10, 10, false},
      {"homing kept in between", 0, 0, false, 0, 0, {0, 0, 960}, 0, true, {1.0, 0.5}, 35, 12, true},
      {"not homing in between", 0, 0, false, 0, 0, {0, 0, 960}, 0, false, {0.0, 0.5, 0.0}, 10, 10, false},
      {"home, straight town", 0, 0, true, 0, 0, {0, 0, 1100}, 0, false, {1.0, 0.5}, 0, 12, true},
  };
  for (const TurnCase& c : cases) {
    // Each row gets a world of its own. The scene is declared after it and so is destroyed first,
    // while the world still exists.
    testing_support::HeadlessWorld h;
    RoadScene<> s([&](RoadManager& r) { r.firstStraight = c.firstStraight; });
    RoadManager& r = *s.road;
    // The reset has to come before the row's values are set, so that the planner sees those values
    // and not the reset's.
    r.ResetRoad();
    s.car.diff = c.roadDiff;
    r.roadVisType = c.visType;
    r.turnLastY = c.lastY;
    r.turnBLastY = c.bLastY;
    r.backToCenter = c.homingBefore;
    // Starting from 7 instead of 0 shows that the turn is added to the old target: "plain left"
    // goes from 7 to -10.5, and 7 becomes the start.
    r.targetRotation = Vec3(0, 7, 0);
    // Homing looks at the add point. At z = 1100 a yaw of 0 leads away from the origin and a yaw
    // of 180 leads back to it.
    s.add->transform().SetPositionAndRotation(c.position, engine::Euler(0, c.yaw, 0));
    r.turnStep = r.turnSteps = 0;  // the current turn is done: the first step plans
    r.StartSequence(r.MakeTurns());
    // The draws can be scripted after the sequence has started, because the planner lets a frame
    // pass before it draws. Clearing first drops what a failed row may have left.
    Random::ClearScript();
    for (double u : c.draws) Random::Script({u});
    h.Step(1, 0.02f);
    // An empty script shows that no listed draw was skipped; a normal turn planned without its
    // side draw would leave one behind.
    EXPECT_EQ(Random::ScriptedLeft(), 0u) << c.name;
    EXPECT_FLOAT_EQ(r.turnLastY, c.t) << c.name;
    EXPECT_FLOAT_EQ(r.turnBLastY, c.lastY) << c.name;
    // The sum holds the newest two turns and drops the older one: in "mirror past 220" it is -25 +
    // 100 = 75, without the 110.
    EXPECT_FLOAT_EQ(r.turnSumY, c.t + c.lastY) << c.name;
    EXPECT_FLOAT_EQ(r.targetRotation.y, 7 + c.t) << c.name;
    EXPECT_FLOAT_EQ(r.startRotation.y, 7) << c.name;
    EXPECT_EQ(r.turnSteps, static_cast<float>(c.steps)) << c.name;
    EXPECT_EQ(r.turnStep, 0) << c.name;
    // The turn's length is used twice: `turnStep` counts planes up to it, and `waitValue` counts
    // physics steps down from it.
    EXPECT_EQ(r.waitValue, c.steps) << c.name;
    EXPECT_EQ(r.backToCenter, c.homingAfter) << c.name;
    // The turn now runs: each later step only counts the wait down.
    h.Step(3, 0.02f);
    EXPECT_EQ(r.waitValue, c.steps - 3) << c.name;
    EXPECT_FLOAT_EQ(r.turnLastY, c.t) << c.name;
  }
}

TEST_F(RoadShapeTest, ThePlannerHoldsForBigStopsAndNarrowingAndWaitsOnceForTheStartDelay) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  s.car.delay = true;
  // A length of 20 is longer than the turns in the table above, so a wait of 20 points to the
  // current turn and not to a newly planned one.
  r.turnStep = 20;
  r.turnSteps = 20;
  r.StartSequence(r.MakeTurns());
  EXPECT_EQ(r.waitValue, 0) << "the wait is set after one frame in the start delay";
  Step(1, 0.02f);
  EXPECT_EQ(r.waitValue, 20);
  Step(2, 0.02f);
  EXPECT_EQ(r.waitValue, 18);
  // Without the hold, three steps would bring 18 down to 15. The three blockers are set one at a
  // time, so each has to stop the count by itself.
  r.placingBigL = 3;
  Step(3, 0.02f);
  EXPECT_EQ(r.waitValue, 18);
  r.placingBigL = 0;
  r.placingBigR = 1;
  Step(3, 0.02f);
  EXPECT_EQ(r.waitValue, 18);
  r.placingBigR = 0;
  r.narrowingRoad = true;
  Step(3, 0.02f);
  EXPECT_EQ(r.waitValue, 18);
  r.narrowingRoad = false;
  // The count goes on from where it stopped; the nine held steps are not made up for.
  Step(1, 0.02f);
  EXPECT_EQ(r.waitValue, 17);
}

TEST_F(RoadShapeTest, ATurnIsPlannedOnePlaneAfterTheTurnStepReachesItsEnd) {
  // The location's turn step moves the add point a fraction of the turn per plane.
  RoadScene<TestRoad> s;
  TestRoad& r = *s.road;
  r.ResetRoad();
  r.placeObjects = false;
  r.turnStep = r.turnSteps = 0;
  r.StartSequence(r.MakeTurns());
  Random::Script({1.0, 0.2, 0.0});  // +25 degrees over 10 planes
  OneStep();
  ASSERT_FLOAT_EQ(r.targetRotation.y, 25);
  ASSERT_EQ(r.turnSteps, 10);
  // Ten turn steps: heading 0, 2.5, ..., 22.5, and the turn step has reached the turn's length.
  for (int i = 0; i < 10; ++i) {
    // The sequence is started anew for each plane and uses the turn step before raising it. Pass i
    // therefore lays the heading of step i, and ten passes end at 22.5 degrees, not at 25.
    r.StartSequence(r.AddRoadTurns());
    OneStep();
    // The difference of angles is compared because a heading a little below 0 would read as almost
    // 360.
    EXPECT_NEAR(engine::DeltaAngle(0, s.add->transform().eulerAngles().y), 2.5f * i, 0.05f) << i;
  }
  EXPECT_EQ(r.turnStep, 10);
  EXPECT_LE(r.waitValue, 0);
  // The next physics step plans the next turn; the eleventh plane then lies at the full 25.
  Random::Script({0.0, 0.2, 0.0});
  OneStep();
  // The old target becomes the new start, so the 25 degrees that the ten planes did not reach are
  // laid as step 0 of the next turn. The new target is 25 + 10 = 35.
  EXPECT_FLOAT_EQ(r.startRotation.y, 25);
  EXPECT_FLOAT_EQ(r.targetRotation.y, 35);
  EXPECT_EQ(r.turnStep, 0);
  r.StartSequence(r.AddRoadTurns());
  OneStep();
  EXPECT_NEAR(s.add->transform().eulerAngles().y, 25, 0.05f);
}

TEST_F(RoadShapeTest, TheSurfaceRampsOneStepPerPlaneAndEndsAtItsEnd) {
  RoadScene<TestRoad> s([](RoadManager& r) { r.dirtStart = false; });
  TestRoad& r = *s.road;
  r.ResetRoad();
  ASSERT_EQ(r.roadType, 0);
  r.MakeRoadDirt();
  EXPECT_EQ(r.roadLevel, 4);
  EXPECT_EQ(r.roadTypeChange, 1);
  std::vector<int> types;
  // Five steps finish the ramp; the two extra ones show that the type then stays at 5.
  for (int i = 0; i < 7; ++i) {
    r.SurfaceStep();
    types.push_back(r.roadType);
  }
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
  EXPECT_EQ(r.roadTypeChange, 0);
  r.MakeRoadDirt();  // already dirt: nothing to ramp
  EXPECT_EQ(r.roadTypeChange, 0);
  r.MakeRoadAsphalt();
  EXPECT_TRUE(r.roadRandom);
  EXPECT_EQ(r.roadTypeChange, -1);
  r.roadTypeChange = 3;  // an out-of-range step still lands inside the ramp
  r.roadType = 4;
  r.SurfaceStep();
  EXPECT_EQ(r.roadType, 5);
  // The argument becomes the new ramp direction, while the road type, the pattern and the
  // narrowing flag are all cleared.
  r.ResetRoadChange(1);
  EXPECT_EQ(r.roadType, 0);
  EXPECT_EQ(r.roadTypeChange, 1);
  EXPECT_EQ(r.roadLevel, 0);
  EXPECT_FALSE(r.narrowingRoad);
  // The colour is the road type divided by 5 in all four channels, so type 2 gives 0.4.
  EXPECT_EQ(r.GetRoadVertexColor(0), engine::Vec4(0));
  EXPECT_EQ(r.GetRoadVertexColor(5), engine::Vec4(1));
  EXPECT_EQ(r.GetRoadVertexColor(2), engine::Vec4(0.4f));
}

TEST_F(RoadShapeTest, TheSurfaceChangerDecidesByPatternAndWaits) {
  struct Case {
    const char* name;
    int level;
    int roadType;
    double draw;  // the wait's draw, where the pattern draws one
    int change;
    double wait;
  };
  // Draws of 0 and 1 show the ends of the wait: 1.5 to 2.5 s for patches on asphalt, 0.5 to 5 s
  // for alternation. Patterns 1 and 2 move away from the surface that is there, so type 0 ramps up
  // and types 3 and 5 ramp down. Pattern 4 goes up until type 5 and then leaves the road alone.
  const Case cases[] = {
      {"patches, on asphalt", 1, 0, 0.0, 1, 1.5},
      {"patches, on asphalt, long", 1, 0, 1.0, 1, 2.5},
      {"patches, on dirt", 1, 3, 0.5, -1, 3.5},
      {"alternation, asphalt", 2, 0, 0.0, 1, 0.5},
      {"alternation, dirt", 2, 5, 1.0, -1, 5.0},
      {"to dirt", 4, 2, -1, 1, 2.0},
      {"to dirt, already dirt", 4, 5, -1, 0, 2.0},
  };
  for (const Case& c : cases) {
    testing_support::HeadlessWorld h;
    RoadScene<> s;
    RoadManager& r = *s.road;
    r.ResetRoad();
    r.roadLevel = c.level;
    r.roadType = c.roadType;
    r.roadTypeChange = 0;
    Random::ClearScript();
    // The script must be ready before the start, because the changer decides as soon as it is
    // started. A draw of -1 marks a pattern whose wait is fixed.
    if (c.draw >= 0) Random::Script({c.draw});
    const double start = engine::Time::time();
    r.StartSequence(r.RoadTypeChanger());
    EXPECT_EQ(Random::ScriptedLeft(), 0u) << c.name;
    EXPECT_EQ(r.roadTypeChange, c.change) << c.name;
    // Until the wait is over nothing is decided again, even with no ramp running.
    r.roadTypeChange = 0;
    while (engine::Time::time() < start + c.wait - 0.05) h.Step();
    // The two checks stand 0.05 s before and after the end of the wait, so the exact frame on
    // which it ends does not matter.
    EXPECT_EQ(r.roadTypeChange, 0) << c.name;
    while (engine::Time::time() < start + c.wait + 0.05) h.Step();
    // No surface step runs in this test, so the road type is unchanged and the second decision
    // must go the same way as the first. A row with change 0 has nothing new to show.
    if (c.change != 0) {
      EXPECT_EQ(r.roadTypeChange, c.change) << c.name << ": decided again after the wait";
    }
  }
}

TEST_F(RoadShapeTest, WithNoPatternOrARampRunningTheChangerOnlyWatches) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  r.StartSequence(r.RoadTypeChanger());
  StepSeconds(3);
  EXPECT_EQ(r.roadTypeChange, 0);
  r.roadLevel = 2;
  r.roadTypeChange = -1;  // a ramp runs: the changer leaves it alone
  StepSeconds(1);
  EXPECT_EQ(r.roadTypeChange, -1);
  r.roadTypeChange = 0;
  StepSeconds(0.25);
  // The sign is left open, since it depends on the road type and this test does not set one.
  EXPECT_NE(r.roadTypeChange, 0) << "within 0.2 s of the ramp's end a new decision is taken";
}

TEST_F(RoadShapeTest, PatternFourRampsBackToDirtSoonAfterAnAsphaltRampEnds) {
  RoadScene<TestRoad> s([](RoadManager& r) { r.dirtStart = false; });
  TestRoad& r = *s.road;
  r.ResetRoad();
  r.MakeRoadDirt();
  r.StartSequence(r.RoadTypeChanger());
  for (int i = 0; i < 6; ++i) r.SurfaceStep();
  ASSERT_EQ(r.roadType, 5);
  StepSeconds(2.5);  // the changer's 2 s wait is over and it sees full dirt
  r.MakeRoadAsphalt();
  double ended = -1, again = -1;
  // The limit of 600 frames makes a changer that does not react fail the checks below instead of
  // looping for ever.
  for (int frame = 0; frame < 600 && again < 0; ++frame) {
    if (frame % 30 == 0 && r.roadTypeChange < 0) {  // one plane every 0.5 s
      r.SurfaceStep();
      if (r.roadTypeChange == 0) ended = engine::Time::time();
    }
    Step();
    if (ended >= 0 && r.roadTypeChange > 0) again = engine::Time::time();
  }
  ASSERT_GE(ended, 0);
  ASSERT_GE(again, 0);
  // The loop takes surface steps just while the change is negative, so the new ramp towards dirt
  // has not moved the type yet.
  EXPECT_EQ(r.roadType, 0);
  // The changer looks again every 0.2 s, and one frame may pass before the test notices.
  EXPECT_LE(again - ended, 0.2 + 1.0 / 60 + 1e-6);
}

TEST_F(RoadShapeTest, TheWidthFollowsTheKindOfRoadInSevenPlanesEveryFifteenSeconds) {
  struct Case {
    const char* name;
    int visType;
    float from;
    std::vector<float> widths;  // the edge point's x after each call
  };
  // Seven calls cover the fractions 0/6 to 6/6 of the way. Country goes from 4 to 4.5, so the
  // fourth call gives 4 + 0.5 x 3/6 = 4.25. The eighth value shows that the width then stays.
  const Case cases[] = {
      {"country", 1, 4, {4, 4.0833333f, 4.1666667f, 4.25f, 4.3333333f, 4.4166667f, 4.5f, 4.5f}},
      {"dirt", 2, 4, {4, 4.1666667f, 4.3333333f, 4.5f, 4.6666667f, 4.8333333f, 5, 5}},
      {"back to town", 0, 5, {5, 4.8333333f, 4.6666667f, 4.5f, 4.3333333f, 4.1666667f, 4, 4}},
      {"town stays", 0, 4, {4, 4, 4, 4, 4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    RoadScene<> s;
    RoadManager& r = *s.road;
    r.ResetRoad();
    r.roadVisType = c.visType;
    r.newRoadWidth = c.from;
    s.right->transform().SetLocalPosition({c.from, 0, 0});
    s.left->transform().SetLocalPosition({-c.from, 0, 0});
    r.CheckTurnSteps();  // not 15 s yet
    EXPECT_EQ(r.roadChangeStep, -1) << c.name;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The interval is measured in real time since startup, so moving the last change back makes
    // the next one due without stepping frames.
    r.lastRoadChange = now - 15.5f;
    for (size_t i = 0; i < c.widths.size(); ++i) {
      r.CheckTurnSteps();
      EXPECT_NEAR(s.right->transform().localPosition().x, c.widths[i], 1e-5) << c.name << " call " << i;
      EXPECT_NEAR(s.left->transform().localPosition().x, -c.widths[i], 1e-5) << c.name << " call " << i;
    }
    EXPECT_EQ(r.roadChangeStep, -1) << c.name;
    EXPECT_FLOAT_EQ(r.lastRoadChange, now) << c.name << ": the clock restarts even without a change";
  }
}

TEST_F(RoadShapeTest, ANarrowingEndsOnAsphaltAtOnceWhateverTheRampWasDoing) {
  RoadScene<> s;
  RoadManager& r = *s.road;
  r.ResetRoad();
  r.newRoadWidth = 5;
  r.roadType = 3;
  r.roadTypeChange = 1;
  r.roadLevel = 2;
  // The time of the last change is left alone here: a narrowing begins with the next call and does
  // not wait for the 15 s.
  r.RoadNarrow();
  EXPECT_TRUE(r.narrowingRoad);
  EXPECT_FLOAT_EQ(r.prevRoadWidth, 5);
  EXPECT_FLOAT_EQ(r.newRoadWidth, 4);
  // These calls cover 0/6 to 5/6 of the way, so the road is still wider than 4 and the surface
  // must not have been touched.
  for (int i = 0; i < 6; ++i) {
    r.CheckTurnSteps();
    EXPECT_TRUE(r.narrowingRoad) << i;
    EXPECT_EQ(r.roadType, 3);
  }
  r.CheckTurnSteps();
  EXPECT_FLOAT_EQ(s.right->transform().localPosition().x, 4);
  // The end of the narrowing overrides the ramp set up above: type 3 drops to 0 in one go, the
  // change turns from 1 to -1 and pattern 2 is cleared.
  EXPECT_FALSE(r.narrowingRoad);
  EXPECT_EQ(r.roadType, 0);
  EXPECT_EQ(r.roadTypeChange, -1);
  EXPECT_EQ(r.roadLevel, 0);
}
