#include "online/NextPlayerController.h"

#include <cmath>

#include "car/CarMovement.h"
#include "catalogue/TrackManager.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "menu/PlayerPresenter.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "online/NameGenerator.h"
#include "road/RoadManager.h"

void NextPlayerController::Awake() {
  nameFilter = NameFilterFactory::MakeNameFilter();
  Hide();
}

// The first rival is asked for once the scene's car exists, which tells whether this is the
// tutorial.
void NextPlayerController::Start() {
  if (!IsTutorial()) RequestFirst();
}

bool NextPlayerController::IsTutorial() const { return CarMovement::Instance && CarMovement::Instance->isTutorial; }

int NextPlayerController::MapId() const { return TrackManager::Instance ? TrackManager::Instance->currentTrackIndex : 0; }

bool NextPlayerController::CardVisible() const {
  const PlayerPresenter* card = playerPresenter.Get();
  return card && card->gameObject()->activeInHierarchy();
}

void NextPlayerController::Hide() {
  if (PlayerPresenter* card = playerPresenter.Get()) card->gameObject()->SetActive(false);
}

void NextPlayerController::StopCoroutines() { StopAllSequences(); }

void NextPlayerController::RequestFirst() {
  if (downloadingScores) return;
  DatabaseManager* client = DatabaseManager::Instance;
  if (!client) return;  // no leaderboard client: no rivals, and nothing pending
  downloadingScores = true;
  engine::Ref<NextPlayerController> self(this);
  client->GetFirstScores(MapId(), [self](const ScoreData& s) {
    if (NextPlayerController* tracker = self.Get()) tracker->OnScorePicked(s);
  });
}

void NextPlayerController::Queue(const ScoreData& score) {
  scores.scores.push_back(score);
  scores.Sort();
  if (RoadManager::Instance) RoadManager::Instance->AddNewHighScore(score);
}

void NextPlayerController::OnScorePicked(const ScoreData& pickedScore) {
  if (!downloadingScores) return;  // an answer nobody waits for any more
  if (pickedScore.user_score == -1) {
    downloadingScores = false;
    StopCoroutines();
    StartSequence("WaitForNextScores", WaitForNextScores());
    return;
  }
  const size_t before = scores.scores.size();
  downloadingScores = false;
  Queue(pickedScore);
  if (before == 0) DisplayNextScore();
}

void NextPlayerController::OnScoresDownloaded(const LeaderboardsData& data) {
  if (!downloadingScores) return;
  const size_t before = scores.scores.size();
  downloadingScores = false;
  const auto& high = data.highScoreSet.scores;
  // A download without high scores is no rival yet: try again as after an empty pick.
  if (high.empty()) {
    StopCoroutines();
    StartSequence("WaitForNextScores", WaitForNextScores());
    return;
  }
  const ScoreData picked = high[static_cast<size_t>(engine::Random::R(0, static_cast<int>(high.size())))];
  Queue(picked);
  if (before == 0) {
    DisplayNextScore();
    DownloadMoreScores(picked.user_score);
  }
}

void NextPlayerController::DisplayNextScore() {
  if (scores.scores.empty()) return;
  currentScore = scores.scores.front();
  PlayerPresenter* card = playerPresenter.Get();
  if (!card) return;
  if (!card->gameObject()->activeSelf()) card->gameObject()->SetActive(true);
  // A name that may not be shown gets a made-up one on the card; the record keeps its own.
  const bool hidden = nameFilter && nameFilter->CheckIfBadWord(currentScore.user_nickname);
  if (hidden) NameGenerator::GenerateNickname(shownNickname_);
  card->ShowData(hidden ? shownNickname_ : currentScore.user_nickname, currentScore.user_score, currentScore.user_avatar_id);
}

void NextPlayerController::UpdateCurrentDistance(float distance) {
  if (!CardVisible()) return;
  if (!(distance > static_cast<float>(currentScore.user_score))) return;
  if (!scores.scores.empty()) {
    passedScores.scores.push_back(std::move(scores.scores.front()));
    scores.scores.erase(scores.scores.begin());
    ++GPG::sundayDriver;
    ++GPG::speedDemon;
    if (GPG::Instance) {
      if (GPG::sundayDriver <= kSundayDriverSteps) GPG::Instance->IncrementAch(kSundayDriver, 1);
      if (GPG::speedDemon <= kSpeedDemonSteps) GPG::Instance->IncrementAch(kSpeedDemon, 1);
    }
  }
  Hide();
  ShowNextHighScore(static_cast<int>(distance));
}

void NextPlayerController::ShowNextHighScore(int d) {
  if (!scores.scores.empty()) DisplayNextScore();
  // One rival waits in reserve behind the one on the card.
  if (scores.scores.size() <= 1) DownloadMoreScores(d);
}

int NextPlayerController::LowerBound(int d) {
  // In single precision, as the bounds have always been computed; the product's fraction dropped.
  const float f = d < 400 ? 0.85f : (d < 10000 ? 0.4f : 0.2f);
  return d + static_cast<int>(f * static_cast<float>(d));
}

int NextPlayerController::UpperBound(int lowerBound) {
  const float product = static_cast<float>(lowerBound) * 1.3f;
  return static_cast<int>(engine::RoundHalfEven(product));
}

void NextPlayerController::DownloadMoreScores(int d) {
  if (downloadingScores) return;
  DatabaseManager* client = DatabaseManager::Instance;
  if (!client) return;
  downloadingScores = true;
  const int lower = d == 0 ? engine::Random::R(50, 100) : LowerBound(d);
  StopCoroutines();
  engine::Ref<NextPlayerController> self(this);
  client->GetNextScore(MapId(), lower, UpperBound(lower), [self](const ScoreData& s) {
    if (NextPlayerController* tracker = self.Get()) tracker->OnScorePicked(s);
  });
}

engine::Sequence NextPlayerController::WaitForNextScores() {
  co_await engine::WaitSeconds(1.5);
  Hide();
  co_await engine::WaitSeconds(2.5);
  const float distance = CarMovement::Instance ? CarMovement::Instance->distance : 0;
  ShowNextHighScore(static_cast<int>(engine::RoundHalfEven(distance * 0.1f)));
}

void NextPlayerController::OnLevelRestart() {
  // The last run's wrecks go first: the client may answer at once, and the new run's first rival
  // must keep the wreck it is handed to the road with.
  if (RoadManager::Instance) RoadManager::Instance->ResetWrecks();
  if (IsTutorial()) {
    Hide();
    return;
  }
  StopCoroutines();
  downloadingScores = false;
  passedScores.scores.clear();
  scores.scores.clear();
  DownloadMoreScores(0);
}

void NextPlayerController::OnCloned(const engine::CloneMap& map) { map.Remap(playerPresenter); }
