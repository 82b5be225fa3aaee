#include "menu/TrackTweener.h"

#include <array>
#include <cstdio>

#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "run/AchievementTrack.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "road/scenery/LockedMaterial.h"

TrackTweener* TrackTweener::Instance = nullptr;

namespace {
constexpr std::array<const char*, 10> kTitles = {"DESERT", "SNOW",   "FOREST", "JAPAN",  "VIETNAM",
                                                 "FRANCE", "MARS",   "POLAND", "MEXICO", "UKRAINE"};

int TrackCount() { return TrackManager::Instance ? TrackManager::Instance->tracksCount : 0; }

void Write(const TrackTweener::TextRef& text, const std::string& value) {
  if (engine::ui::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

void TrackTweener::Awake() { Instance = this; }

void TrackTweener::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TrackTweener::Start() {
  int track = TrackManager::Instance ? TrackManager::Instance->GetTrack() : 0;
  if (!Selectable(track)) track = 0;
  SetTrack(track);
}

std::string TrackTweener::TrackTitle(int trackIndex) {
  if (trackIndex == kLearnerPark) return "LEARNER PARK";
  if (trackIndex < 0 || trackIndex >= static_cast<int>(kTitles.size())) return {};
  return kTitles[static_cast<size_t>(trackIndex)];
}

bool TrackTweener::Selectable(int trackIndex) const {
  if (trackIndex == kLearnerPark) return true;
  return TrackManager::Instance && trackIndex >= 0 && trackIndex < TrackCount() &&
         TrackManager::Instance->TrackUnlocked(trackIndex);
}

void TrackTweener::NextTrack() { Step(1); }
void TrackTweener::PrevTrack() { Step(-1); }

void TrackTweener::Step(int direction) {
  if (picked_) return;
  // The ring runs from the learner park (-1) to the last track.
  const int ring = TrackCount() + 1;
  int track = currentTrack;
  for (int i = 0; i < ring; ++i) {
    track = (track + 1 + direction + ring) % ring - 1;
    if (Selectable(track)) break;
  }
  if (track != currentTrack) SetTrack(track);
}

void TrackTweener::SetTrack(int trackIndex) {
  if (trackIndex < kLearnerPark || trackIndex >= TrackCount()) {
    engine::Log::Warning("TrackTweener: no track ", trackIndex);
    return;
  }
  currentTrack = trackIndex;
  char number[16];
  std::snprintf(number, sizeof number, "#%03d", trackIndex + 1);
  Write(trackNumberText, number);
  Write(trackNameText, TrackTitle(trackIndex));
  if (TrackManager::Instance) TrackManager::Instance->SetTrack(trackIndex);
  if (AchievementTrack::Instance) AchievementTrack::Instance->ShowAch();
  if (LockedMaterial* look = trackLook.Get())
    look->ChangeLocked(trackIndex != kLearnerPark && !(TrackManager::Instance && TrackManager::Instance->TrackUnlocked(trackIndex)));

  const ScoresManager* scores = ScoresManager::Instance;
  if (trackIndex == kLearnerPark || !scores) {
    Write(recordText, "");
    Write(statsText, trackIndex == kLearnerPark ? "Practice without fuel or records" : "");
    return;
  }
  Write(recordText, "BEST " + std::to_string(scores->GetRecord(trackIndex)));
  char stats[64];
  std::snprintf(stats, sizeof stats, "%d runs, %.1f km", scores->GetTrackTotalDrives(trackIndex),
                scores->GetTrackTotalDistance(trackIndex));
  Write(statsText, stats);
}
