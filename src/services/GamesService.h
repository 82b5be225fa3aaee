#pragma once
// What the game asks of a games service: sign-in, achievements, leaderboards and one saved-game
// slot. Every answer arrives through the callback queue on a later frame. The game holds one
// through `Services::Games()`; `UnavailableGamesService` is the form for a machine without one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class SignInStatus {
  Success,
  Refused,      // the player declined (or signed out): the game remembers not to ask at start
  Unavailable,  // no service or no account here: not the player's choice, asked again next start
};

struct AchievementDefinition {
  std::string id;
  int steps = 1;
};

// The product's configuration handed over at activation.
struct GamesServiceConfig {
  bool savedGames = true;
  bool debugLog = false;
  std::vector<AchievementDefinition> achievements;
};

struct AchievementState {
  std::string id;
  bool completed = false;
  double percent = 0;  // 0 to 100
};

struct LeaderboardScore {
  std::string playerId;
  std::string playerName;
  int64_t value = 0;
  int rank = 0;  // 1 = best
};

struct LeaderboardPage {
  std::vector<LeaderboardScore> scores;
  std::optional<LeaderboardScore> playerScore;  // the signed-in player's own, when there is one
};

enum class ScoreStart { Top, PlayerCentered };

// The handle of an opened slot. A commit closes it; the slot must be opened again to write again.
struct SavedGameMetadata {
  std::string name;
  std::string description;
  int64_t totalPlayedMs = 0;
  bool open = false;
  std::string ToString() const;
};

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual void Activate(const GamesServiceConfig& config) = 0;
  virtual void SignIn(std::function<void(SignInStatus)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string LocalUserId() const = 0;
  virtual std::string LocalUserName() const = 0;
  virtual void PlacePopupsAtTop() {}

  virtual void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) = 0;
  // Sets the achievement's progress to at least `percent`; 100 unlocks it.
  virtual void ReportProgress(const std::string& id, double percent) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps) = 0;

  virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
  virtual void LoadScores(const std::string& leaderboard, ScoreStart start, int rows,
                          std::function<void(LeaderboardPage)> done) = 0;
  // The service's own screens; an empty leaderboard id shows all of them.
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  virtual void ShowAchievements() = 0;

  // Opens the slot (made empty when new); nothing when not signed in or the slot cannot be read.
  virtual void OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGameMetadata>)> done) = 0;
  // The slot's bytes; nothing when the handle is not open or the slot is empty.
  virtual void ReadSavedGame(const SavedGameMetadata& slot, std::function<void(std::optional<std::string>)> done) = 0;
  // Writes the bytes with a new description and total played time; false when nothing was written.
  // The handle is closed either way.
  virtual void CommitSavedGame(SavedGameMetadata& slot, std::string bytes, const std::string& description,
                               int64_t totalPlayedMs, std::function<void(bool)> done) = 0;
};

// No games service on this machine: sign-in answers Unavailable and nothing else happens.
class UnavailableGamesService final : public GamesService {
 public:
  void Activate(const GamesServiceConfig&) override {}
  void SignIn(std::function<void(SignInStatus)> done) override;
  bool IsSignedIn() const override { return false; }
  std::string LocalUserId() const override { return {}; }
  std::string LocalUserName() const override { return {}; }
  void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) override;
  void ReportProgress(const std::string&, double) override {}
  void IncrementAchievement(const std::string&, int) override {}
  void ReportScore(const std::string&, int64_t) override {}
  void LoadScores(const std::string&, ScoreStart, int, std::function<void(LeaderboardPage)> done) override;
  void ShowLeaderboard(const std::string&) override;
  void ShowAchievements() override;
  void OpenSavedGame(const std::string&, std::function<void(std::optional<SavedGameMetadata>)> done) override;
  void ReadSavedGame(const SavedGameMetadata&, std::function<void(std::optional<std::string>)> done) override;
  void CommitSavedGame(SavedGameMetadata& slot, std::string, const std::string&, int64_t,
                       std::function<void(bool)> done) override;
};

}  // namespace services
