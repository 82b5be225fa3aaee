#pragma once
// The leaderboard's score records as they travel through the game: one rival's score, and a list
// of them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct ScoreData {
  std::string user_id;
  std::string user_nickname;
  int user_score = 0;  // score distance
  int user_level = 0;
  int user_avatar_id = 0;
  int64_t score_date = 0;
  int map_id = 0;
  int car_id = 0;        // catalogue car index
  int car_color_id = 0;  // paint colour number
  bool car_cool_on = false;
};

struct ScoreSet {
  std::vector<ScoreData> scores;

  // Ascending by score; equal scores keep their order of arrival.
  void Sort() {
    std::stable_sort(scores.begin(), scores.end(),
                     [](const ScoreData& a, const ScoreData& b) { return a.user_score < b.user_score; });
  }
};
