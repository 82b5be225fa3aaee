#pragma once
// The leaderboard's score records as they travel through the game: one score (the body of an
// upload and the element of every downloaded list) and a list of them. The other leaderboard
// records (the sets of a download, the bands of generated scores, the client's cache and the
// server's answers) are in LeaderboardRecords.h.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Dates travel as a signed 64-bit count of 100-nanosecond ticks since 0001-01-01 00:00 UTC in the
// low 62 bits, with the kind of time in the top two: bit 62 set for a UTC time, bit 63 set for a
// local time (whose tick count is still the UTC instant). A reader takes the low 62 bits either way.
namespace packed_date {
enum class Kind { Utc, Local };
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;
int64_t Pack(std::chrono::system_clock::time_point when, Kind kind);
std::chrono::system_clock::time_point Unpack(int64_t packed);
int64_t Now(Kind kind);
}  // namespace packed_date

struct ScoreData {
  std::string user_id;        // 32 hexadecimal digits; "BOT" for generated scores
  std::string user_nickname;
  int user_level = 0;
  int user_avatar_id = 0;
  int user_score = 0;         // score distance
  int64_t score_date = 0;     // packed date
  int map_id = 0;             // track index
  int car_id = 0;             // catalogue car index
  int car_color_id = 0;       // paint colour number
  bool car_cool_on = false;

  ScoreData() = default;
  ScoreData(std::string userId, std::string nickname, int level, int avatarId, int score,
            std::chrono::system_clock::time_point date, int mapId, int carId, int colorId, bool coolOn,
            packed_date::Kind kind = packed_date::Kind::Utc);

  // The pick that says no rival is available: score -1, everything else empty.
  static ScoreData Empty();

  // Ascending by score: negative, zero or positive. A null record is not one to compare with:
  // throws std::invalid_argument("Empty or invalid Score Data").
  int CompareTo(const ScoreData* other) const;
  // One line for developer logs.
  std::string ToString() const;

  bool operator==(const ScoreData&) const = default;
};

struct ScoreSet {
  std::vector<ScoreData> scores;

  // Ascending by score; equal scores keep their order of arrival.
  void Sort() {
    InsertionSort([](const ScoreData& a, const ScoreData& b) { return a.user_score < b.user_score; });
  }
  // Descending by score; equal scores keep their order of arrival.
  void SortDescending() {
    InsertionSort([](const ScoreData& a, const ScoreData& b) { return a.user_score > b.user_score; });
  }

 private:
  // Stable and in place: the sets are short and mostly in order already (a rival queued behind
  // the others), and a merge sort's scratch buffer would be allocated at every rival.
  template <class Before>
  void InsertionSort(Before before) {
    for (size_t i = 1; i < scores.size(); ++i) {
      if (!before(scores[i], scores[i - 1])) continue;
      ScoreData moving = std::move(scores[i]);
      size_t j = i;
      for (; j > 0 && before(moving, scores[j - 1]); --j) scores[j] = std::move(scores[j - 1]);
      scores[j] = std::move(moving);
    }
  }
};
