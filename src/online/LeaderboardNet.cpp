/*
 * Connects the leaderboard client to the program's start and exit.
 */
#include "online/LeaderboardNet.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"

namespace leaderboard_net {

void Start(engine::World& world, const std::string& dataDir, bool seedGiven) {
  DatabaseAPI::Configure(LeaderboardConfig::Load(dataDir));
  DatabaseManager::reseedFromClock = !seedGiven;
  world.AddSystem(std::make_unique<engine::net::HttpSystem>());
}

void Stop() {
  // Held-back uploads must be sent before the drain, because Drain is what gives open requests
  // time to finish; sent afterwards, they would get no such wait.
  if (DatabaseManager::Instance) DatabaseManager::Instance->SendPendingUploads();
  engine::net::HttpClient::Get().Drain(DatabaseAPI::requestTimeoutSeconds);
}

}  // namespace leaderboard_net
