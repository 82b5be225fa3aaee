/*
 * Spreads a page of records over a fixed set of rows and tells the leaderboard screen whether to
 * show the list or an error.
 */
#include "online/PlayerScoresTable.h"

#include "engine/core/game_object.h"
#include "online/LeaderboardManager.h"

void PlayerScoresTable::SetPlayerScores(const std::vector<Score>& scores) {
  for (size_t i = 0; i < playerScores.size(); ++i) {
    PlayerScore* row = playerScores[i].Get();
    if (!row) continue;
    // With 10 rows and 4 records, rows 4 to 9 get dashes; records beyond the last row are ignored.
    if (i < scores.size()) row->SetScore(scores[i]);
    else row->EmptyScore();
  }
  if (LeaderboardManager* m = leadsManager.Get()) m->ShowLoadedScores();
}

void PlayerScoresTable::ShowLinkError() {
  if (LeaderboardManager* m = leadsManager.Get()) m->ShowLoadError();
}

void PlayerScoresTable::OnCloned(const engine::CloneMap& map) {
  map.Remap(leadsManager);
  for (auto& row : playerScores) map.Remap(row);
}
