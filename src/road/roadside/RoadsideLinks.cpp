/*
 * Forwards each roadside request to the manager that answers it, looking up that manager's
 * Instance at every call, so managers may come and go between calls. Callers reach it through Get,
 * which prefers an installed form over the built-in one. With no manager present, queries answer
 * zero or false and commands do nothing.
 */
#include "road/roadside/RoadsideLinks.h"

#include "catalogue/TrackManager.h"
#include "engine/scene/scene_manager.h"
#include "menu/TrackTweener.h"
#include "online/GPG.h"
#include "run/SubtitleManager.h"

namespace {
// Not owned: whoever installs a form keeps it alive until Set is called with another one or null.
RoadsideLinks* installed = nullptr;
}  // namespace

RoadsideLinks& RoadsideLinks::Get() {
  static RoadsideLinks live;
  return installed ? *installed : live;
}

void RoadsideLinks::Set(RoadsideLinks* links) { installed = links; }

std::string RoadsideLinks::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name; }

// Reads the static counts, so no GPG instance is needed; a location outside the table gives 0
// instead of indexing past it.
int RoadsideLinks::TownsVisited(int location) {
  if (location < 0 || location >= GPG::kLocationCount) return 0;
  return GPG::townsVisited[static_cast<size_t>(location)];
}

void RoadsideLinks::TownVisitAdd(int location, int count) {
  if (GPG::Instance) GPG::Instance->TownVisitAdd(location, count);
}

void RoadsideLinks::UnlockAch(const std::string& id) {
  if (GPG::Instance) GPG::Instance->UnlockAch(id);
}

void RoadsideLinks::IncrementAch(const std::string& id, int steps) {
  if (GPG::Instance) GPG::Instance->IncrementAch(id, steps);
}

void RoadsideLinks::ShowWelcome(const std::string& townName) {
  if (SubtitleManager::Instance) SubtitleManager::Instance->ShowWelcome(townName);
}

bool RoadsideLinks::TrackCatalogueExists() { return TrackManager::Instance != nullptr; }

// False can also mean that there is no catalogue; TrackCatalogueExists tells the two cases apart.
bool RoadsideLinks::TrackUnlocked(int track) { return TrackManager::Instance && TrackManager::Instance->TrackUnlocked(track); }

void RoadsideLinks::UnlockTrack(int track) {
  if (TrackManager::Instance) TrackManager::Instance->UnlockTrack(track);
}

void RoadsideLinks::SetTrack(int track) {
  if (TrackManager::Instance) TrackManager::Instance->SetTrack(track);
}

void RoadsideLinks::PickerSetTrack(int track) {
  if (TrackTweener::Instance) TrackTweener::Instance->SetTrack(track);
}
