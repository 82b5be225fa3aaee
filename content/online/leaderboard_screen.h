#pragma once
// The menu's leaderboard screen over the menu's panels: one map's board a page at a time, with the
// map's logo, the page number, the map and page arrows and the way back; and its TOP DRIVERS button
// on the main panel, which opens it on the picked track.
#include <memory>

namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

namespace content::online {

inline constexpr int kLeaderboardRows = 10;  // the page size

void AddLeaderboardScreen(engine::Transform* menuRoot, engine::GameObject* mainPanel);
// The logo of a track: its name in block letters on the location's colours.
std::shared_ptr<engine::Texture2D> MakeMapLogo(int track);

}  // namespace content::online
