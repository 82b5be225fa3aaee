/*
 * Drives the leaderboard client by hand through two separate flows, a timed burst of uploads and a
 * single download. Each flow has its own flag that ignores a repeated press while it is busy.
 * Uploads run as a sequence that sleeps between records, while a download returns at once and
 * continues in OnScoresDownloaded, which stores and logs the result.
 */
#include "online/ScoresTests.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "online/DatabaseManager.h"

namespace {
// A null filter keeps every score. The separator is written only once the line has text, so
// skipped records leave no stray bars.
std::string Joined(const std::vector<ScoreData>& scores, bool (*keep)(const ScoreData&)) {
  std::string line;
  for (const ScoreData& s : scores) {
    if (keep && !keep(s)) continue;
    if (!line.empty()) line += "|";
    line += s.ToString();
  }
  return line;
}
}  // namespace

void ScoresTests::AddRandomScores() {
  if (scoresUploading) return;
  StartSequence("RandomScoresUpload", RandomScoresUpload());
}

engine::Sequence ScoresTests::RandomScoresUpload() {
  engine::Log::Info("Scores upload started");
  int toAdd = kBurst;
  scoresUploading = true;
  while (toAdd > 0) {
    // The draws in this order, so that a seeded burst repeats.
    const int score = engine::Random::R(minScoreToAdd, maxScoreToAdd);
    // The name carries the engine time in hundredths of a second, so uploads a second apart get
    // different names.
    const std::string nickname = "player" + std::to_string(engine::RoundHalfEven(engine::Time::time() * 100));
    const int car = engine::Random::R(0, 110);
    const int colour = engine::Random::R(0, 12);
    const bool cool = engine::Random::R(0, 2) == 1;
    const auto now = std::chrono::system_clock::now();
    const int avatar = engine::Random::R(0, 18);
    // The packed current time serves as the user id, which makes each record of a burst look like
    // another player's.
    const std::string userId = std::to_string(packed_date::Pack(std::chrono::system_clock::now(), packed_date::Kind::Utc));
    const int level = engine::Random::R(1, 21);
    const ScoreData record(userId, nickname, level, avatar, score, now, 0, car, colour, cool);
    if (DatabaseManager::Instance) DatabaseManager::Instance->UploadScore(record);
    engine::Log::Info(nickname, " score uploaded");
    --toAdd;
    // The wait also follows the last upload, so the flag stays set for about ten seconds in all.
    co_await engine::WaitSeconds(1);
  }
  engine::Log::Info("Scores upload finished");
  scoresUploading = false;
}

void ScoresTests::DownloadScores() {
  if (downloadingScores) return;
  downloadingScores = true;
  const int from = fromDistance == 0 ? 100 : fromDistance;
  engine::Log::Info("Next distances: ", from);
  if (!DatabaseManager::Instance) return;
  // The answer may come after this component is gone, so the callback goes through a Ref.
  engine::Ref<ScoresTests> self(this);
  DatabaseManager::Instance->DownloadMapScores(0, from, scoreRange, [self](const LeaderboardsData& data) {
    if (ScoresTests* test = self.Get()) test->OnScoresDownloaded(data);
  });
}

void ScoresTests::OnScoresDownloaded(const LeaderboardsData& data) {
  // The first answer clears the flag; one that arrives with no download pending is ignored.
  if (!downloadingScores) return;
  downloadingScores = false;
  scores = data.currentScoreSets;
  for (const ScoreSet& set : scores.score_sets) scoresAll.insert(scoresAll.end(), set.scores.begin(), set.scores.end());
  // Both limits are exclusive, so this line lists scores from 101 to 299, still in order of
  // arrival; the full list follows after the sort.
  engine::Log::Info(Joined(scoresAll, [](const ScoreData& s) { return s.user_score > 100 && s.user_score < 300; }));
  std::stable_sort(scoresAll.begin(), scoresAll.end(),
                   [](const ScoreData& a, const ScoreData& b) { return a.user_score < b.user_score; });
  engine::Log::Info(Joined(scoresAll, nullptr));
  otherScores = data.highScoreSet;
}
