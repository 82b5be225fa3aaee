/*
 * Gives each leaderboard client operation a parameterless method that can be triggered by hand.
 * The request methods do nothing when no client instance exists, and the generator run needs only
 * its linked generator. Ping and generator results go to the linked text, and generated scores are
 * logged as well.
 */
#include "online/LeaderboardsTest.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "online/DatabaseManager.h"
#include "online/ScoreGenerator.h"

void LeaderboardsTest::TestUpload() {
  // Only shows that the packed date can be made here; nothing is sent.
  (void)packed_date::Pack(std::chrono::system_clock::now(), packed_date::Kind::Local);
  engine::Log::Info("???");
}

void LeaderboardsTest::TestDownload() {
  if (DatabaseManager::Instance) DatabaseManager::Instance->DownloadMapScores(0, 1000, ScoreRanges::To110);
}

void LeaderboardsTest::UpdateNickname() {
  if (DatabaseManager::Instance) DatabaseManager::Instance->UpdadeNickname(dummyScore.user_nickname, nullptr, dummyScore.user_id);
}

void LeaderboardsTest::TestPing() {
  if (!DatabaseManager::Instance) return;
  // The answer may arrive after this component is gone, so the callback holds a handle and looks
  // it up again instead of capturing the raw pointer.
  engine::Ref<LeaderboardsTest> self(this);
  DatabaseManager::Instance->CheckIfConnected([self](bool ok) {
    LeaderboardsTest* test = self.Get();
    if (!test) return;
    if (engine::ui::Text* text = test->Result.Get()) text->SetText(std::string("API Available: ") + (ok ? "True" : "False"));
  });
}

void LeaderboardsTest::TestRatio() {
  if (DatabaseManager::Instance) DatabaseManager::Instance->SetLocalScoreRatio();
}

void LeaderboardsTest::TestGenerator() {
  ScoreGenerator* generator = scoreGenerator.Get();
  if (!generator) return;
  // Seeding right before generating is what makes each press start from the same state; any draw
  // placed in between would change the list.
  ScoreGenerator::SetSeed(kGeneratorSeed);
  const ScoreGenerator::MapSettings map{0, 1000, 4000};
  const ScoreSets bots = generator->GenerateScoresSet(0, map, ScoreGenerator::BotSettings{}, ScoreRanges::To100);
  std::string shown;
  for (const ScoreSet& set : bots.score_sets)
    for (const ScoreData& s : set.scores) {
      shown += s.ToString() + "\n";
      engine::Log::Info(s.ToString());
    }
  if (engine::ui::Text* text = Result.Get()) text->SetText(shown);
}

void LeaderboardsTest::OnCloned(const engine::CloneMap& map) {
  map.Remap(Result);
  map.Remap(scoreGenerator);
}
