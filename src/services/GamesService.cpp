/*
 * Supplies the answers for a machine without a games service: sign-in reports Unavailable, lists
 * come back empty, and saved-game requests yield nothing or false. Requests with a callback post
 * their answer through CallbackQueue rather than calling it directly, so callers go through the
 * same later-frame path as with a real service. The two screen requests have no callback and only
 * log.
 */
#include "services/GamesService.h"

#include "engine/core/log.h"
#include "services/CallbackQueue.h"

namespace services {

std::string SavedGameMetadata::ToString() const {
  // Integer division drops the rest of a second, so 1999 ms prints as "played 1 s".
  return "SavedGame '" + name + "' (" + (open ? "open" : "closed") + ", played " + std::to_string(totalPlayedMs / 1000) +
         " s, \"" + description + "\")";
}

void UnavailableGamesService::SignIn(std::function<void(SignInStatus)> done) {
  engine::Log::Info("games service: none on this machine (start with --games-service DIR to use a local one)");
  CallbackQueue::Post([done = std::move(done)] { done(SignInStatus::Unavailable); });
}

void UnavailableGamesService::LoadAchievements(std::function<void(std::vector<AchievementState>)> done) {
  CallbackQueue::Post([done = std::move(done)] { done({}); });
}

void UnavailableGamesService::LoadScores(const std::string&, ScoreStart, int, std::function<void(LeaderboardPage)> done) {
  CallbackQueue::Post([done = std::move(done)] { done({}); });
}

void UnavailableGamesService::ShowLeaderboard(const std::string&) {
  engine::Log::Info("games service: none on this machine, so no leaderboard screen");
}

void UnavailableGamesService::ShowAchievements() {
  engine::Log::Info("games service: none on this machine, so no achievements screen");
}

void UnavailableGamesService::OpenSavedGame(const std::string&, std::function<void(std::optional<SavedGameMetadata>)> done) {
  CallbackQueue::Post([done = std::move(done)] { done(std::nullopt); });
}

void UnavailableGamesService::ReadSavedGame(const SavedGameMetadata&, std::function<void(std::optional<std::string>)> done) {
  CallbackQueue::Post([done = std::move(done)] { done(std::nullopt); });
}

void UnavailableGamesService::CommitSavedGame(SavedGameMetadata& slot, std::string, const std::string&, int64_t,
                                              std::function<void(bool)> done) {
  // Closed even though nothing is written, and before the answer is posted: the posted lambda does
  // not capture slot, so the caller's handle need not outlive this call.
  slot.open = false;
  CallbackQueue::Post([done = std::move(done)] { done(false); });
}

}  // namespace services
