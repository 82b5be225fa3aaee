/*
 * Keeps the screen's current map and page and switches its panels between waiting, list and error.
 * The stepping methods change the map or page and then go through ShowLeaderboard, which puts up
 * the waiting panel and asks the page source for the scores. ShowLoadedScores and ShowLoadError
 * end the waiting, and SetLastPage decides whether paging forward is allowed.
 */
#include "online/LeaderboardManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/LeaderboardPages.h"
#include "online/PlayerScoresTable.h"

LeaderboardManager* LeaderboardManager::Instance = nullptr;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void LeaderboardManager::Awake() {
  // The first screen to wake keeps the slot; a second one leaves it alone, and OnDestroy clears it
  // only for its holder. The highest map index is one less than the logo count, so nine logos give
  // 8.
  if (!Instance || Instance == this) Instance = this;
  // A screen without logos still has its first map.
  mapsNumber = std::max(0, static_cast<int>(mapLogoImages.size()) - 1);
}

void LeaderboardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LeaderboardManager::ShowLeaderboard(int mapIndex) {
  if (mapIndex < 0 || mapIndex > mapsNumber) {
    engine::Log::Info("Leaderboard screen: no map ", mapIndex, "; showing map 0");
    mapIndex = 0;
  }
  Show(leadsCanvas, true);
  Show(leadsWaitInfo, true);
  Show(leadsList, false);
  Show(leadsError, false);
  // With no logo for the map, the image keeps its present texture.
  if (engine::ui::RawImage* logo = mapLogo.Get())
    if (static_cast<size_t>(mapIndex) < mapLogoImages.size()) logo->SetTexture(mapLogoImages[static_cast<size_t>(mapIndex)]);
  currentMapIndex = mapIndex;
  if (engine::ui::Text* page = pageNumber.Get()) page->SetText("Page " + std::to_string(currentPage));
  // This call goes last: a list already held is served inside it, and that compares the request
  // with currentMapIndex and currentPage and may replace the waiting state set above.
  LoadScores(currentMapIndex, currentPage);
}

void LeaderboardManager::NextMapScores() {
  // Steps round in a circle: with mapsNumber 8, map 8 is followed by map 0. Page and last-page
  // flag belong to the old map, so both are reset before the new one is shown.
  currentMapIndex = currentMapIndex >= mapsNumber ? 0 : currentMapIndex + 1;
  lastPage = false;
  currentPage = 1;
  ShowLeaderboard(currentMapIndex);
}

void LeaderboardManager::PrevMapScores() {
  currentMapIndex = currentMapIndex <= 0 ? mapsNumber : currentMapIndex - 1;
  lastPage = false;
  currentPage = 1;
  ShowLeaderboard(currentMapIndex);
}

void LeaderboardManager::NextPageScores() {
  // The flag comes from the page source when it serves a page, so the page number cannot run past
  // the end of a served list.
  if (lastPage) return;
  ++currentPage;
  ShowLeaderboard(currentMapIndex);
}

void LeaderboardManager::PrevPageScores() {
  if (currentPage <= 1) {
    currentPage = 1;
    return;
  }
  --currentPage;
  ShowLeaderboard(currentMapIndex);
}

void LeaderboardManager::ShowLoadedScores() {
  Show(leadsWaitInfo, false);
  Show(leadsList, true);
  Show(leadsError, false);
}

void LeaderboardManager::ShowLoadError() {
  Show(leadsWaitInfo, false);
  Show(leadsList, false);
  Show(leadsError, true);
}

void LeaderboardManager::CloseLeaderboards() {
  Show(leadsCanvas, false);
  Show(leadsError, false);
}

// Leaves the error panel's own state untouched, unlike CloseLeaderboards.
void LeaderboardManager::CloseLeadsOnly() { Show(leadsCanvas, false); }

void LeaderboardManager::LoadScores(int mapIndex, int pageIndex) {
  if (LeaderboardPages* source = pages.Get()) source->LoadScores(mapIndex, pageIndex);
}

void LeaderboardManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(scoresTable);
  map.Remap(leadsCanvas);
  map.Remap(leadsWaitInfo);
  map.Remap(leadsList);
  map.Remap(leadsError);
  map.Remap(mapLogo);
  map.Remap(pageNumber);
  map.Remap(pages);
}
