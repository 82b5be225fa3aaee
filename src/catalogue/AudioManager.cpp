/*
 * Builds the run's audio sources on waking and plays everything through them. Most effects share a
 * single one-shot source, while the skid loop, the brakes and the three music layers have their
 * own, so their volumes can change separately. PlayMusic records the wanted layer and leaves the
 * crossfade to a sequence that runs over several frames. The other music methods act on the layers
 * at once.
 */
#include "catalogue/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

AudioManager* AudioManager::Instance = nullptr;
bool AudioManager::musicOn = true;

namespace {
// The level of the music after a crash, and the lower end of MusicVolume's range.
constexpr float kQuietMusic = 0.2f;
constexpr double kExplosionDelay = 0.15;
}  // namespace

engine::AudioSource* AudioManager::AddSource(const Clip& clip, bool loop) {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetLoop(loop);
  return source;
}

void AudioManager::Awake() {
  Instance = this;
  uiAS = AddSource(nullptr, false);
  engine::AudioSource* m1 = AddSource(music1AC, true);
  // Quiet only until Start, where RestartMusic raises it to maxVolume if music is on.
  m1->SetVolume(kQuietMusic);
  m1->Play();
  music1AS = m1;
  music2AS = AddSource(music2AC, true);
  music3AS = AddSource(music3AC, true);
  engine::AudioSource* skid = AddSource(acSkid, true);
  // The loop runs silently from the beginning, so CarRunning has only pitch and volume to change.
  skid->SetVolume(0);
  skid->Play();
  skidAS = skid;
  sfxAS = AddSource(nullptr, false);
  brakesAS = AddSource(nullptr, false);
  // The layers are disabled, not left out, so Layer still finds a source for later calls.
  if (!musicOn)
    for (int layer = 1; layer <= 3; ++layer) Layer(layer)->SetEnabled(false);
}

