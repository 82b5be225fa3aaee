#pragma once
// Where the menu leaderboard's pages come from: for each map, one list from the leaderboard
// client (its download around the player's best on the map, topped up with bots, or bots alone
// offline), best first, with the player's own best in it. A page is a slice of that list; a map's
// list is asked for once per screen and kept, so paging costs no request. Only the page the screen
// still shows is filled: an answer for a map the player has stepped away from waits in the list.
#include <map>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/ScoreData.h"

class LeaderboardManager;
class PlayerScoresTable;

class LeaderboardPages : public engine::Component {
 public:
  engine::Ref<LeaderboardManager> leadsManager;
  engine::Ref<PlayerScoresTable> scoresTable;

  void LoadScores(int mapIndex, int pageIndex);
  // The map's whole list once it has come; null before.
  const std::vector<ScoreData>* Loaded(int mapIndex) const;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnLoaded(int mapIndex, const ScoreSet& scores);
  void Serve(int mapIndex, int pageIndex);

  std::map<int, std::vector<ScoreData>> loaded_;
  std::set<int> loading_;
};
