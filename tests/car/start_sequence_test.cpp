// The run-start sequence and its timings, first-run instructions, pause, and the small named
// sequences.
#include "car/CarFollow.h"
#include "car/CarSoundManager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "car_test_support.h"
#include "engine/storage/kv_store.h"

namespace cartest {
namespace {

// Adds a camera rig and an engine sound to the car tests, so the start of a run can be observed
// through what they do, next to the calls logged in `links`.
class StartSequenceTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    engine::GameObject* rig = world().CreateObject("Camera");
    // The rig and the sound object stay inactive until their fields are filled, since activating
    // them wakes their components.
    rig->SetActive(false);
    camera = rig->AddComponent<CarFollow>();
    camera->camContainer = world().CreateObject("Container", &rig->transform());
    camera->cam = world().CreateObject("Lens", &camera->camContainer->transform())->AddComponent<engine::Camera>();
    // Off at first, so an enabled lens later shows that the start of the run switched it on.
    camera->cam->SetEnabled(false);
    rig->SetActive(true);
    engine::GameObject* engine = world().CreateObject("EngineSound");
    engine->SetActive(false);
    sound = engine->AddComponent<CarSoundManager>();
    const auto hum = std::make_shared<engine::AudioClip>("hum", 8000, std::vector<int16_t>(8000, 100));
    // One clip serves as all three loops, because the tests ask whether the engine is heard and
    // not at which pitch.
    sound->engineLowLoop = sound->engineMedLoop = sound->engineHighLoop = hum;
    engine->SetActive(true);
  }
  bool EngineSounds() const { return sound->carEngineLoop1->isPlaying(); }
  bool CameraRenders() const { return camera->cam->enabled(); }
  // The intro pull-in starts with the camera pulled back behind the rig.
  bool IntroShown() const { return camera->camContainer->transform().localPosition().z < -1; }
  // Game seconds since the run-start sequence began.
  double SinceStart() const { return engine::Time::time() - started; }
  // `started` is set after StartRun returns, and SinceStart counts from there. A test that
  // restarts the run by other means has to set it again.
  void Begin(const std::function<void(CarMovement&)>& configure = {}, bool intro = false) {
    StartRun(configure, intro);
    started = engine::Time::time();
  }
  // Steps until `done` holds; returns the seconds since the start, or -1.
  double WhenTrue(const std::function<bool()>& done, double limit = 20) {
    // The condition is checked before the first step, so something that already holds at the start
    // gives a time of about 0. The limit is in game time and does not advance while the time scale
    // is 0.
    while (SinceStart() < limit) {
      if (done()) return SinceStart();
      Step();
    }
    return -1;
  }
  CarFollow* camera = nullptr;
  CarSoundManager* sound = nullptr;
  double started = 0;
};

TEST_F(StartSequenceTest, WithoutIntroTheCarTakesInputAfterAbout1Point05Seconds) {
  Begin();
  EXPECT_TRUE(EngineSounds());
  EXPECT_TRUE(CameraRenders());
  EXPECT_FALSE(IntroShown());
  const double takesInput = WhenTrue([&] { return !car->startDelay; });
  EXPECT_NEAR(takesInput, 1.05, 0.03);
  // The index plus one demands that StartGenerate is the very next call after ResetRoad, not just
  // a later one.
  EXPECT_EQ(links.calls[links.IndexOf("ResetRoad") + 1], "StartGenerate");
  EXPECT_LT(links.IndexOf("MakeRoadAsphalt"), links.IndexOf("PlaceFirstTownSign"));
  EXPECT_TRUE(links.Called("roadLevel 0"));
  // When input begins, the car must have no turn left over to carry out.
  EXPECT_EQ(car->targetRotation, car->transform().rotation());
}

TEST_F(StartSequenceTest, FirstRunOfASceneShowsTheIntroForFiveSeconds) {
  Begin({}, /*intro=*/true);
  EXPECT_TRUE(IntroShown());
  EXPECT_TRUE(car->introPlayed);
  const double townSign = WhenTrue([&] { return links.Called("PlaceFirstTownSign"); });
  EXPECT_NEAR(townSign, 6.0, 0.03);
  // Still measured from the start of the run, not from the town sign, hence 6.05 and not 0.05.
  const double takesInput = WhenTrue([&] { return !car->startDelay; });
  EXPECT_NEAR(takesInput, 6.05, 0.03);
  // A restart within the scene goes straight to the chase camera.
  car->RestartLevel();
  started = engine::Time::time();
  EXPECT_FALSE(IntroShown());
  EXPECT_NEAR(WhenTrue([&] { return !car->startDelay; }), 1.05, 0.03);
}

