#pragma once
// The games-service integration, long-lived from boot. Until the games service is wired in, no
// player is ever signed in: scores are not submitted and achievement steps are only counted here.
#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/core/component.h"

class GPG : public engine::Component {
 public:
  static GPG* Instance;
  // Traffic cars destroyed, refuels and doughnuts eaten; the car sends an achievement step only
  // while its counter is at most 10.
  static int destroyLevel, fuelLevel, foodieLevel;
  // Rivals overtaken of all time; the next-player tracker sends a step while each is at most 10
  // ("achievement_sunday_driver") and at most 100 ("achievement_speed_demon").
  static int sundayDriver, speedDemon;

  // Whether a player is signed in to the games service.
  bool signedIn = false;
  // The played-time counter, in the units `AddTimePlayed` adds; kept under "driveTime".
  int timePlayed = 0;

  void Awake() override;
  void OnDestroy() override;

  // Adds steps to the achievement's local value (and reports them when signed in).
  void IncrementAch(const std::string& achievementId, int steps);
  int AchievementValue(const std::string& achievementId) const;
  // Adds to the played-time counter and stores it.
  void AddTimePlayed(int addedTime);
  // Submits the score to the current track's leaderboard when signed in; otherwise nothing.
  void SaveScore(int score);
  // The signed-in player's display name; empty when nobody is signed in.
  std::string PlayerName() const;

  // Towns reached in each location's best run, in track order (desert 0 ... Ukraine 9); loaded
  // when the manager wakes, each stored under "townsVisited_" + index.
  static constexpr int kLocationCount = 10;
  static std::array<int, kLocationCount> townsVisited;
  void TownVisitAdd(int index, int count);
  // Marks the achievement complete, once (reported when signed in).
  void UnlockAch(const std::string& achievementId);
  bool AchievementUnlocked(const std::string& achievementId) const;

 private:
  std::map<std::string, int> achievementValues_;
  std::set<std::string, std::less<>> unlocked_;
  std::string signedInName_;
};
