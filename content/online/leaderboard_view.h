#pragma once
// The results screen's short leaderboard, beside the results box: the player's run among the
// rivals passed, the overtaking message with its caps bonus, or the panels for a run that passed
// nobody. Starts hidden; the results show it.
namespace engine {
class Transform;
}
class LeaderboardView;
class NextPlayerController;

namespace content::online {

LeaderboardView* BuildResultsLeaderboard(engine::Transform* resultsCover, NextPlayerController* tracker);

}  // namespace content::online
