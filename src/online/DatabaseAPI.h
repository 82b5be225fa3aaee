#pragma once
// The request layer of the leaderboard server: five endpoints under one base address, each
// request carrying the bearer token, timed out after eight seconds, and every answer checked
// (transport, a 2xx status, "Content-Length" against the bytes received, the answer's "error").
// Each operation calls back exactly once, on a later frame: also when nothing is configured, when
// the player has not consented to sending their id, or when the id is not a player id, so that a
// caller always falls back to generated scores.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "online/LeaderboardConfig.h"
#include "online/LeaderboardRecords.h"

namespace engine::net {
struct HttpResponse;
}

class DatabaseAPI {
 public:
  static constexpr std::string_view APIUploadScore = "upload_score";
  static constexpr std::string_view APIDownloadScores = "download_scores";
  static constexpr std::string_view APIScoreRatio = "get_score_ratio";
  static constexpr std::string_view APIUpdateNickname = "update_nickname";
  static constexpr std::string_view APIPing = "ping";
  static constexpr std::string_view kConsentKey = "privacyConsent";

  using Done = std::function<void(bool)>;
  using ScoresDone = std::function<void(bool, const std::optional<ScoreSets>&)>;
  using RatioDone = std::function<void(bool, int)>;

  static void Configure(LeaderboardConfig config);
  static const LeaderboardConfig& Config();
  static bool Online() { return Config().online(); }
  // Per-request limits; tests shorten the time-out.
  static double requestTimeoutSeconds;
  static size_t maxAnswerBytes;

  // Whether the player agreed to sending their id and nickname (the stored "privacyConsent" is 1).
  static bool PlayerConsented();

  static void UploadScore(const ScoreData& score, Done callback);
  static void DownloadScores(const std::string& userId, int mapId, int scoreRatio, ScoreRanges scoreRange, ScoresDone callback);
  static void UpdateNickname(const std::string& userId, const std::string& newNickname, Done callback);
  static void GetScoreRatio(RatioDone callback);
  static void CheckAPIAvailability(Done callback);

  // The checks every answer passes, each writing its own log line.
  static bool CheckIfConnected(const engine::net::HttpResponse& response);
  static bool CheckIfValidResponseLength(const engine::net::HttpResponse& response);
  static bool CheckIfValidResponse(const APIResponse& response);

 private:
  // False when the request may not go out; the caller then calls back a failure later.
  static bool MaySend(bool carriesPlayer, const std::string* userId);
  static void GetRequest(const std::string& uri, std::function<void(bool, const std::string&)> callback);
  static void PostRequest(const std::string& uri, const std::string& body, Done callback);
};
