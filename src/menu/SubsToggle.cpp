/*
 * Loads the subtitles setting into the flag SubtitleManager holds, then flips, shows and stores it
 * on each toggle.
 */
#include "menu/SubsToggle.h"

#include "engine/core/game_object.h"
#include "menu/SettingLabel.h"
#include "run/SubtitleManager.h"

void SubsToggle::Awake() {
  // The default of 1 means subtitles are on until a player switches them off.
  SubtitleManager::subtitlesOn = settinglabel::Stored(SubtitleManager::kSettingKey, 1);
  settinglabel::Show(subTxt, SubtitleManager::subtitlesOn);
}

void SubsToggle::ToggleSubs() {
  SubtitleManager::subtitlesOn = !SubtitleManager::subtitlesOn;
  settinglabel::Show(subTxt, SubtitleManager::subtitlesOn);
  settinglabel::Store(SubtitleManager::kSettingKey, SubtitleManager::subtitlesOn);
}

void SubsToggle::OnCloned(const engine::CloneMap& map) { map.Remap(subTxt); }
