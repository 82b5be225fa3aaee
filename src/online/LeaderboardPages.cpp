/*
 * Fetches a map's scores once, keeps them sorted and cuts pages out of them. LoadScores either
 * serves from the kept list or starts a request, whose answer goes through OnLoaded into loaded_
 * and then to Serve. loading_ holds the maps with a request under way, so a map is not asked for
 * twice at once.
 */
#include "online/LeaderboardPages.h"

#include <algorithm>

#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "online/DatabaseManager.h"
#include "online/LeaderboardManager.h"
#include "online/PlayerScoresTable.h"

void LeaderboardPages::LoadScores(int mapIndex, int pageIndex) {
  if (loaded_.count(mapIndex)) {
    Serve(mapIndex, pageIndex);
    return;
  }
  if (loading_.count(mapIndex)) return;  // its answer serves whatever page is shown then
  DatabaseManager* client = DatabaseManager::Instance;
  // The map is not marked as loading on this path, so a later call tries again.
  if (!client) {
    // Without the client nothing would ever come: say so instead of waiting.
    if (PlayerScoresTable* table = scoresTable.Get()) table->ShowLinkError();
    return;
  }
  // Marked before the request, so that the answer finds the mark to erase even if it comes back
  // within the call.
  loading_.insert(mapIndex);
  const int best = ScoresManager::Instance ? ScoresManager::Instance->GetRecord(mapIndex) : 0;
  // The callback holds a Ref rather than a bare this, and does nothing if the component is gone
  // when the answer arrives.
  engine::Ref<LeaderboardPages> self(this);
  client->GetLeaderboard(mapIndex, best, [self, mapIndex](const ScoreSet& scores) {
    if (LeaderboardPages* pages = self.Get()) pages->OnLoaded(mapIndex, scores);
  });
}

void LeaderboardPages::OnLoaded(int mapIndex, const ScoreSet& scores) {
  loading_.erase(mapIndex);
  ScoreSet list = scores;
  // The player's best belongs on the board, unless the server already sent it.
  const PlayerManager* player = PlayerManager::Instance;
  // The record is read again here, since it may have changed while the request was open.
  const int best = ScoresManager::Instance ? ScoresManager::Instance->GetRecord(mapIndex) : 0;
  if (player && best > 0 && !player->GetPlayerId().empty() &&
      std::none_of(list.scores.begin(), list.scores.end(), [&](const ScoreData& s) { return s.user_id == player->GetPlayerId(); })) {
    ScoreData own;
    own.user_id = player->GetPlayerId();
    own.user_nickname = player->GetPlayerName();
    own.user_avatar_id = player->GetAvatarIndex();
    own.user_score = best;
    own.map_id = mapIndex;
    list.scores.push_back(own);
  }
  list.SortDescending();
  loaded_[mapIndex] = std::move(list.scores);
  // Uses the page shown now, not the one first asked for, as the player may have paged on while
  // waiting.
  if (const LeaderboardManager* m = leadsManager.Get()) Serve(mapIndex, m->currentPage);
}

void LeaderboardPages::Serve(int mapIndex, int pageIndex) {
  LeaderboardManager* m = leadsManager.Get();
  PlayerScoresTable* table = scoresTable.Get();
  if (!m || !table || !m->CurrentMap(mapIndex, pageIndex)) return;
  // Both callers make sure the map has an entry first, so this lookup does not create one.
  const std::vector<ScoreData>& list = loaded_[mapIndex];
  const size_t size = static_cast<size_t>(std::max(1, table->PageSize()));
  // With 10 rows a page, page 2 starts at index 10 and shows places 11 to 20.
  const size_t first = static_cast<size_t>(std::max(0, pageIndex - 1)) * size;
  std::vector<Score> page;
  for (size_t i = first; i < list.size() && i < first + size; ++i)
    page.emplace_back(static_cast<int>(i) + 1, list[i].user_nickname, list[i].user_score);
  // For 25 scores and 10 rows, page 2 ends at 20 and is not last, while page 3 reaches 30 and is.
  // An empty list makes page 1 the last.
  m->SetLastPage(first + size >= list.size());
  table->SetPlayerScores(page);
}

const std::vector<ScoreData>* LeaderboardPages::Loaded(int mapIndex) const {
  // Uses find rather than [], which would add an empty list that LoadScores then takes for a
  // loaded one.
  auto it = loaded_.find(mapIndex);
  return it == loaded_.end() ? nullptr : &it->second;
}

void LeaderboardPages::OnCloned(const engine::CloneMap& map) {
  map.Remap(leadsManager);
  map.Remap(scoresTable);
}
