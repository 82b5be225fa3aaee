#pragma once
// The rival ahead during a run: keeps a short queue of other players' scores just above the
// player's, shows the nearest on a card in the heads-up display, notices when the run's score
// passes it, counts the rivals passed (for two achievements and the results) and asks the
// leaderboard client for the next one. Every rival it receives is handed to the road, which puts
// that rival's wreck by the roadside. One per run scene; the run screen feeds it the score shown
// on the distance counter each frame.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/LeaderboardRecords.h"
#include "online/NameFilter.h"
#include "online/ScoreData.h"

class PlayerPresenter;

class NextPlayerController : public engine::Component {
 public:
  static constexpr const char* kSundayDriver = "achievement_sunday_driver";
  static constexpr const char* kSpeedDemon = "achievement_speed_demon";
  static constexpr int kSundayDriverSteps = 10;
  static constexpr int kSpeedDemonSteps = 100;

  engine::Ref<PlayerPresenter> playerPresenter;  // the rival card (scene content)
  ScoreSet scores;                               // queued rivals, lowest first
  ScoreData currentScore;                        // the rival on the card, kept after it is passed
  ScoreSet passedScores;                         // rivals passed in this run, in order
  bool downloadingScores = false;                // a request to the leaderboard client is pending
  std::shared_ptr<INameFilter> nameFilter;

  void Awake() override;
  void Start() override;
  // A copy's links point into the copy.
  void OnCloned(const engine::CloneMap& map) override;

  // Each frame with the run's score (the distance counter's value).
  void UpdateCurrentDistance(float distance);
  // The set itself: the end-of-run leaderboard adds the player's own record to it.
  ScoreSet& GetPassedScores() { return passedScores; }
  void Hide();
  void StopCoroutines();
  void OnLevelRestart();
  // The leaderboard client's answer to a request: a rival, or the empty pick (score -1).
  void OnScorePicked(const ScoreData& pickedScore);
  // The callback form for a whole download: one random high score becomes the next rival.
  void OnScoresDownloaded(const LeaderboardsData& data);

  // The lower bound of the next request for a run's score d (d > 0), and the request's maximum.
  static int LowerBound(int d);
  static int UpperBound(int lowerBound);

 private:
  bool CardVisible() const;
  bool IsTutorial() const;
  int MapId() const;
  void Queue(const ScoreData& score);
  void DisplayNextScore();
  void ShowNextHighScore(int d);
  void DownloadMoreScores(int d);
  void RequestFirst();
  engine::Sequence WaitForNextScores();

  std::string shownNickname_;  // the made-up name on the card, for a name that may not be shown
};
