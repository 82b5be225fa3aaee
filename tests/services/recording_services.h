/*
 * Stands in for the games service and the remote configuration, holding their state in public
 * fields that a test sets beforehand and reads afterwards. State changes take place inside the
 * call itself, while the games service's answers are posted to the callback queue, so a test has
 * to run frames before its callbacks fire. Signing in opens the way to names, scores and the saved
 * slot. Opening a saved game yields a handle that reading and committing need, and a commit closes
 * it.
 */
#pragma once
// Recording forms of the services for tests: they keep everything in memory, answer through the
// same callback queue as the local forms, can be told to refuse or fail, and list what they were
// asked.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "services/CallbackQueue.h"
#include "services/GamesService.h"
#include "services/RemoteConfigService.h"
#include "services/Services.h"

namespace services_testing {

// Puts the process-wide services back to the forms for a machine without them when a test ends.
struct ResetServicesOnExit {
  // Resets at the start as well, so a test does not inherit services that were installed before
  // it.
  ResetServicesOnExit() { services::Services::Reset(); }
  ~ResetServicesOnExit() { services::Services::Reset(); }
};

class RecordingGamesService final : public services::GamesService {
 public:
  // What the next sign-in answers.
  services::SignInStatus signInAnswer = services::SignInStatus::Success;
  bool signedIn = false;
  std::string userId = "player-1", userName = "Ada";
  // Both are looked at when the call is made, so switching one after the call does not alter an
  // answer already queued.
  bool openFails = false, commitFails = false;
  int signIns = 0, commits = 0, opens = 0;
  std::map<std::string, int> steps;  // achievement steps done on the service
  // Steps needed for each achievement, filled by Activate. An id without an entry counts as
  // needing one step.
  std::map<std::string, int> totals;
  std::map<std::string, long long> scores;
  // There is a single slot, whatever name is opened.
  std::string slotText;
  long long slotPlayedMs = 0;
  // One line for each recorded call, its arguments separated by spaces, such as "ReportScore board
  // 300". A commit is listed only when it succeeds; sign-ins, loads, opens and reads leave no
  // line.
  std::vector<std::string> calls;
  services::GamesServiceConfig config;

  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  void Activate(const services::GamesServiceConfig& c) override {
    config = c;
    for (const auto& a : c.achievements) totals[a.id] = a.steps;
  }
  void SignIn(std::function<void(services::SignInStatus)> done) override {
    ++signIns;
    // Takes effect at once, before the answer is delivered, and an answer other than Success also
    // signs out a player who was signed in.
    signedIn = signInAnswer == services::SignInStatus::Success;
    services::CallbackQueue::Post([done = std::move(done), a = signInAnswer] { done(a); });
  }
  bool IsSignedIn() const override { return signedIn; }
  std::string LocalUserId() const override { return signedIn ? userId : ""; }
  std::string LocalUserName() const override { return signedIn ? userName : ""; }
  void LoadAchievements(std::function<void(std::vector<services::AchievementState>)> done) override {
    std::vector<services::AchievementState> out;
    for (const auto& [id, n] : steps) {
      const int total = totals.count(id) ? totals[id] : 1;
      // With 2 of 5 steps the entry is incomplete at 40 percent; with 6 of 5 it is complete and
      // held at 100.
      out.push_back({id, n >= total, std::min(100.0, 100.0 * n / total)});
    }
    services::CallbackQueue::Post([done = std::move(done), out] { done(out); });
  }
  void ReportProgress(const std::string& id, double percent) override {
    calls.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(percent)));
    const int total = totals.count(id) ? totals[id] : 1;
    // Turns the percentage back into steps, rounding halves up, and never lowers the count: 50
    // percent of 5 is 2.5, which becomes 3 steps.
    steps[id] = std::max(steps[id], static_cast<int>(std::lround(percent * total / 100)));
  }
  void IncrementAchievement(const std::string& id, int n) override {
    calls.push_back("IncrementAchievement " + id + " " + std::to_string(n));
    // Not capped at the total; LoadAchievements limits the percentage instead.
    steps[id] += n;
  }
  void ReportScore(const std::string& board, int64_t score) override {
    calls.push_back("ReportScore " + board + " " + std::to_string(score));
    // A board starts at 0 when first touched, so a first score below zero is kept as 0.
    scores[board] = std::max<long long>(scores[board], score);
  }
  // The start and the count are ignored: the page holds the local player's best score or nothing.
  void LoadScores(const std::string& board, services::ScoreStart, int,
                  std::function<void(services::LeaderboardPage)> done) override {
    services::LeaderboardPage page;
    if (signedIn && scores.count(board)) {
      page.playerScore = services::LeaderboardScore{userId, userName, scores[board], 1};
      page.scores.push_back(*page.playerScore);
    }
    services::CallbackQueue::Post([done = std::move(done), page] { done(page); });
  }
  void ShowLeaderboard(const std::string& board) override { calls.push_back("ShowLeaderboard " + board); }
  void ShowAchievements() override { calls.push_back("ShowAchievements"); }
  void OpenSavedGame(const std::string& name, std::function<void(std::optional<services::SavedGameMetadata>)> done) override {
    ++opens;
    std::optional<services::SavedGameMetadata> meta;
    if (signedIn && !openFails) meta = services::SavedGameMetadata{name, "", slotPlayedMs, true};
    services::CallbackQueue::Post([done = std::move(done), meta] { done(meta); });
  }
  void ReadSavedGame(const services::SavedGameMetadata& m, std::function<void(std::optional<std::string>)> done) override {
    std::optional<std::string> bytes;
    // An empty slot answers with no value, not with an empty string, so a slot never written and
    // one saved empty read alike.
    if (signedIn && m.open && !slotText.empty()) bytes = slotText;
    services::CallbackQueue::Post([done = std::move(done), bytes] { done(bytes); });
  }
  void CommitSavedGame(services::SavedGameMetadata& m, std::string bytes, const std::string& description,
                       int64_t playedMs, std::function<void(bool)> done) override {
    ++commits;
    // Worked out before the handle is closed below, since it depends on the handle being open.
    const bool ok = signedIn && m.open && !commitFails;
    if (ok) {
      slotText = std::move(bytes);
      slotPlayedMs = playedMs;
      // Only the first nine characters are kept, so the entry does not depend on what follows
      // them: "Saved at now" is listed as "Commit Saved at " with its trailing space.
      calls.push_back("Commit " + description.substr(0, 9));
    }
    // Closed on failure too, so another attempt needs a new OpenSavedGame.
    m.open = false;
    services::CallbackQueue::Post([done = std::move(done), ok] { done(ok); });
  }
};

// A configuration whose values are set by the test; a fetch answers with the origin it is told.
class RecordingRemoteConfig final : public services::RemoteConfigService {
 public:
  std::map<std::string, std::string, std::less<>> next;
  services::ConfigOrigin origin = services::ConfigOrigin::Remote;
  int fetches = 0;
  // Puts values in place without counting as a fetch and without touching `next`.
  void Preset(std::map<std::string, std::string, std::less<>> values) { StoreNow(std::move(values)); }
  void FetchConfigs() override {
    ++fetches;
    Deliver(next, origin);
  }
};

}  // namespace services_testing
