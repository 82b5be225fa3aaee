/*
 * Keeps the menu music and loads the stored sound and music switches. The first instance to wake
 * becomes the shared one; after that, Update steers the music's volume by whether an AudioManager
 * exists. Sound is switched at the listener, which affects everything heard, while music is
 * switched by enabling its source.
 */
#include "catalogue/AudioGlobal.h"

#include "catalogue/AudioManager.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"

AudioGlobal* AudioGlobal::Instance = nullptr;
bool AudioGlobal::soundOn = true;

void AudioGlobal::Awake() {
  if (Instance && Instance != this) {
    // The first instance moves under the newcomer's object and plays on. The newcomer then removes
    // only its source and this component, because its object is now the parent.
    Instance->transform().SetParent(&transform());
    if (auto* source = GetComponent<engine::AudioSource>()) engine::GameObject::Destroy(source);
    engine::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  menuMusic = GetComponent<engine::AudioSource>();
  // Read before any fade has changed it, as this is the level the music returns to.
  if (engine::AudioSource* music = menuMusic.Get()) menuVolume = music->volume();
  // With nothing stored, both switches count as on.
  soundOn = engine::Prefs::GetInt(kSoundKey, 1) == 1;
  engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
  AudioManager::musicOn = engine::Prefs::GetInt(AudioManager::kMusicKey, 1) == 1;
  if (engine::AudioSource* music = menuMusic.Get()) music->SetEnabled(AudioManager::musicOn);
}

void AudioGlobal::Update() {
  engine::AudioSource* music = menuMusic.Get();
  if (!music || !music->isActiveAndEnabled()) return;
  // Real time: a paused run (time scale 0) must not hold the fade half way.
  const bool runMusic = AudioManager::Instance != nullptr;
  const float target = runMusic ? 0.0f : menuVolume;
  // Scaled by menuVolume so the fade takes the same time at any level: at 0.6, a 0.05 second frame
  // moves it 0.06, which makes ten frames.
  const float step = engine::Time::unscaledDeltaTime() * menuVolume / kFadeSeconds;
  const float volume = engine::MoveTowards(music->volume(), target, step);
  if (volume != music->volume()) music->SetVolume(volume);
  if (runMusic && volume <= 0 && music->isPlaying()) music->Pause();
  if (!runMusic && music->isPaused()) music->UnPause();
}

void AudioGlobal::OnDestroy() {
  // A discarded duplicate is not the shared instance and must not clear the pointer.
  if (Instance == this) Instance = nullptr;
}

void AudioGlobal::ToggleSound() {
  soundOn = !soundOn;
  engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
  engine::Prefs::SetInt(kSoundKey, soundOn ? 1 : 0);
}

// Changes the source alone; neither AudioManager::musicOn nor the stored choice is written here.
void AudioGlobal::ToggleMusic(bool isOn) {
  engine::AudioSource* music = menuMusic.Get();
  if (!music) return;
  // Switched on during a run, it starts silent and stays so until the run is over.
  if (isOn && AudioManager::Instance) music->SetVolume(0);
  music->SetEnabled(isOn);
}
