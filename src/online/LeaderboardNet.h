#pragma once
// The program's part in the leaderboard's networking: at start, the server configuration from the
// data folder (or the environment), the per-frame HTTP poll and whether the bots may be reseeded
// from the clock; at exit, what the upload gate held back is sent and open requests are given
// their time-out to finish.
#include <string>

namespace engine {
class World;
}

namespace leaderboard_net {
void Start(engine::World& world, const std::string& dataDir, bool seedGiven);
void Stop();
}  // namespace leaderboard_net
