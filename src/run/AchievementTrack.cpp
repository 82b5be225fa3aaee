/*
 * Sets the town bars from the visited-town count of the current track, afresh on each enabling.
 */
#include "run/AchievementTrack.h"

#include "catalogue/TrackManager.h"
#include "engine/core/game_object.h"
#include "online/GPG.h"

AchievementTrack* AchievementTrack::Instance = nullptr;

void AchievementTrack::Awake() {
  if (!Instance) Instance = this;
}

void AchievementTrack::OnDestroy() {
  // Destroying a second instance leaves the first one's pointer in place.
  if (Instance == this) Instance = nullptr;
}

void AchievementTrack::OnCloned(const engine::CloneMap& map) {
  for (auto& bar : townBars) map.Remap(bar);
}

void AchievementTrack::ShowAch() {
  const int track = TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : -1;
  // A track outside the table counts as 0 towns.
  const int towns = track >= 0 && track < GPG::kLocationCount ? GPG::townsVisited[static_cast<size_t>(track)] : 0;
  // With 3 towns bars 0 to 2 are on; with 7 only bar 4 is.
  for (size_t i = 0; i < townBars.size(); ++i) {
    engine::GameObject* bar = townBars[i].Get();
    if (!bar) continue;
    // Beyond four towns only the last bar stands, for "five or more".
    const bool on = track >= 0 && (towns <= 4 ? static_cast<int>(i) < towns : i == 4);
    bar->SetActive(on);
  }
}
