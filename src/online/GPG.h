#pragma once
// The games-service integration, long-lived from boot. Until the games service is wired in, no
// player is ever signed in: scores are not submitted and achievement steps are only counted here.
#include <map>
#include <string>

#include "engine/core/component.h"

class GPG : public engine::Component {
 public:
  static GPG* Instance;
  // Traffic cars destroyed, refuels and doughnuts eaten; the car sends an achievement step only
  // while its counter is at most 10.
  static int destroyLevel, fuelLevel, foodieLevel;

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

 private:
  std::map<std::string, int> achievementValues_;
  std::string signedInName_;
};
