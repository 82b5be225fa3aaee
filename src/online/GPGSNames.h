#pragma once
// The table of the 37 achievements by games-service id, in the order of the wall and of the stored
// list, and the per-track names: leaderboard, visit achievement, "further" achievement.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "online/AchievementStatus.h"

class GPGSNames {
 public:
  static constexpr int kAchievementCount = 37;
  static constexpr int kTrackCount = 10;
  // Insertion order is enumeration order.
  using Table = std::vector<std::pair<std::string, AchievementStatus>>;
  static Table achievementName;

  // Every entry locked at 0 again: the state of a fresh start of the game.
  static void ResetTable();
  static AchievementStatus* Find(std::string_view id);
  // Null for a track outside 0 to 9.
  static const char* Leaderboard(int track);
  static const char* VisitAchievement(int track);
  static const char* FurtherAchievement(int track);
  // The track of a "further" achievement; -1 for any other id.
  static int FurtherTrack(std::string_view id);
};
