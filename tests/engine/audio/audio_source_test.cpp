/*
 * Plays constant-valued clips through audio sources in a headless world and checks their state
 * after a known number of frames. Step runs frames of 1/60 s by default, so 30 frames are half a
 * second of real time and the expected playback times follow from that and the pitch. The source
 * cases look at the component, at the list of sounds the audio system reports and, when OpenAL
 * runs on its silent driver, at the voice in the back end itself. The listener cases check the
 * shared volume and which listener is current.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/headless.h"

using namespace engine;

namespace {
constexpr int kRate = 8000;

// The sample count is seconds times the rate, so 0.25 s at 8000 Hz is 2000 samples. The level of
// the samples does not matter to the tests; only the length does.
std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "clip") {
  return AudioClip::FromFloats(name, kRate, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f));
}

class AudioSourceTest : public testing_support::HeadlessTest {
 protected:
  // The source comes back set up but silent, so each test decides when its clock starts. The clip
  // is set before anything plays because changing the clip stops playback.
  AudioSource* MakeSource(float clipSeconds = 1.0f, bool loop = false) {
    auto* o = GameObject::Create("speaker");
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(Clip(clipSeconds));
    s->SetLoop(loop);
    return s;
  }
  // Asks the audio system rather than the source, so it shows what is sounding across the whole
  // world, one-shots included.
  std::vector<AudioSystem::Sounding> Sounding() {
    std::vector<AudioSystem::Sounding> out;
    AudioSystem::Current()->GetSounding(out);
    return out;
  }
};
}  // namespace

// Playback time follows the real clock times the pitch; a loop wraps, a single play ends at 0.
TEST_F(AudioSourceTest, TimeAdvancesByPitchAndWrapsOrEnds) {
  // Each row starts a 1 s clip, runs the given frames and names the state expected afterwards.
  // Clip time is frames / 60 x pitch: 45 frames at pitch 2 make 1.5 s, which a loop wraps to 0.5.
  // The 59-frame row stops one frame short of the end to show that a single play does not finish
  // early.
  struct Case {
    bool loop;
    float pitch;
    int frames;
    bool playing;
    float time;
  } cases[] = {
      {true, 1.0f, 90, true, 0.5f},    // 1.5 s into a 1 s loop
      {false, 1.0f, 90, false, 0.0f},  // ended after 1 s, rewound
      {false, 1.0f, 59, true, 59.0f / 60},
      {true, 2.0f, 45, true, 0.5f},    // double speed: 1.5 s of clip in 0.75 s
      {false, 0.5f, 90, true, 0.75f},  // half speed: still going
      {false, 0.0f, 90, true, 0.0f},   // held still
      {true, 3.0f, 60, true, 0.0f},    // three whole turns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " pitch " << c.pitch << " frames " << c.frames);
    AudioSource* s = MakeSource(1.0f, c.loop);
    s->SetPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Step(c.frames);
    EXPECT_EQ(s->isPlaying(), c.playing);
    float t = s->time();
    if (c.loop && t > 0.9f) t -= 1.0f;  // a wrap that lands on a hair below a whole turn
    EXPECT_NEAR(t, c.time, 1e-3f);
    // Destroying waits for the end of a frame, so the extra Step removes this source before the
    // next row makes its own.
    GameObject::Destroy(s->gameObject());
    Step();
  }
}

TEST_F(AudioSourceTest, PlayStartsFromTheTimeSetBeforeIt) {
  AudioSource* s = MakeSource(4.0f, true);
  s->SetTime(2.5f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 2.5f);
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 2.5f);
  Step(30);
  EXPECT_NEAR(s->time(), 3.0f, 1e-4f);
  // Without a new SetTime, playing again starts over.
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  // Seeking a playing loop past its end wraps.
  s->SetTime(9.0f);
  // 9 s in a 4 s loop is two whole turns and 1 s more.
  EXPECT_NEAR(s->time(), 1.0f, 1e-5f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  s->Play();
  EXPECT_FLOAT_EQ(s->time(), 0.0f) << "Stop forgets a time set earlier";
}

TEST_F(AudioSourceTest, SeekingASinglePlayPastItsEndStopsIt) {
  AudioSource* s = MakeSource(1.0f, false);
  s->Play();
  // Without a loop there is nowhere to wrap to, so a seek to 5 s in a 1 s clip counts as reaching
  // the end: the source stops and its time returns to 0.
  s->SetTime(5.0f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeUntilUnPause) {
  AudioSource* s = MakeSource(2.0f);
  s->Play();
  Step(30);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // A paused source reports that it is not playing yet keeps its place. The 60 frames here add
  // nothing, so the total is 0.5 s before the pause and 0.5 s after it.
  Step(60);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s->UnPause();
  Step(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameClockIsStopped) {
  AudioSource* s = MakeSource(2.0f);
  s->Play();
  // A time scale of 0 stops the game clock, but playback still moves 0.5 s in 30 frames. Code that
  // must hush sounds during a game pause has to pause the sources itself.
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
  // The source loops, yet its one-shots do not: each ends after its own clip length.
  AudioSource* s = MakeSource(2.0f, true);
  s->SetVolume(0.5f);
  auto shot = Clip(0.25f, "shot");
  s->PlayOneShot(shot, 0.6f);
  Step(6);  // 0.1 s
  s->PlayOneShot(shot, 1.0f);
  EXPECT_EQ(s->oneShotCount(), 2);
  EXPECT_FALSE(s->isPlaying()) << "one-shots are not the source's clip";
  // The list gives the older one-shot first. Its volume is 0.5 x 0.6 = 0.3 and its time is the 6
  // frames since it began.
  auto now = Sounding();
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0].clip, shot.get());
  EXPECT_TRUE(now[0].oneShot);
  EXPECT_NEAR(now[0].time, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(now[0].volume, 0.3f);  // source volume x scale
  EXPECT_FLOAT_EQ(now[1].volume, 0.5f);
  // 6 + 9 frames make 15, exactly 0.25 s for the first shot. The second began 6 frames later, so
  // it needs 6 more.
  Step(9);  // the first has run its 0.25 s
  EXPECT_EQ(s->oneShotCount(), 1);
  Step(6);
  EXPECT_EQ(s->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
  AudioSource* s = MakeSource(1.0f);
  s->Play();
  s->PlayOneShot(Clip(1.0f, "shot"));
  s->Stop();
  EXPECT_EQ(s->oneShotCount(), 0);
  EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioSourceTest, TheOldestOneShotMakesRoomWhenAllVoicesSound) {
  AudioSource* s = MakeSource(1.0f);
  auto first = Clip(5.0f, "first");
  auto other = Clip(5.0f, "other");
  s->PlayOneShot(first);
  // The frame in between makes the first shot clearly the oldest. Filling every voice after it
  // asks for one more than there is room for, and the count stays at the limit because the first
  // gives way.
  Step();
  for (int i = 0; i < AudioSystem::kOneShotVoices; ++i) s->PlayOneShot(other);
  EXPECT_EQ(s->oneShotCount(), AudioSystem::kOneShotVoices);
  for (auto& playing : Sounding()) EXPECT_EQ(playing.clip, other.get());
}

TEST_F(AudioSourceTest, SwitchedOffSourcesAreSilent) {
  AudioSource* s = MakeSource(1.0f, true);
  s->Play();
  s->PlayOneShot(Clip(1.0f, "shot"));
  // Switching the object off ends the clip and the one-shots outright rather than pausing them, so
  // switching it back on resumes nothing.
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 0);
  s->Play();
  EXPECT_FALSE(s->isPlaying()) << "a switched-off source plays nothing";
  s->gameObject()->SetActive(true);
  EXPECT_FALSE(s->isPlaying()) << "without play-on-awake it stays quiet";

  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  // Setting the flag while the component is disabled plays nothing yet; the enable that follows
  // starts the clip from 0.
  s->SetPlayOnAwake(true);
  s->SetEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeSoundsOnEveryEnable) {
  auto* o = GameObject::Create("loop");
  // The object is off while the source is set up, so clip and loop are in place before the first
  // enable plays them.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->SetClip(Clip(1.0f));
  s->SetLoop(true);
  s->SetPlayOnAwake(true);
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  Step(30);
  // Off and on again after half a second: the clip restarts at 0 instead of going on from 0.5.
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ACopyHasTheSettingsButPlaysNothing) {
  AudioSource* s = MakeSource(1.0f, true);
  s->SetVolume(0.3f);
  s->SetPitch(1.5f);
  s->SetPositional(true);
  s->SetDistances(2, 40);
  s->Play();
  GameObject* copy = World::Get().Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip(), s->clip());
  EXPECT_TRUE(c->loop());
  EXPECT_FLOAT_EQ(c->volume(), 0.3f);
  EXPECT_FLOAT_EQ(c->pitch(), 1.5f);
  EXPECT_TRUE(c->positional());
  EXPECT_FLOAT_EQ(c->maxDistance(), 40.0f);
  EXPECT_FALSE(c->isPlaying());
  // No frame has run since the original was started, so both clocks begin together and read 6 / 60
  // x 1.5 = 0.15. That they agree also shows the copy kept the pitch.
  c->Play();
  Step(6);
  EXPECT_NEAR(c->time(), 0.15f, 1e-4f);  // pitch 1.5
  EXPECT_NEAR(s->time(), 0.15f, 1e-4f);
}

TEST_F(AudioSourceTest, BadValuesFallBackSafely) {
  AudioSource* s = MakeSource(1.0f);
  // Volume is held to 0..1 and a negative pitch becomes 0, but a pitch that is not a number falls
  // back to 1, since it cannot be clamped to a range.
  s->SetVolume(4.0f);
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  s->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(s->volume(), 0.0f);
  s->SetPitch(-2.0f);
  EXPECT_FLOAT_EQ(s->pitch(), 0.0f);
  s->SetPitch(std::nanf(""));
  EXPECT_FLOAT_EQ(s->pitch(), 1.0f);
  int warnings = Log::WarningCount();
  // A minimum above the maximum is refused with a warning, and the minimum stays at 1.
  s->SetDistances(10, 5);
  EXPECT_EQ(Log::WarningCount(), warnings + 1);
  EXPECT_FLOAT_EQ(s->minDistance(), 1.0f);

  // Taking the clip away is allowed and silent; it is Play and PlayOneShot without a clip that
  // warn, once each.
  s->SetClip(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Log::WarningCount(), warnings + 2);
  s->PlayOneShot(nullptr);
  EXPECT_EQ(s->oneShotCount(), 0);
  EXPECT_EQ(Log::WarningCount(), warnings + 3);
  s->SetClip(AudioClip::FromFloats("empty", kRate, {}));
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOneThatPlays) {
  AudioSource* s = MakeSource(1.0f, true);
  s->Play();
  s->SetClip(Clip(2.0f));
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ListenerVolumeIsOneValuePerWorld) {
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::SetVolume(0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  // Out-of-range values are clamped, so 7 becomes 1.
  AudioListener::SetVolume(7);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  // Muting through the listener leaves the sources running.
  AudioSource* s = MakeSource(1.0f, true);
  AudioListener::SetVolume(0);
  s->Play();
  Step(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, TheListenerObjectIsTheOneLastSwitchedOn) {
  auto* a = GameObject::Create("cam a")->AddComponent<AudioListener>();
  auto* b = GameObject::Create("cam b")->AddComponent<AudioListener>();
  EXPECT_EQ(AudioSystem::Current()->listener(), b);
  // Switching off the current listener does not hand over to another one that is still on. The
  // first camera takes over only once it is enabled again.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(AudioSystem::Current()->listener(), nullptr);
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(AudioSystem::Current()->listener(), a);
}

TEST_F(AudioSourceTest, TheDeviceOpensOnTheFirstSound) {
  AudioSource* s = MakeSource(1.0f);
  // Making a source opens no device; the back end stays "none" until something plays.
  EXPECT_STREQ(AudioSystem::Current()->backendName(), "none");
  s->Play();
  EXPECT_STRNE(AudioSystem::Current()->backendName(), "none");
}

TEST_F(AudioSourceTest, SilentPolicyUsesTheNullBackEnd) {
  // The policy is static and outlives this test, so it goes back to Auto right after Play. By then
  // the first sound has opened the null back end, which the reset does not change.
  AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Silent);
  AudioSource* s = MakeSource(1.0f);
  s->Play();
  AudioSystem::SetDevicePolicy(AudioSystem::DevicePolicy::Auto);
  EXPECT_STREQ(AudioSystem::Current()->backendName(), "null");
  Step(30);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
}

// With OpenAL Soft's silent driver the real library path runs: the AL source plays with the
// source's volume and pitch, and stops when the source does.
TEST_F(AudioSourceTest, OpenAlSourcesFollowTheSourceState) {
  // ALSOFT_DRIVERS picks the driver OpenAL Soft uses. Without the silent one the test is skipped,
  // so it never depends on real sound hardware.
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (!drivers || std::strcmp(drivers, "null") != 0) GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
  AudioSource* s = MakeSource(1.0f, true);
  s->SetVolume(0.4f);
  s->SetPitch(1.25f);
  s->Play();
  AudioSystem* sys = AudioSystem::Current();
  ASSERT_STREQ(sys->backendName(), "openal");
  AudioBackend::VoiceReport report;
  ASSERT_TRUE(sys->backend().Inspect(sys->voiceOf(*s), report));
  EXPECT_TRUE(report.sounding);
  EXPECT_FLOAT_EQ(report.gain, 0.4f);
  EXPECT_FLOAT_EQ(report.pitch, 1.25f);
  s->SetVolume(0.1f);
  // The new volume is given a frame to reach the voice before it is read, whereas a pause or stop
  // is read back with no frame in between.
  Step();
  ASSERT_TRUE(sys->backend().Inspect(sys->voiceOf(*s), report));
  EXPECT_FLOAT_EQ(report.gain, 0.1f);
  s->Pause();
  ASSERT_TRUE(sys->backend().Inspect(sys->voiceOf(*s), report));
  EXPECT_FALSE(report.sounding);
  s->UnPause();
  s->Stop();
  ASSERT_TRUE(sys->backend().Inspect(sys->voiceOf(*s), report));
  EXPECT_FALSE(report.sounding);
}
