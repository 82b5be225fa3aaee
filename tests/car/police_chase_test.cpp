// The player's side of a police chase: a doughnut buys an end 4 s after the start, without one the
// chase runs 19 s; the police car giving up ends it at once.
#include "car_events_support.h"

namespace {
using cartest::EventTest;

// Each test starts a chase through StartChase and then steps time to just before and just after an
// expected event.
class ChaseTest : public EventTest {
 protected:
  engine::GameObject* thrown = nullptr;
  void StartChase(int doughnuts, bool tutorial = false) {
    Begin([&](CarMovement& c) { c.isTutorial = tutorial; });
    thrown = world().CreateObject("Donut");
    // Starts inactive, so finding it active later proves that the doughnut was thrown.
    thrown->SetActive(false);
    car->donut = thrown;
    car->gotDonut = doughnuts;
    car->currentSpeed = 150;
    engine::GameObject* post = Pickup(ETriggerType::Police);
    Enter(post);
    // A fatal check in a helper ends only the helper; the calling test still runs on.
    ASSERT_TRUE(car->bPolice);
  }
};

// The steps add up to 2.05 s for the throw, 3.95 s with the chase still on and 4.05 s with it
// over.
TEST_F(ChaseTest, ADoughnutEndsTheChaseFourSecondsAfterItsStart) {
  StartChase(1);
  EXPECT_TRUE(ev.Called("ShowPolice 1"));
  EXPECT_TRUE(ev.Called("ChaseCamOn"));
  StepSeconds(2.05);
  EXPECT_EQ(car->gotDonut, 0);
  EXPECT_TRUE(ev.Called("ShowDonut 0")) << "the last doughnut's icon goes";
  EXPECT_TRUE(ev.Called("ShowSubtitle 10"));
  EXPECT_TRUE(thrown->activeSelf());
  EXPECT_TRUE(ev.Called("SlowDown"));
  EXPECT_EQ(ev.Progress(ChallengeType::ThrowDonut), 1);
  EXPECT_TRUE(car->bPolice);
  StepSeconds(1.9);
  EXPECT_TRUE(car->bPolice);
  StepSeconds(0.1);
  EXPECT_FALSE(car->bPolice);
  EXPECT_TRUE(ev.Called("ShowPolice 0"));
  EXPECT_TRUE(ev.Called("PoliceHideLights"));
  EXPECT_TRUE(ev.Called("ChaseCamOff"));
  // A chase bought off with a doughnut counts as a throw, not as a chase lost.
  EXPECT_EQ(ev.Progress(ChallengeType::LoseChase), 0);
}

TEST_F(ChaseTest, WithTwoDoughnutsOneIsUsedAndTheIconStays) {
  StartChase(2);
  StepSeconds(2.05);
  EXPECT_EQ(car->gotDonut, 1);
  EXPECT_FALSE(ev.Called("ShowDonut 0"));
}

// The checks fall at 2.05, 17.05, 18.85 and 19.05 s, on both sides of the end at 19 s. Only this
// ending counts for LoseChase.
TEST_F(ChaseTest, WithoutADoughnutTheChaseRunsNineteenSeconds) {
  StartChase(0);
  StepSeconds(2.05);
  EXPECT_TRUE(ev.Called("ShowSubtitle 9"));
  StepSeconds(15);
  EXPECT_TRUE(ev.Called("SlowDown")) << "the police fall back 17 s after the start";
  EXPECT_TRUE(car->bPolice);
  StepSeconds(1.8);
  EXPECT_TRUE(car->bPolice);
  StepSeconds(0.2);
  EXPECT_FALSE(car->bPolice);
  EXPECT_EQ(ev.Progress(ChallengeType::LoseChase), 1);
  EXPECT_TRUE(ev.Called("ChaseCamOff"));
}

TEST_F(ChaseTest, TheTutorialReportsNothingAndADoughnutPassesThePoliceStage) {
  StartChase(1, true);
  StepSeconds(4.1);
  // A doughnut is thrown here too, yet no challenge may record any progress.
  EXPECT_TRUE(ev.progress.empty());
  EXPECT_TRUE(ev.Called("TutorialSetDone"));
  EXPECT_FALSE(car->bPolice);
}

TEST_F(ChaseTest, WhenThePoliceGiveUpTheChaseEndsAtOnceAndTheLightsGoTwoSecondsLater) {
  StartChase(0);
  StepSeconds(5);
  // Cleared after the chase has begun, so the calls below can come only from the police giving up.
  ev.calls.clear();
  car->StopPolice();
  EXPECT_FALSE(car->bPolice);
  EXPECT_TRUE(ev.Called("ShowPolice 0"));
  EXPECT_TRUE(ev.Called("ChaseCamOff"));
  EXPECT_FALSE(ev.Called("PoliceHideLights"));
  StepSeconds(2.05);
  EXPECT_TRUE(ev.Called("PoliceHideLights"));
  // This reaches 22.05 s after the start, well past 19 s, so an end step that was still pending
  // would have shown itself.
  StepSeconds(15);
  EXPECT_EQ(ev.Progress(ChallengeType::LoseChase), 0) << "the chase's own end never comes";
  EXPECT_FALSE(ev.Called("SlowDown"));

  // A later post can start a new chase.
  car->currentSpeed = 150;
  Enter(Pickup(ETriggerType::Police));
  EXPECT_TRUE(car->bPolice);
}

TEST_F(ChaseTest, AChaseRunsOnPastTheEndOfTheRunAndThenHidesNoLightsLater) {
  StartChase(0);
  car->CarCrashed(false);
  StepSeconds(10);
  EXPECT_TRUE(car->bPolice) << "the end of a run does not stop the chase";
  car->StopPolice();
  StepSeconds(2.05);
  // The calls are never cleared in this test, so this covers its whole length.
  EXPECT_FALSE(ev.Called("PoliceHideLights")) << "after the run no delayed hide";
}

}  // namespace
