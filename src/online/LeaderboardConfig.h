#pragma once
// Where the leaderboard server is and the token that opens it. Both are configuration, never
// source: the environment variables KALVERO_LEADERBOARD_URL and KALVERO_LEADERBOARD_TOKEN_FILE, or
// the lines "leaderboard_url=" and "leaderboard_token_file=" of "online.conf" in the data folder
// (the environment wins). The token lives in a file of its own and is never written to the log.
// With nothing configured, or anything wrong with it, the game is offline: bots only, nothing sent.
#include <string>
#include <string_view>

struct LeaderboardConfig {
  std::string baseUrl;  // ends with "/"; https, or http to a loopback address
  std::string token;

  bool online() const { return !baseUrl.empty() && !token.empty(); }

  static constexpr std::string_view kFileName = "online.conf";
  static constexpr const char* kUrlVariable = "KALVERO_LEADERBOARD_URL";
  static constexpr const char* kTokenFileVariable = "KALVERO_LEADERBOARD_TOKEN_FILE";

  // Reads the configuration for a data folder; logs what it found (the URL without its query) or
  // why it stays offline.
  static LeaderboardConfig Load(const std::string& dataDir);
  // The tokens are UUIDs: groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens.
  static bool IsToken(std::string_view token);
};
