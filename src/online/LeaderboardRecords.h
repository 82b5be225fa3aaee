#pragma once
// The leaderboard's records beyond the single score: the sets a download answers with, the five
// bands generated scores are made in, the range code of a download, the client's cached state and
// the server's answers, with their JSON forms.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/ScoreData.h"

struct ScoreSets {
  std::vector<ScoreSet> score_sets;

  // Tops each own set (of the first five) up to its band's size with the scores of the same set
  // of `other`, in their order; a set already that full, or with no counterpart, stays as it is.
  void Combine(const ScoreSets& other);
};

struct ScoreCount {
  int NumScores = 0;
  float PercentageMin = 0;  // fractions of a reference score
  float PercentageMax = 0;
  static const std::array<ScoreCount, 5> ScoreCounts;
};

// Sent as its number in "score_range".
enum class ScoreRanges { To25 = 0, To50 = 1, To75 = 2, To100 = 3, To110 = 4, From100To200 = 5 };

struct LeaderboardsData {
  static constexpr int kBuckets = 10;
  std::string playerID;
  int localScoreRatio = 100;
  ScoreSets currentScoreSets;  // buckets 0..9
  ScoreSet highScoreSet;       // bucket 10: 100000 and more

  LeaderboardsData() { currentScoreSets.score_sets.resize(kBuckets); }
};

struct APIResponse {
  std::string message;
  int error = 0;  // 0 is success
};
struct UploadScoreResponse : APIResponse {
  int score_id = 0;
};
struct DownloadScoresResponse : APIResponse {
  std::vector<ScoreSet> score_sets;
};
struct GetScoreRatioResponse : APIResponse {
  int local_score_ratio = 0;
};
struct UpdateNicknameResponse : APIResponse {
  std::string nickname;
};

namespace leaderboard_json {
// Compact, members in field order, car_cool_on as true or false.
std::string Write(const ScoreData& score);
// A score object; false when it is not one (members of a wrong type). Unknown members are
// ignored and missing ones keep their zero values.
bool Read(std::string_view text, ScoreData& out);
// The answers. False when the body is not JSON or a member has the wrong type.
bool Read(std::string_view text, APIResponse& out);
bool Read(std::string_view text, UploadScoreResponse& out);
bool Read(std::string_view text, DownloadScoresResponse& out);
bool Read(std::string_view text, GetScoreRatioResponse& out);
bool Read(std::string_view text, UpdateNicknameResponse& out);
}  // namespace leaderboard_json
