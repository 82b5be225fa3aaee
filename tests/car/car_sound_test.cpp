// The engine sound: the three loops mixed by revs, dying and coming back, the fuel warning and the
// electric hum.
#include <vector>

#include "car/CarMovement.h"
#include "car/CarSoundManager.h"
#include "engine/anim/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "support/headless.h"

namespace {
using engine::AudioSource;

// 8000 samples at a rate of 8000 make one second of sound. All clips hold the same samples, so the
// tests tell them apart by pointer.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return std::make_shared<engine::AudioClip>(name, 8000, std::vector<int16_t>(8000, 200));
}

class CarSoundTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    GameObject* carObj = world().CreateObject("Car");
    carObj->SetActive(false);  // only its velocity is read
    car = carObj->AddComponent<CarMovement>();
    CarMovement::Instance = car;
  }
  // The static pointer outlives the test's world, so it is cleared to keep a later test from
  // reaching a destroyed car.
  void TearDown() override { CarMovement::Instance = nullptr; }
  using GameObject = engine::GameObject;

  // The object stays inactive while clips, gear speeds and curves are filled in, because waking
  // creates the sources and starts the loops from them. The configure callback runs after the
  // defaults and can override them.
  CarSoundManager* MakeSound(const std::function<void(CarSoundManager&)>& configure = {}) {
    GameObject* o = world().CreateObject("EngineSound");
    o->SetActive(false);
    auto* s = o->AddComponent<CarSoundManager>();
    s->engineLowLoop = Clip("low");
    s->engineMedLoop = Clip("med");
    s->engineHighLoop = Clip("high");
    s->engineFuel = Clip("fuel");
    s->engineDown = Clip("down");
    s->engineOOF = Clip("oof");
    // Revs run from 0 at the first speed to 1 at the second, so a velocity of 0.2 gives (0.2 -
    // 0.1) / (0.3 - 0.1) = 0.5.
    s->gearSpeeds = {0.1f, 0.3f};
    // Curves with simple numbers: the volumes and pitches then read off the revs directly.
    s->lowVolCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    s->medVolCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    s->highVolCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    s->lowPitchCurve = engine::AnimationCurve::Linear(0, 1, 1, 2);
    s->medPitchCurve = engine::AnimationCurve::Linear(0, 1, 1, 2);
    s->highPitchCurve = engine::AnimationCurve::Linear(0, 1, 1, 2);
    if (configure) configure(*s);
    o->SetActive(true);
    return s;
  }
  CarMovement* car = nullptr;
};

// The sources are found by the order they were added: extra sounds, fuel warning, then the three
// loops. The loops already play at volume 0, so the mix has just volumes and pitches to set.
TEST_F(CarSoundTest, WakeMakesFiveSourcesAndStartsTheLoopsSilent) {
  CarSoundManager* s = MakeSound();
  std::vector<AudioSource*> sources;
  s->gameObject()->GetComponents(sources);
  ASSERT_EQ(sources.size(), 5u);
  EXPECT_EQ(sources[0], s->carEngineAdd.Get());
  EXPECT_EQ(sources[1], s->carEngineFuel.Get());
  EXPECT_EQ(sources[2], s->carEngineLoop1.Get());
  EXPECT_EQ(sources[4], s->carEngineLoop3.Get());
  for (AudioSource* loop : {sources[2], sources[3], sources[4]}) {
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(loop->loop());
    EXPECT_FLOAT_EQ(loop->volume(), 0);
  }
  EXPECT_EQ(s->carEngineLoop2->clip(), s->engineMedLoop);
  EXPECT_FALSE(s->carEngineFuel->isPlaying());
  EXPECT_TRUE(s->carEngineFuel->loop());
  EXPECT_EQ(CarSoundManager::Instance, s);
}

TEST_F(CarSoundTest, TheLoopsAreMixedByTheRevs) {
  CarSoundManager* s = MakeSound([](CarSoundManager& m) { m.volumeMultiplier = {0.5f, 0.4f, 0.8f}; });
  struct Row {
    float velocity, revs;
    float low, med, high;  // volumes
    float lowPitch;
  };
  const Row rows[] = {
      {0.05f, -0.25f, 0.5f, 0, 0, 0.9f},  // below the first gear speed: negative revs, the curves hold
      {0.1f, 0, 0.5f, 0, 0, 0.9f},
      {0.2f, 0.5f, 0.25f, 0.2f, 0.4f, 1.35f},
      {0.3f, 1, 0, 0.4f, 0.8f, 1.8f},
      {0.4f, 1.5f, 0, 0.4f, 0.8f, 1.8f},  // above the second: revs over 1
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.velocity);
    car->carVelocity = r.velocity;
    Step();
    // The revs themselves are not clamped. They reach -0.25 and 1.5 here, and the ends of the
    // curves keep the volumes in range.
    EXPECT_NEAR(s->rpmValue, r.revs, 1e-5f);
    EXPECT_NEAR(s->carEngineLoop1->volume(), r.low, 1e-5f);
    EXPECT_NEAR(s->carEngineLoop2->volume(), r.med, 1e-5f);
    EXPECT_NEAR(s->carEngineLoop3->volume(), r.high, 1e-5f);
    EXPECT_NEAR(s->carEngineLoop1->pitch(), r.lowPitch, 1e-5f);
  }
}

