/*
 * Flips the global sound state and redraws both switches from it. No copy of the state is kept
 * here, so RefreshLabels may be called again whenever the state changes.
 */
#include "menu/SoundToggle.h"

#include "catalogue/AudioGlobal.h"
#include "catalogue/AudioManager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "menu/SettingLabel.h"

void SoundToggle::Start() { RefreshLabels(); }

void SoundToggle::ToggleSound() {
  AudioGlobal::ToggleSound();
  RefreshLabels();
}

void SoundToggle::RefreshLabels() {
  const bool sound = AudioGlobal::soundOn;
  settinglabel::Show(soundTxt, sound);
  // The label reads "off" while sound is off, even if musicOn is true; the flag itself is not
  // changed here.
  settinglabel::Show(musicTxt, sound && AudioManager::musicOn);
  if (engine::ui::CanvasGroup* group = musicCG.Get()) {
    group->alpha = sound ? 1.0f : 0.5f;
    group->interactable = sound;
  }
}

void SoundToggle::OnCloned(const engine::CloneMap& map) {
  map.Remap(soundTxt);
  map.Remap(musicTxt);
  map.Remap(musicCG);
}