void AudioManager::Start() {
  if (musicOn) RestartMusic();
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::AudioSource* AudioManager::Layer(int index) const {
  switch (index) {
    case 2: return music2AS.Get();
    case 3: return music3AS.Get();
    default: return music1AS.Get();
  }
}

void AudioManager::Effect(const Clip& clip, float volume) {
  if (!clip) return;  // the content has no such sound
  if (engine::AudioSource* sfx = sfxAS.Get()) sfx->PlayOneShot(clip, volume);
}

void AudioManager::RandomEffect(const std::vector<Clip>& clips, float volume) {
  if (clips.empty()) return;
  Effect(clips[static_cast<size_t>(engine::Random::R(0, static_cast<int>(clips.size())))], volume);
}

void AudioManager::LevelPlay(float volume) {
  if (engine::AudioSource* ui = uiAS.Get()) ui->PlayOneShot(levelSound, volume);
}
void AudioManager::CarHit(float volume) { Effect(hitSound, volume); }
void AudioManager::CoinCollected() { Effect(coinsSound, 0.4f); }
void AudioManager::GasRefuelled() { Effect(gasSound, 1); }
void AudioManager::Coffee() {
  Effect(powerSound, 0.5f);
  Effect(rocketSound, 1);
}
void AudioManager::Rocket() { Effect(rocketSound, 1); }
void AudioManager::RandomCoin() { RandomEffect(coinSound, 0.3f); }
void AudioManager::RandomBollard() { RandomEffect(bollardSound, 0.5f); }
void AudioManager::HornClose() { Effect(hornSound, 1); }
void AudioManager::GameOver() { Effect(gameOverSound, 1); }
void AudioManager::CarBump(float volume) { Effect(bumpSound, volume); }
void AudioManager::StampSound(float volume) { RandomEffect(stampsSound, volume); }
void AudioManager::TakePhoto() { Effect(shutterSound, 1); }

void AudioManager::CarCrash() {
  Effect(crashSound, 1);
  StartSequence(Explosion());
}

engine::Sequence AudioManager::Explosion() {
  // Counted in real time, so a slowed or stopped time scale does not hold back the explosion.
  co_await engine::WaitRealSeconds(kExplosionDelay);
  Effect(explosionSound, 1);
}

void AudioManager::Brakes(bool dirt) {
  engine::AudioSource* brakes = brakesAS.Get();
  if (!brakes || brakeSound.empty()) return;
  // BrakesOff mutes the source by setting its volume to 0, so it has to be raised again or the
  // next squeal would be silent.
  brakes->SetVolume(1);
  // Picks among the first three clips at most; with two clips the choice is between those two.
  int choices = std::min(3, static_cast<int>(brakeSound.size()));
  brakes->PlayOneShot(brakeSound[static_cast<size_t>(engine::Random::R(0, choices))], dirt ? 0.3f : 0.6f);
}

void AudioManager::BrakesOff() {
  if (engine::AudioSource* brakes = brakesAS.Get()) brakes->SetVolume(0);
}

void AudioManager::CarRunning(float pitch, float volume) {
  engine::AudioSource* skid = skidAS.Get();
  if (!skid) return;
  skid->SetPitch(pitch);
  // Pitch jumps at once, volume eases. With a 0.02 second frame the factor is 0.4, so from 0
  // towards 0.5 it goes to 0.2, then 0.32.
  skid->SetVolume(engine::Lerp(skid->volume(), volume, engine::Time::deltaTime() * 20));
}

// No method of this class enables these sources again, so call it only when the driving sounds are
// finished.
void AudioManager::TurnOffSkid() {
  if (engine::AudioSource* skid = skidAS.Get()) skid->SetEnabled(false);
  if (engine::AudioSource* brakes = brakesAS.Get()) brakes->SetEnabled(false);
}

void AudioManager::SetLayerVolumes(float volume) {
  for (int layer = 1; layer <= 3; ++layer)
    if (engine::AudioSource* s = Layer(layer)) s->SetVolume(volume);
}

void AudioManager::CarCrashed() {
  SetLayerVolumes(kQuietMusic);
  if (engine::AudioSource* skid = skidAS.Get()) skid->SetVolume(0);
}

void AudioManager::MusicVolume(float volume) {
  // Input from 0.2 to 0.4 is stretched over the range from kQuietMusic to maxVolume, and input
  // beyond either end is clamped. With maxVolume at 0.4, 0.1 gives 0.2, 0.3 gives 0.3 and 1 gives
  // 0.4.
  SetLayerVolumes(kQuietMusic + (maxVolume - kQuietMusic) * engine::Clamp((volume - kQuietMusic) * 5, 0, 1));
}

// Stopping leaves currentMusic as it is, so a later call with false knows which layer to play.
void AudioManager::MusicStop(bool stop) {
  if (stop) {
    for (int layer = 1; layer <= 3; ++layer)
      if (engine::AudioSource* s = Layer(layer)) s->Stop();
    return;
  }
  SetLayerVolumes(maxVolume);
  if (currentMusic >= 1 && currentMusic <= 3)
    if (engine::AudioSource* s = Layer(currentMusic)) s->Play();
}

void AudioManager::RestartMusic() {
  for (int layer = 1; layer <= 3; ++layer) {
    engine::AudioSource* s = Layer(layer);
    if (!s) continue;
    s->SetVolume(maxVolume);
    s->SetTime(0);
    if (layer == 1) s->Play();
    else s->Stop();
  }
}

void AudioManager::PlayMusic(int index) {
  // Stored before the sequence starts, because the sequence reads it to choose its layers.
  currentMusic = index;
  StartSequence("NextMusicDelayed", NextMusicDelayed());
}

engine::Sequence AudioManager::NextMusicDelayed() {
  int cur = currentMusic == 2 || currentMusic == 3 ? currentMusic : 1;
  // The layer to fade out is worked out from the index, not from what is sounding: 3 before 1, 1
  // before 2, 2 before 3. Callers are expected to move through the layers in that order.
  int prevIndex = cur == 1 ? 3 : cur - 1;
  engine::Ref<engine::AudioSource> prevRef = Layer(prevIndex), curRef = Layer(cur);
  auto phaseOf = [this, &prevRef] {
    engine::AudioSource* prev = prevRef.Get();
    // Position within the bar: 9.5 seconds into the clip with a 4 second bar is 1.5. Without an
    // old layer it is 0, which ends any waiting.
    return prev ? std::fmod(prev->time(), trackNext) : 0.0f;
  };

  float phase = phaseOf();
  float lastBeat = phase;
  float start = phase;
  // Less than 0.1 seconds into a bar still counts as its start, so the switch happens at once from
  // the current phase.
  if (!(phase < 0.1f || switchAnytime)) {
    // Wait for the bar to wrap, then start the new layer in the following frame at the phase the
    // old one had when it wrapped.
    while (true) {
      co_await engine::NextFrame();
      phase = phaseOf();
      // The phase only drops when a new bar begins, for example from 3.98 to 0.01; the new layer
      // then starts at 0.01.
      if (phase < lastBeat) {
        start = phase;
        co_await engine::NextFrame();
        break;
      }
      lastBeat = phase;
    }
  }

  if (engine::AudioSource* next = curRef.Get()) {
    // Set to the old layer's phase and silent, so the two are aligned before the new one can be
    // heard.
    next->SetTime(start);
    next->SetVolume(0);
    next->Play();
  }
  float s = 0;
  do {
    // Uses scaled time, so the crossfade stands still while the time scale is 0.
    s += engine::Time::deltaTime() * switchSpeed;
    if (engine::AudioSource* prev = prevRef.Get()) prev->SetVolume(engine::Lerp(maxVolume, 0, s));
    if (engine::AudioSource* next = curRef.Get()) next->SetVolume(engine::Lerp(0, maxVolume, s));
    co_await engine::NextFrame();
  } while (s <= 1);
  // Stopped only after its fade has ended, so the music is not cut off.
  if (engine::AudioSource* prev = prevRef.Get()) prev->Stop();
  co_await engine::NextFrame();
  // Settles on exactly maxVolume, whatever the last fade step left.
  if (engine::AudioSource* next = curRef.Get()) next->SetVolume(maxVolume);
}
