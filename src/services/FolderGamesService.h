#pragma once
// The local games service: a folder (kept apart from the game's data folder, so a reinstall keeps
// it, and shareable between two data folders as two devices of one player) holding
//   account.json       {"id": "...", "name": "..."}; present means signed in, "refused": true
//                      means the player declined; removing it signs the player out
//   achievements.json  steps done per player and achievement
//   leaderboards.json  the best score per leaderboard and player
//   savedgames.json    the saved-game slots per player: text, description, played time
// Every file is read afresh on each request and written atomically. Answers come on a later frame.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

#include "services/GamesService.h"

namespace services {

class FolderGamesService final : public GamesService {
 public:
  explicit FolderGamesService(std::filesystem::path folder);

  void Activate(const GamesServiceConfig& config) override;
  void SignIn(std::function<void(SignInStatus)> done) override;
  bool IsSignedIn() const override;
  std::string LocalUserId() const override;
  std::string LocalUserName() const override;

  void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) override;
  void ReportProgress(const std::string& id, double percent) override;
  void IncrementAchievement(const std::string& id, int steps) override;

  void ReportScore(const std::string& leaderboard, int64_t score) override;
  void LoadScores(const std::string& leaderboard, ScoreStart start, int rows,
                  std::function<void(LeaderboardPage)> done) override;
  void ShowLeaderboard(const std::string& leaderboard) override;
  void ShowAchievements() override;

  void OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGameMetadata>)> done) override;
  void ReadSavedGame(const SavedGameMetadata& slot, std::function<void(std::optional<std::string>)> done) override;
  void CommitSavedGame(SavedGameMetadata& slot, std::string bytes, const std::string& description,
                       int64_t totalPlayedMs, std::function<void(bool)> done) override;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  struct Account {
    bool present = false;
    bool refused = false;
    std::string id, name;
  };
  Account ReadAccount() const;
  // Re-reads the account file only when it changed on disk, so asking every frame stays cheap.
  void RefreshAccount() const;
  int StepsOf(const std::string& id) const;
  void ChangeSteps(const std::string& id, int steps, bool add);

  std::filesystem::path folder_;
  std::filesystem::path accountPath_;
  std::map<std::string, int, std::less<>> steps_;  // configured steps per achievement
  bool savedGames_ = true;
  bool signedIn_ = false;
  mutable Account account_;
  mutable bool accountKnown_ = false;
  mutable struct timespec accountTime_ {};
  mutable off_t accountSize_ = -1;
};

}  // namespace services
