#pragma once
// The rows of the menu leaderboard's page. Its number of rows is the page size.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/PlayerScore.h"

class LeaderboardManager;

class PlayerScoresTable : public engine::Component {
 public:
  engine::Ref<LeaderboardManager> leadsManager;
  std::vector<engine::Ref<PlayerScore>> playerScores;  // in display order

  int PageSize() const { return static_cast<int>(playerScores.size()); }
  // Row i shows record i, or dashes past the last record; then the screen shows its list.
  void SetPlayerScores(const std::vector<Score>& scores);
  // The screen shows its error panel.
  void ShowLinkError();
  void OnCloned(const engine::CloneMap& map) override;
};