TEST_F(StartSequenceTest, TheTutorialNeverShowsTheIntro) {
  // The intro is asked for on purpose, so the tutorial flag alone has to suppress it.
  Begin([](CarMovement& c) { c.isTutorial = true; }, /*intro=*/true);
  EXPECT_FALSE(IntroShown());
  EXPECT_NEAR(WhenTrue([&] { return !car->startDelay; }), 1.05, 0.03);
}

// On desert_01 the road is asphalt at once and set again later, which makes two calls. On mars_01
// the early call is left out and the single one comes after 2.45 seconds.
TEST_F(StartSequenceTest, MarsTurnsTheRoadToAsphaltOnlyAtTheEnd) {
  for (const char* track : {"mars_01", "desert_01"}) {
    links.calls.clear();
    Begin([track](CarMovement& c) { c.trackName = track; });
    const double first = WhenTrue([&] { return links.Called("MakeRoadAsphalt"); });
    const bool mars = std::string(track) == "mars_01";
    EXPECT_NEAR(first, mars ? 2.45 : 0, 0.03) << track;  // 1 + 0.05 + 0.9 + 0.5
    StepSeconds(3);
    EXPECT_EQ(links.Count("MakeRoadAsphalt"), mars ? 1 : 2) << track;
    // The car of this round has to be gone before the next Begin builds another; the step lets the
    // destruction take effect.
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

TEST_F(StartSequenceTest, FirstRunInstructionsHoldTheClockUntilAnswered) {
  links.tutorial = true;
  links.steeringFirst = true;
  links.brakesFirst = true;
  engine::GameObject* steeringTut = world().CreateObject("SteeringTut");
  engine::GameObject* brakesTut = world().CreateObject("BrakesTut");
  steeringTut->SetActive(false);
  brakesTut->SetActive(false);
  Begin([&](CarMovement& c) {
    c.steeringTut = steeringTut;
    c.brakesTut = brakesTut;
  });
  // Times are in game seconds, so the 120 frames spent on the stopped clock don't count towards
  // the 2.85 seconds expected for the brake instructions.
  const double shown = WhenTrue([&] { return steeringTut->activeSelf(); });
  EXPECT_NEAR(shown, 1.9, 0.03);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  Step(120);  // the clock stands still: the start delay does not end
  EXPECT_TRUE(car->startDelay);
  engine::Time::SetTimeScale(1);  // the overlay's answer
  // Six frames, a tenth of a second, are enough for the start delay to end once the clock runs
  // again.
  Step(6);
  EXPECT_FALSE(car->startDelay);
  const double brakes = WhenTrue([&] { return brakesTut->activeSelf(); });
  EXPECT_NEAR(brakes, 2.85, 0.05);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(StartSequenceTest, ButtonSteeringAndTheGamepadNeverShowTheInstructions) {
  struct Case {
    int steeringType;
    bool gamepad;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{0, true}}) {
    engine::Prefs::SetInt("steeringType", c.steeringType);
    links.gamepad = c.gamepad;
    // Everything that asks for instructions is set, so only the steering type or the gamepad can
    // keep them away.
    links.tutorial = links.steeringFirst = links.brakesFirst = true;
    engine::GameObject* tut = world().CreateObject("Tut");
    tut->SetActive(false);
    Begin([&](CarMovement& m) {
      // The same object stands for both overlays, so one check covers the two.
      m.steeringTut = tut;
      m.brakesTut = tut;
    });
    // Past the 2.85 seconds at which the later of the two overlays appears in the test above.
    StepSeconds(4);
    EXPECT_FALSE(tut->activeSelf()) << c.steeringType << " " << c.gamepad;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    engine::GameObject::Destroy(carObjectRoot);
    Step();
  }
}

TEST_F(StartSequenceTest, MusicFadesInFrom0Point2Until0Point4) {
  // Cleared before the run starts, so the first entry is the first step of the fade.
  links.musicVolumes.clear();
  Begin();
  StepSeconds(1);
  ASSERT_FALSE(links.musicVolumes.empty());
  EXPECT_FLOAT_EQ(links.musicVolumes.front(), 0.2f);
  EXPECT_LT(links.musicVolumes.back(), 0.4f);
  EXPECT_TRUE(std::is_sorted(links.musicVolumes.begin(), links.musicVolumes.end()));
  // The volume rises by 1/60 per frame, so going from 0.2 to 0.4 takes 0.2 × 60 = 12 steps.
  EXPECT_NEAR(links.musicVolumes.size(), 12, 1);  // 0.2 of volume at one frame's time per frame
}

TEST_F(StartSequenceTest, PauseFreezesTheRunAndResumeRestoresIt) {
  Begin();
  StepSeconds(0.5);
  car->PauseGame(true);
  EXPECT_TRUE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(EngineSounds());
  EXPECT_TRUE(links.Called("MusicStop 1"));
  EXPECT_TRUE(links.Called("TrafficPauseSounds 1"));
  EXPECT_TRUE(links.Called("PoliceLightSounds 0"));
  const engine::Vec3 at = car->transform().position();
  // 120 frames would be two seconds on a running clock, more than the start delay needs, so a
  // sequence that ignored the pause would show here.
  Step(120);
  EXPECT_EQ(car->transform().position(), at);
  EXPECT_TRUE(car->startDelay);  // the run-start sequence waits too
  car->PauseGame(false);
  EXPECT_FALSE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(EngineSounds());
  // Half a second had passed before the pause, so 0.55 of the 1.05 seconds remain and 0.6 is just
  // enough.
  StepSeconds(0.6);
  EXPECT_FALSE(car->startDelay);
}

TEST_F(StartSequenceTest, PauseDuringTheRollOutDoesNothing) {
  Begin();
  SkipStartDelay();
  car->OffRoad(false);
  ASSERT_TRUE(car->gameEnded);
  // Cleared after the run has ended, so an empty log speaks for PauseGame alone: it returns before
  // stopping music or traffic.
  links.calls.clear();
  car->PauseGame(true);
  EXPECT_FALSE(car->gamePaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(links.calls.empty());
}

TEST_F(StartSequenceTest, RunResetStopsTheStartSequence) {
  Begin();
  StepSeconds(0.5);
  car->BackMain();
  // Carries the time to 2.5 seconds, well past the 1.0 at which the town sign would have been
  // placed.
  StepSeconds(2);
  EXPECT_TRUE(car->startDelay);
  EXPECT_FALSE(links.Called("PlaceFirstTownSign"));
}

// Most of the delays are pinned from both sides, with a check shortly before the expected moment
// and one shortly after: the marker still stands at 0.9 seconds and is gone at 1.1.
TEST_F(StartSequenceTest, SmallSequences) {
  Begin();
  SkipStartDelay();
  links.calls.clear();

  car->CoinDrift();
  EXPECT_EQ(links.Count("RandomCoin"), 1);
  StepSeconds(0.12);
  EXPECT_EQ(links.Count("RandomCoin"), 2);

  engine::GameObject* marker = world().CreateObject("Marker");
  car->DeactivateDelayed(marker, 1);
  StepSeconds(0.9);
  EXPECT_TRUE(marker->activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(marker->activeSelf());

  car->SoCloseDelayed();
  StepSeconds(0.15);
  EXPECT_FALSE(links.Called("ShowSubtitle 4"));
  StepSeconds(0.1);
  EXPECT_TRUE(links.Called("ShowSubtitle 4"));

  car->HideDelayed();
  StepSeconds(1.9);
  EXPECT_FALSE(links.Called("PoliceHideLights"));
  StepSeconds(0.2);
  EXPECT_TRUE(links.Called("PoliceHideLights"));
  links.calls.clear();
  car->HideDelayed();
  // Stopped by name before its two seconds are over, so the lights must not be hidden even after
  // 2.5.
  car->StopSequence("HideDelayed");
  StepSeconds(2.5);
  EXPECT_FALSE(links.Called("PoliceHideLights"));

  // A deactivation whose object is already gone does nothing.
  engine::GameObject* gone = world().CreateObject("Gone");
  car->DeactivateDelayed(gone, 0.1f);
  // Destroyed while its deactivation is pending, so the sequence meets an object that no longer
  // exists when its time comes.
  engine::GameObject::Destroy(gone);
  StepSeconds(0.3);
}

}  // namespace
}  // namespace cartest
