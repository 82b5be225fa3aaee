/*
 * Flips the shared music flag, then shows it on the label, stores it under the music key and
 * passes it to the audio object if there is one.
 */
#include "menu/MusicToggle.h"

#include "catalogue/AudioGlobal.h"
#include "catalogue/AudioManager.h"
#include "engine/core/game_object.h"
#include "menu/SettingLabel.h"

void MusicToggle::Start() { settinglabel::Show(musicTxt, AudioManager::musicOn); }

void MusicToggle::ToggleMusic() {
  AudioManager::musicOn = !AudioManager::musicOn;
  settinglabel::Show(musicTxt, AudioManager::musicOn);
  settinglabel::Store(AudioManager::kMusicKey, AudioManager::musicOn);
  if (AudioGlobal::Instance) AudioGlobal::Instance->ToggleMusic(AudioManager::musicOn);
}

void MusicToggle::OnCloned(const engine::CloneMap& map) { map.Remap(musicTxt); }