TEST_F(CarSoundTest, WithTheDefaultFactorsTheHighLoopIsSilent) {
  CarSoundManager* s = MakeSound();
  // At this velocity the revs are 1 and the high curve is at its full value, so the silence can
  // come from the loop's factor alone.
  car->carVelocity = 0.3f;
  Step();
  EXPECT_FLOAT_EQ(s->carEngineLoop3->volume(), 0);
  EXPECT_NEAR(s->carEngineLoop2->volume(), 0.3f, 1e-5f);
  EXPECT_NEAR(s->carEngineLoop2->pitch(), 2 * 0.65f, 1e-5f);
}

TEST_F(CarSoundTest, ADeadEngineSilencesTheFuelWarningAndComingBackDoesNotRestartIt) {
  CarSoundManager* s = MakeSound();
  s->FuelAlmostEmplty();
  EXPECT_TRUE(s->carEngineFuel->isPlaying());
  s->EngineDieNow(true);  // pause
  EXPECT_FALSE(s->carEngineLoop1->isPlaying());
  EXPECT_FLOAT_EQ(s->carEngineLoop1->volume(), 0);
  EXPECT_FALSE(s->carEngineFuel->isPlaying());
  s->EngineDieNow(false);  // resume
  EXPECT_TRUE(s->carEngineLoop1->isPlaying());
  // Coming back sets a fixed 0.2 until the next frame. The mix then replaces it with the curve's
  // 0.5 times the default factor 0.35, which is 0.175.
  EXPECT_FLOAT_EQ(s->carEngineLoop1->volume(), 0.2f);
  EXPECT_FALSE(s->carEngineFuel->isPlaying());
  car->carVelocity = 0.2f;
  Step();  // the mix takes over at once
  EXPECT_NEAR(s->carEngineLoop1->volume(), 0.5f * 0.35f, 1e-5f);
  s->Refueled();
  EXPECT_FALSE(s->carEngineFuel->isPlaying());
}

TEST_F(CarSoundTest, TheEngineDiesWithItsOwnSound) {
  CarSoundManager* s = MakeSound();
  s->EngineOOF();
  EXPECT_EQ(s->carEngineAdd->oneShotCount(), 1);
  EXPECT_FALSE(s->carEngineLoop2->isPlaying());
  s->StartEngineSound();
  EXPECT_TRUE(s->carEngineLoop2->isPlaying());
  s->EngineDown();
  // The count adds up over the source's life: one shot from EngineOOF and one from EngineDown.
  // Both also stop the loops, which StartEngineSound had brought back in between.
  EXPECT_EQ(s->carEngineAdd->oneShotCount(), 2);
  EXPECT_FALSE(s->carEngineLoop3->isPlaying());
}

TEST_F(CarSoundTest, TheElectricHumReplacesTheRecordingsOnce) {
  CarSoundManager* s = MakeSound();
  const auto hum = Clip("hum");
  // The second pass must leave the same clips and factors as the first. The factors are assigned
  // outright, so a repeated call does not scale them again.
  for (int i = 0; i < 2; ++i) {
    s->TurnOnElectric(hum);
    EXPECT_EQ(s->carEngineLoop1->clip(), hum);
    EXPECT_EQ(s->carEngineLoop3->clip(), hum);
    EXPECT_EQ(s->engineDown, hum);
    EXPECT_EQ(s->engineOOF, hum);
    EXPECT_EQ(s->volumeMultiplier, (std::array<float, 3>{0.15f, 0.2f, 0.25f}));
    EXPECT_EQ(s->pitchMultiplier, (std::array<float, 3>{1.1f, 1.65f, 2}));
    EXPECT_TRUE(s->carEngineLoop2->isPlaying());
  }
  // A manager already marked electric ignores the call: it keeps its own low clip and the default
  // factor 0.35 instead of taking the hum and 0.15.
  CarSoundManager* electric = MakeSound([](CarSoundManager& m) { m.isElectric = true; });
  const auto low = electric->engineLowLoop;
  electric->TurnOnElectric(hum);
  EXPECT_EQ(electric->carEngineLoop1->clip(), low);
  EXPECT_FLOAT_EQ(electric->volumeMultiplier[0], 0.35f);
}

}  // namespace
