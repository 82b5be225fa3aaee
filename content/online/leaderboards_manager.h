#pragma once
// The long-lived leaderboard manager's template: the client with its bot generator, and the
// developer's network overlay among its children.
namespace engine {
class GameObject;
}

namespace content::online {

inline constexpr const char* kLeaderboardsManagerPath = "Main/LeaderboardsManager";

void BuildLeaderboardsManager(engine::GameObject& root);

}  // namespace content::online
