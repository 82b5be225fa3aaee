/*
 * Drives ParticleSystem through counted frames and checks how many particles live, where they are
 * and how they look. Make gives an emitter that is silent unless asked, with particles that stand
 * still and live 1 s, and each test changes the settings it is about. Expected counts follow from
 * rate, lifetime and elapsed time at 60 frames a second. Tests near a boundary allow one particle
 * of difference or step a frame beyond it.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/headless.h"

using namespace engine;

namespace {
class ParticleTest : public testing_support::HeadlessTest {
 protected:
  // A quiet emitter: nothing until told.
  ParticleSystem* Make(bool playOnAwake = false, float rate = 0) {
    auto* o = GameObject::Create("fx");
    // Kept off while it is being set up: play-on-awake acts when the object is switched on, and
    // must then find the settings below and not the defaults.
    o->SetActive(false);
    auto* p = o->AddComponent<ParticleSystem>();
    p->main.playOnAwake = playOnAwake;
    p->main.startLifetime = 1.0f;
    p->main.startSpeed = 0.0f;
    p->emission.rateOverTime = rate;
    o->SetActive(true);
    return p;
  }
};
}  // namespace

TEST_F(ParticleTest, EmitMakesParticlesThatLiveOutTheirLifetime) {
  ParticleSystem* p = Make();
  p->Emit(4);
  EXPECT_EQ(p->particleCount(), 4);
  EXPECT_FALSE(p->isPlaying()) << "emitting by hand does not start the system";
  // Sets the two groups half a second apart, so that they run out at different times.
  Step(30);
  p->Emit(2);
  EXPECT_EQ(p->particleCount(), 6);
  // 61 frames after the first group, so it is safely beyond 1 s, while the second group is just
  // over half way.
  Step(31);  // the first four are past 1 s
  EXPECT_EQ(p->particleCount(), 2);
  Step(30);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleTest, EmissionRateOverTime) {
  struct Case {
    float rate, lifetime, seconds;
    int expected;
  } cases[] = {
      {10, 5, 1.0f, 10},    // all still alive
      {10, 5, 0.55f, 5},    // fractions carry over between frames
      {30, 0.5f, 2.0f, 15},  // steady state: rate x lifetime
      {0, 5, 1.0f, 0},
  };
  // At a rate of 10, a frame brings a sixth of a particle. Rounding that in each frame would never
  // emit any, so the remainder has to be carried: 0.55 s give 5.5, seen as 5. In the third case 60
  // are born in 2 s, but only those of the last 0.5 s are alive, which is 15.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << " life " << c.lifetime << " for " << c.seconds);
    ParticleSystem* p = Make(false, c.rate);
    p->main.startLifetime = c.lifetime;
    p->Play();
    StepSeconds(c.seconds);
    EXPECT_NEAR(p->particleCount(), c.expected, 1);
    // Each case has its own emitter, and the old one is gone before the next is made.
    GameObject::Destroy(p->gameObject());
    Step();
  }
}

TEST_F(ParticleTest, ChangingTheRateWhilePlayingTakesEffectAtOnce) {
  ParticleSystem* p = Make(true, 60);
  Step(60);
  int before = p->particleCount();
  EXPECT_NEAR(before, 60, 1);
  p->emission.rateOverTime = 0;
  // One was born per frame, so half of the 60 reach the age of 1 s in these 30 frames.
  Step(30);
  EXPECT_LE(p->particleCount(), before);
  EXPECT_NEAR(p->particleCount(), 30, 1) << "the first half second's particles died, none came";
}

TEST_F(ParticleTest, AOneCycleSystemStopsAfterItsDuration) {
  ParticleSystem* p = Make(false, 20);
  p->main.looping = false;
  p->main.duration = 0.5f;
  p->main.startLifetime = 0.25f;
  p->Play();
  // Emission ends exactly here, but the last particles were born shortly before and live 0.25 s
  // more, to about 0.75 s. Emitting and playing therefore end at different times.
  StepSeconds(0.5);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying()) << "it plays on while its particles live";
  StepSeconds(0.5);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, BurstsGoOutOnPlayAndEachCycle) {
  ParticleSystem* p = Make();
  p->main.duration = 1.0f;
  p->main.startLifetime = 10.0f;
  // Times count from the start of a cycle. With a 1 s cycle the total goes 5 at 0 s, 8 at 0.5 s,
  // 13 at 1 s when the first burst comes round again, and 16 at 1.5 s. The long lifetime keeps
  // deaths out of the sums.
  p->emission.bursts = {{0, 5}, {0.5f, 3}};
  p->Play();
  EXPECT_EQ(p->particleCount(), 5) << "a burst at 0 is seen in the frame it plays";
  StepSeconds(0.5);
  EXPECT_EQ(p->particleCount(), 8);
  StepSeconds(0.5);
  EXPECT_EQ(p->particleCount(), 13);
  StepSeconds(0.5);
  EXPECT_EQ(p->particleCount(), 16);
}

TEST_F(ParticleTest, StopEndsEmissionAndClearOrSwitchingOffEndsParticles) {
  ParticleSystem* p = Make(true, 60);
  Step(30);
  int n = p->particleCount();
  p->Stop();
  // The oldest are 40 frames old at most, short of their 60, so the count could change only
  // through new ones.
  Step(10);
  EXPECT_EQ(p->particleCount(), n) << "none are born, none have died yet";
  // With true it removes the living particles too, at once and without a frame.
  p->Stop(true);
  EXPECT_EQ(p->particleCount(), 0);

  p->Play();
  Step(30);
  p->gameObject()->SetActive(false);
  EXPECT_EQ(p->particleCount(), 0);
  p->gameObject()->SetActive(true);
  EXPECT_TRUE(p->isPlaying()) << "play-on-awake starts it again";
}

TEST_F(ParticleTest, AStoppedGameClockFreezesParticles) {
  ParticleSystem* p = Make(true, 60);
  Step(30);
  int n = p->particleCount();
  Time::SetTimeScale(0);
  // Two seconds' worth of frames, twice the lifetime: if any time reached the particles, all of
  // the old ones would be gone.
  Step(120);
  EXPECT_EQ(p->particleCount(), n);
}

TEST_F(ParticleTest, ParticlesMoveInTheirSimulationSpace) {
  for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
    ParticleSystem* p = Make();
    p->main.simulationSpace = space;
    p->shape.type = ParticleSystem::ShapeType::Point;
    p->main.startSpeed = 2.0f;  // along the emitter's forward
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetRotation(Euler(0, 90, 0));  // forward is +x
    p->Emit(1);
    // Half a second at speed 2 is one unit along +x, from 10 to 11 in either space.
    StepSeconds(0.5);
    const auto& q = p->particles().at(0);
    EXPECT_NEAR(Distance(p->WorldPosition(q), {11, 0, 0}), 0.0f, 1e-3f);
    p->transform().SetPosition({0, 0, 0});
    // Read without a frame in between: a local particle is placed through the emitter's transform
    // as it is now, so it follows at once. Its offset of one unit along +x remains, as the
    // rotation did not change.
    Vec3 after = p->WorldPosition(p->particles().at(0));
    if (space == ParticleSystem::SimulationSpace::World) EXPECT_NEAR(Distance(after, {11, 0, 0}), 0.0f, 1e-3f);
    else EXPECT_NEAR(Distance(after, {1, 0, 0}), 0.0f, 1e-3f) << "local particles go with the emitter";
    GameObject::Destroy(p->gameObject());
    Step();
  }
}

TEST_F(ParticleTest, StartSizeColourAndLifeCurves) {
  ParticleSystem* p = Make();
  p->main.startSize = 2.0f;
  p->main.startSizeMultiplier = 1.5f;
  p->main.startColor = {1, 0.5f, 0.25f, 1};
  p->colorOverLifetime.enabled = true;
  p->colorOverLifetime.color = Gradient({{Vec3(1), 0}}, {{1, 0}, {0, 1}});
  p->sizeOverLifetime.enabled = true;
  p->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
  p->Emit(1);
  // The base size, 2 times 1.5. It stays as it was at birth, while the curve acts on the current
  // size.
  EXPECT_FLOAT_EQ(p->particles()[0].startSize, 3.0f);
  StepSeconds(0.5);
  const auto& q = p->particles()[0];
  EXPECT_NEAR(q.color.a, 0.5f, 0.02f);
  // The gradient is white throughout and multiplies the start colour, so green keeps its 0.5 and
  // only alpha fades.
  EXPECT_NEAR(q.color.g, 0.5f, 1e-5f);
  // The curve is at one half by then, and half of 3 is 1.5.
  EXPECT_NEAR(q.size, 1.5f, 0.05f);
}

TEST_F(ParticleTest, TheBufferIsMadeOnceAndCapsTheCount) {
  ParticleSystem* p = Make(true, 1000);
  p->main.maxParticles = 50;
  p->Play();
  size_t capacity = p->particles().capacity();
  // At about 17 births a frame the limit of 50 is reached within a few frames, and the rest of the
  // run presses against it.
  Step(120);
  EXPECT_EQ(p->particleCount(), 50);
  p->Emit(10);
  EXPECT_EQ(p->particleCount(), 50);
  // An equal capacity means that the vector did not have to grow for all those births.
  EXPECT_EQ(p->particles().capacity(), capacity) << "no growth while running";
  int warnings = Log::WarningCount();
  // A negative count is reported, not silently taken as nothing.
  p->Emit(-3);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
}

TEST_F(ParticleTest, TheSystemListsWhatTheRendererDraws) {
  ParticleSystem* p = Make(true, 10);
  auto& list = AnimationSystem::Current()->particleSystems();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], p);
  p->gameObject()->SetActive(false);
  // The list drops the emitter as soon as it is switched off, with no frame needed.
  EXPECT_TRUE(AnimationSystem::Current()->particleSystems().empty());
}

TEST_F(ParticleTest, ACopyKeepsTheSettingsAndStartsEmpty) {
  ParticleSystem* p = Make(true, 10);
  p->main.maxParticles = 7;
  p->shape.type = ParticleSystem::ShapeType::Sphere;
  Step(30);
  GameObject* copy = World::Get().Instantiate(p->gameObject());
  auto* c = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(c->main.maxParticles, 7);
  EXPECT_EQ(c->shape.type, ParticleSystem::ShapeType::Sphere);
  EXPECT_TRUE(c->isPlaying());
  // The original has about five by now. Settings are copied, living particles are not, and the
  // copy starts by its own play-on-awake.
  EXPECT_EQ(c->particleCount(), 0);
}
