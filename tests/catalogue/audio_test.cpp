/*
 * Checks the stored sound and music switches, the three-layer run music and the one-shot effects,
 * with audio on a silent policy and time moved on in explicit steps. Helpers build each sound
 * object inactive, fill it in and then wake it, because the components read their clips and
 * switches on waking. The two switches are static and outlive a test's objects, so the fixture
 * turns them back on afterwards. The last part assigns the content's own sounds to a manager and
 * checks that they meet what the music and brake code needs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/AudioGlobal.h"
#include "catalogue/AudioManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/boot/run_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "support/headless.h"

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A silent clip of the given length (a low sample rate keeps it small).
Clip Silence(const char* name, float seconds) {
  // At 1000 samples a second, a 16 second layer takes 16000 values.
  return engine::AudioClip::FromFloats(name, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f));
}

class AudioTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { engine::AudioSystem::SetDevicePolicy(engine::AudioSystem::DevicePolicy::Silent); }
  void TearDown() override {
    // A test that leaves a switch off would otherwise silence the tests after it.
    AudioManager::musicOn = true;
    AudioGlobal::soundOn = true;
  }
  AudioGlobal* MakeGlobal(const char* name = "AudioGlobal") {
    auto* o = engine::GameObject::Create(name);
    // Held inactive until the clip and play-on-awake are set, so the global audio wakes with its
    // music source complete and can stop it when music is stored as off.
    o->SetActive(false);
    auto* music = o->AddComponent<engine::AudioSource>();
    music->SetClip(Silence("menu", 8));
    music->SetLoop(true);
    music->SetPlayOnAwake(true);
    auto* global = o->AddComponent<AudioGlobal>();
    o->SetActive(true);
    return global;
  }
  // One-shots sounding on a source, oldest first.
  std::vector<engine::AudioSystem::Sounding> OneShots(const engine::AudioSource* source) {
    std::vector<engine::AudioSystem::Sounding> all, out;
    engine::AudioSystem::Current()->GetSounding(all);
    for (auto& s : all)
      if (s.oneShot && s.source == source) out.push_back(s);
    return out;
  }
  // Kept as members so that a test can tell by pointer which clip is sounding.
  Clip crash = Silence("crash", 1), boom = Silence("boom", 1), c0 = Silence("c0", 1), c1 = Silence("c1", 1);
  // A fourth clip is supplied on purpose, to show that the brake code never picks it.
  std::vector<Clip> brakes = {Silence("b0", 1), Silence("b1", 1), Silence("b2", 1), Silence("b3", 1)};
  // A run scene's sound manager with its clips set before it wakes, as content makes it.
  AudioManager* MakeManager() {
    auto* o = engine::GameObject::Create("AudioManager");
    o->SetActive(false);
    auto* m = o->AddComponent<AudioManager>();
    // Layers of four 4 s bars.
    m->music1AC = Silence("m1", 16);
    m->music2AC = Silence("m2", 16);
    m->music3AC = Silence("m3", 16);
    m->acSkid = Silence("skid", 2);
    m->crashSound = crash;
    m->explosionSound = boom;
    m->brakeSound = brakes;
    // Two coin clips make the random choice visible. The bollard list stays empty for the check of
    // that case.
    m->coinSound = {c0, c1};
    o->SetActive(true);
    return m;
  }
  // Unscaled time keeps running when timeScale is 0.
  double now() { return world().clock().unscaledTime; }
};

TEST_F(AudioTest, StoredSwitchesAreReadWhenTheGlobalAudioWakes) {
  AudioGlobal* global = MakeGlobal();
  EXPECT_TRUE(AudioGlobal::soundOn);
  EXPECT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(global->menuMusic->isPlaying());
  AudioGlobal::ToggleSound();
  EXPECT_EQ(headless.store().GetInt("isSoundOn"), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 0) << "sound off mutes through the listener";
  EXPECT_TRUE(global->menuMusic->isPlaying()) << "while the sources keep running";
  global->ToggleMusic(false);
  EXPECT_FALSE(global->menuMusic->isPlaying());
  global->ToggleMusic(true);
  EXPECT_TRUE(global->menuMusic->isPlaying());

  // The store now says off for both: sound through the toggle above, music through this line. The
  // next global audio has to read both on waking.
  headless.store().SetInt("isMusicOn", 0);
  engine::GameObject::Destroy(global->gameObject());
  // Lets the destruction go through first; a new global audio made while the old one lives would
  // count as a second one and be removed.
  Step();
  global = MakeGlobal();
  EXPECT_FALSE(AudioGlobal::soundOn);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(AudioManager::musicOn);
  EXPECT_FALSE(global->menuMusic->isPlaying());

  // With music off the run's layers are switched off from the start and a switch is silent.
  AudioManager* manager = MakeManager();
  Step();
  for (int layer = 1; layer <= 3; ++layer) EXPECT_FALSE(manager->Layer(layer)->isPlaying()) << layer;
  manager->PlayMusic(2);
  // Five seconds is longer than a four second bar, so a switch that was merely waiting for its bar
  // would have shown up.
  StepSeconds(5);
  for (int layer = 1; layer <= 3; ++layer) EXPECT_FALSE(manager->Layer(layer)->isPlaying()) << layer;
}

// The first instance keeps its role but is moved under the newcomer's object, while the newcomer
// loses both its AudioGlobal and its source. Code holding a pointer to the second component must
// not use it afterwards.
TEST_F(AudioTest, ASecondGlobalAudioLeavesTheFirstAsTheOnlyOne) {
  AudioGlobal* first = MakeGlobal();
  engine::GameObject* other = MakeGlobal("MenuAudio")->gameObject();
  // The components are looked for only after a frame, to give their removal time to happen.
  Step();
  EXPECT_EQ(AudioGlobal::Instance, first);
  EXPECT_EQ(first->transform().parent(), &other->transform());
  EXPECT_EQ(other->GetComponent<AudioGlobal>(), nullptr);
  EXPECT_EQ(other->GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(AudioTest, TheRunMusicStartsOnLayerOneAtFullVolume) {
  AudioManager* manager = MakeManager();
  EXPECT_FLOAT_EQ(manager->music1AS->volume(), 0.2f) << "quiet until the scene starts";
  // The skid source already runs at volume 0 from the start, so a skid later only has to raise the
  // volume.
  EXPECT_TRUE(manager->skidAS->isPlaying());
  EXPECT_EQ(manager->skidAS->volume(), 0);
  Step();
  EXPECT_TRUE(manager->music1AS->isPlaying());
  EXPECT_FALSE(manager->music2AS->isPlaying());
  EXPECT_FALSE(manager->music3AS->isPlaying());
  for (int layer = 1; layer <= 3; ++layer) EXPECT_FLOAT_EQ(manager->Layer(layer)->volume(), 0.4f);
}

TEST_F(AudioTest, ALayerSwitchNearTheBarStartCrossfadesAtOnce) {
  AudioManager* manager = MakeManager();
  Step();
  // Moves to 4.05 seconds, which is 0.05 into the second bar and inside the 0.1 second window
  // where a switch need not wait.
  StepSeconds(4.05 - manager->music1AS->time());
  double phase = std::fmod(manager->music1AS->time(), 4.0);
  ASSERT_LT(phase, 0.1);
  manager->PlayMusic(2);
  EXPECT_TRUE(manager->music2AS->isPlaying()) << "within the same frame";
  EXPECT_NEAR(manager->music2AS->time(), phase, 1e-5) << "the new layer starts at the old one's bar phase";
  // The crossfade has only begun, so the new layer is still below the full level of 0.4.
  EXPECT_LT(manager->music2AS->volume(), 0.4f);
}

TEST_F(AudioTest, ALayerSwitchMidBarWaitsForTheBarThenCrossfadesInHalfASecond) {
  AudioManager* manager = MakeManager();
  Step();
  // Two seconds into a four second bar is as far from a bar start as it can be, leaving about two
  // seconds to wait.
  StepSeconds(2.0 - manager->music1AS->time());
  ASSERT_NEAR(manager->music1AS->time(), 2.0, 1.0 / 60);
  double asked = now();
  manager->PlayMusic(2);
  EXPECT_FALSE(manager->music2AS->isPlaying());
  while (!manager->music2AS->isPlaying() && now() - asked < 5) Step();
  double started = now();
  EXPECT_NEAR(started - asked, 2.0, 2.5 / 60) << "it waits about two seconds, for the bar";
  // Allows two and a half frames, because the switch can only happen on a frame and not exactly on
  // the bar.
  EXPECT_LT(manager->music2AS->time(), 2.5f / 60) << "and joins at the start of the bar";

  while (manager->music1AS->isPlaying() && now() - started < 2) {
    // The share of the fade that is done. With the new layer at 0.1 it is 0.25, and the old one
    // must be at 0.4 × 0.75 = 0.3, so the sum stays 0.4.
    float s = manager->music2AS->volume() / 0.4f;
    EXPECT_NEAR(manager->music1AS->volume(), 0.4f * (1 - s), 1e-5) << "the two volumes add up";
    Step();
  }
  EXPECT_NEAR(now() - started, 0.5, 2.5 / 60) << "a crossfade lasts 1 / switchSpeed";
  Step();
  EXPECT_FLOAT_EQ(manager->music2AS->volume(), 0.4f);
  EXPECT_FALSE(manager->music1AS->isPlaying());
  EXPECT_FALSE(manager->music3AS->isPlaying()) << "only the new layer plays";
}

TEST_F(AudioTest, SwitchAnytimeDoesNotWaitAndTheCycleWrapsFromThreeToOne) {
  AudioManager* manager = MakeManager();
  Step();
  manager->switchAnytime = true;
  // 1.5 seconds is well past the start of the bar, so without switchAnytime the next switch would
  // have to wait.
  StepSeconds(1.5);
  manager->PlayMusic(3);  // from layer 2 in the cycle, which is not playing: phase 0
  EXPECT_TRUE(manager->music3AS->isPlaying());
  // One second outlasts the half second crossfade, so the first switch is finished before the next
  // one begins.
  StepSeconds(1);
  manager->PlayMusic(1);  // from layer 3
  EXPECT_TRUE(manager->music1AS->isPlaying());
  StepSeconds(1);
  EXPECT_FALSE(manager->music3AS->isPlaying());
}

TEST_F(AudioTest, MusicVolumeFollowsTheCarBetweenTheQuietAndTheFullLevel) {
  AudioManager* manager = MakeManager();
  Step();
  // The asked volume is held between 0.2 and 0.4: 0 becomes 0.2, 0.3 stays as it is, and 3 becomes
  // 0.4.
  const std::pair<float, float> cases[] = {{0, 0.2f}, {0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}, {3, 0.4f}};
  for (auto [in, out] : cases) {
    manager->MusicVolume(in);
    for (int layer = 1; layer <= 3; ++layer) EXPECT_FLOAT_EQ(manager->Layer(layer)->volume(), out) << in;
  }
  manager->CarCrashed();
  EXPECT_FLOAT_EQ(manager->music2AS->volume(), 0.2f);
  manager->MusicStop(true);
  for (int layer = 1; layer <= 3; ++layer) EXPECT_FALSE(manager->Layer(layer)->isPlaying());
  // Zero stands for no layer. Resuming then restores the full volume on all three but starts none;
  // with 3 set below, that layer plays again.
  manager->currentMusic = 0;
  manager->MusicStop(false);
  for (int layer = 1; layer <= 3; ++layer) {
    EXPECT_FALSE(manager->Layer(layer)->isPlaying()) << "no layer is current";
    EXPECT_FLOAT_EQ(manager->Layer(layer)->volume(), 0.4f);
  }
  manager->currentMusic = 3;
  manager->MusicStop(false);
  EXPECT_TRUE(manager->music3AS->isPlaying());
}

TEST_F(AudioTest, OneShotsSkidAndBrakes) {
  AudioManager* manager = MakeManager();
  Step();
  manager->CarCrash();
  auto shots = OneShots(manager->sfxAS.Get());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, crash.get());
  world().clock().timeScale = 0;  // the explosion follows in real time, paused or not
  // Eight frames are about 0.13 seconds and ten about 0.17, so the explosion has to come between
  // the two. The crash clip lasts a second and is still sounding, which is why the count reaches
  // two.
  Step(8);
  EXPECT_EQ(OneShots(manager->sfxAS.Get()).size(), 1u);
  Step(2);
  shots = OneShots(manager->sfxAS.Get());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].clip, boom.get());
  world().clock().timeScale = 1;
  Step();

  // Over three clips 0.99 gives index 2 and 0.0 gives index 0; over all four, 0.99 would have
  // picked index 3.
  engine::Random::Script({0.99, 0.0});
  manager->Brakes(true);
  shots = OneShots(manager->brakesAS.Get());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, brakes[2].get()) << "only the first three brake clips are used";
  EXPECT_FLOAT_EQ(shots[0].volume, 0.3f);
  manager->Brakes(false);
  shots = OneShots(manager->brakesAS.Get());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[1].clip, brakes[0].get());
  EXPECT_FLOAT_EQ(shots[1].volume, 0.6f);
  // The loudness of 0.3 or 0.6 belongs to each one-shot, while the source itself stays at 1.
  // BrakesOff silences through the source, so it also cuts shots already sounding.
  EXPECT_FLOAT_EQ(manager->brakesAS->volume(), 1);
  manager->BrakesOff();
  EXPECT_EQ(manager->brakesAS->volume(), 0);

  manager->CarRunning(1.3f, 1.0f);
  EXPECT_FLOAT_EQ(manager->skidAS->pitch(), 1.3f);
  // One call moves the volume by a rate of 20 over a frame of 1/60 second, about 0.33 of the 1.0
  // asked for, so the skid swells over several frames.
  EXPECT_NEAR(manager->skidAS->volume(), 20.0f / 60, 1e-5) << "eased towards the asked volume";
  manager->TurnOffSkid();
  EXPECT_FALSE(manager->skidAS->isPlaying());
  EXPECT_FALSE(manager->brakesAS->enabled());

  // Two coin clips: 0.6 × 2 = 1.2, which gives index 1.
  engine::Random::Script({0.6});
  manager->RandomCoin();
  shots = OneShots(manager->sfxAS.Get());
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.back().clip, c1.get());
  EXPECT_FLOAT_EQ(shots.back().volume, 0.3f);
  size_t before = shots.size();
  manager->RandomBollard();  // no bollard clips in this content: nothing, no crash
  EXPECT_EQ(OneShots(manager->sfxAS.Get()).size(), before);
}

}  // namespace

namespace {

class RunSoundsTest : public catalogue_testing::CatalogueTest {};

TEST_F(RunSoundsTest, TheRunsSoundManagerGetsEveryClipFromTheSynthesisedSounds) {
  auto* o = engine::GameObject::Create("AudioManager");
  // The clips are assigned before the manager wakes, the same order the hand-made manager above
  // uses.
  o->SetActive(false);
  auto* m = o->AddComponent<AudioManager>();
  content::AssignRunSounds(*m);
  // Gathers the addresses of the members, so a new single clip has to be added to this list to be
  // covered.
  for (const auto* clip : {&m->music1AC, &m->music2AC, &m->music3AC, &m->acSkid, &m->levelSound, &m->gasSound,
                           &m->powerSound, &m->crashSound, &m->bumpSound, &m->rocketSound, &m->hitSound,
                           &m->coinsSound, &m->gameOverSound, &m->hornSound, &m->explosionSound, &m->shutterSound})
    EXPECT_NE(*clip, nullptr);
  for (const auto* list : {&m->coinSound, &m->stampsSound, &m->brakeSound, &m->bollardSound}) {
    EXPECT_FALSE(list->empty());
    for (auto& clip : *list) EXPECT_NE(clip, nullptr);
  }
  // The brake sound is picked from the first three clips, so a shorter list would be read past its
  // end.
  EXPECT_GE(m->brakeSound.size(), 3u);
  // The layers are whole bars long, so a layer joins the others at the same phase of the bar.
  for (const auto* clip : {&m->music1AC, &m->music2AC, &m->music3AC})
    EXPECT_NEAR(std::fmod((*clip)->length(), m->trackNext), 0, 1e-3) << (*clip)->length();
  // Waking and stepping once shows that the assigned music really starts, on layer one.
  o->SetActive(true);
  Step();
  EXPECT_TRUE(m->music1AS->isPlaying());
}

}  // namespace
