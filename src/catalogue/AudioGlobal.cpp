#include "catalogue/AudioGlobal.h"

#include "catalogue/AudioManager.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"

AudioGlobal* AudioGlobal::Instance = nullptr;
bool AudioGlobal::soundOn = true;

void AudioGlobal::Awake() {
  if (Instance && Instance != this) {
    Instance->transform().SetParent(&transform());
    if (auto* source = GetComponent<engine::AudioSource>()) engine::GameObject::Destroy(source);
    engine::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  menuMusic = GetComponent<engine::AudioSource>();
  soundOn = engine::Prefs::GetInt(kSoundKey, 1) == 1;
  engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
  AudioManager::musicOn = engine::Prefs::GetInt(AudioManager::kMusicKey, 1) == 1;
  if (engine::AudioSource* music = menuMusic.Get()) music->SetEnabled(AudioManager::musicOn);
}

void AudioGlobal::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AudioGlobal::ToggleSound() {
  soundOn = !soundOn;
  engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
  engine::Prefs::SetInt(kSoundKey, soundOn ? 1 : 0);
}

void AudioGlobal::ToggleMusic(bool isOn) {
  if (engine::AudioSource* music = menuMusic.Get()) music->SetEnabled(isOn);
}
