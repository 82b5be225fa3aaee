/*
 * Holds the track flags and the current track in memory and mirrors them to the store. Awake
 * claims the single instance and then runs LoadSaved, which takes its track count from
 * ScoresManager if that instance already exists. The unlock, cloud parse and reset calls change
 * tracksUnlocked and then save it through WriteUnlocks. Ownership otherwise grows; ResetOwnership
 * is where flags are cleared.
 */
#include "catalogue/TrackManager.h"

#include <algorithm>

#include "catalogue/ManagerSingleton.h"
#include "catalogue/SaveText.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"

TrackManager* TrackManager::Instance = nullptr;

namespace {
// Reading and writing share this one guard, so both use the same key, digest key and addon.
constexpr savetext::Guard kUnlockGuard{TrackManager::kUnlockKey, savekeys::kTracksDigestKey,
                                       savekeys::kTracksAddon};
}

void TrackManager::Awake() {
  // An instance that fails the claim stops here, before it can read or rewrite the saved flags.
  if (!singleton::Claim(Instance, this)) return;
  LoadSaved();
  engine::Log::Info("TrackManager ready: track ", currentTrackIndex, " current");
}

void TrackManager::OnDestroy() { singleton::Release(Instance, this); }

// Sizes the flags to tracksCount, which ValidTrack relies on when it lets an index through.
void TrackManager::ResetOwnership() {
  tracksUnlocked.assign(static_cast<size_t>(tracksCount), false);
  if (tracksCount > 0) tracksUnlocked[0] = true;
}

void TrackManager::LoadSaved() {
  // The score store owns the list of tracks; without it the catalogue keeps its own count.
  tracksCount = ScoresManager::Instance ? ScoresManager::Instance->TracksCount : kDefaultTracksCount;
  ResetOwnership();

  std::string text = savetext::LoadGuarded(kUnlockGuard, kDefaultUnlockText);
  auto entries = savetext::Split(text, ';');
  // A text with more entries than tracks is ignored whole. A shorter one, such as five entries for
  // ten tracks, sets its flags and is then written back at full length.
  if (entries.size() <= static_cast<size_t>(tracksCount)) {
    for (size_t j = 0; j < entries.size(); ++j)
      if (savetext::FlagSet(entries[j])) tracksUnlocked[j] = true;
    if (entries.size() < static_cast<size_t>(tracksCount)) WriteUnlocks();
  }

  // A stored track out of range reads as the nearest one there is; one not owned as the first.
  int stored = std::clamp(engine::Prefs::GetInt(kCurrentTrackKey, 0), kLearnerPark, tracksCount - 1);
  // The learner park (-1) skips the ownership test, as it has no flag to look up. With ten tracks
  // a stored 14 has become 9 by now, and falls to 0 if track 9 is not owned.
  if (stored >= 0 && !tracksUnlocked[static_cast<size_t>(stored)]) stored = 0;
  currentTrackIndex = stored;
}

std::string TrackManager::UnlockText() const { return savetext::Join(tracksUnlocked, ';'); }
void TrackManager::WriteUnlocks() { savetext::WriteGuarded(kUnlockGuard, UnlockText()); }

void TrackManager::SetTrack(int track) {
  currentTrackIndex = track;
  engine::Prefs::SetInt(kCurrentTrackKey, track);
}

int TrackManager::GetTrackPrice(int track) const {
  // The limit is the length of the price table, not tracksCount.
  if (track < 0 || track >= static_cast<int>(trackPrice.size())) {
    engine::Log::Warning("GetTrackPrice: no track ", track);
    return 0;
  }
  return trackPrice[static_cast<size_t>(track)];
}

bool TrackManager::TrackUnlocked(int track) const {
  if (!ValidTrack(track)) {
    engine::Log::Warning("TrackUnlocked: no track ", track);
    return false;
  }
  return tracksUnlocked[static_cast<size_t>(track)];
}

void TrackManager::UnlockTrack(int track) {
  if (!ValidTrack(track)) {
    engine::Log::Warning("UnlockTrack: no track ", track);
    return;
  }
  tracksUnlocked[static_cast<size_t>(track)] = true;
  WriteUnlocks();
}

std::string TrackManager::TracksSaveGet() const { return UnlockText(); }

// Merges rather than replaces: a flag in the text can open a track, but a cleared one closes
// nothing already owned here. A text with too many entries adds nothing.
void TrackManager::TracksSaveParse(std::string_view text) {
  auto entries = savetext::Split(text, ';');
  if (entries.size() <= static_cast<size_t>(tracksCount))
    for (size_t j = 0; j < entries.size(); ++j)
      if (savetext::FlagSet(entries[j])) tracksUnlocked[j] = true;
  if (tracksCount > 0) tracksUnlocked[0] = true;
  WriteUnlocks();
}

std::string TrackManager::TracksReset() {
  ResetOwnership();
  WriteUnlocks();
  return UnlockText();
}
