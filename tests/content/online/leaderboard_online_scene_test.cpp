// A run against the shipped leaderboard server, configured as a player's data folder configures
// it: another player's score comes back among the run's rivals (without that player's id), the
// finished run's score and the nickname reach the server's database, and the token never reaches
// the log.
#include <gtest/gtest.h>

#include <fstream>
#include <sqlite3.h>

#include "car/CarMovement.h"
#include "catalogue/PlayerManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/press_button.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"
#include "online/LeaderboardConfig.h"
#include "online/NextPlayerController.h"
#include "online/online_test_support.h"
#include "online/server_process.h"
#include "run/IngameController.h"

using namespace online_test;

namespace {
using game_testing::GameHarness;

constexpr const char* kOtherPlayer = "fedcba9876543210fedcba9876543210";

// One row of the server's database, or "" when there is none.
std::string Query(const std::filesystem::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(q); ++c) {
        const unsigned char* t = sqlite3_column_text(q, c);
        out += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
      }
    }
    sqlite3_finalize(q);
  }
  sqlite3_close(h);
  return out;
}

bool CardShown() {
  engine::GameObject* card = engine::GameObject::Find("NextPlayerCard");
  return card && card->activeInHierarchy();
}

TEST(LeaderboardOnline, ARunRacesTheServersScoresAndItsOwnScoreAndNicknameReachTheDatabase) {
  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  LogTap log;
  GameHarness game("leaderboard_online");
  game.SeenFirstRunHints();  // the run itself is what is looked at
  std::ofstream(game.dataDir() / "online.conf") << "leaderboard_url=" << server.base() << "\n"
                                                << "leaderboard_token_file=" << server.tokenFile() << "\n";
  DatabaseAPI::Configure(LeaderboardConfig::Load(game.dataDir().string()));
  ASSERT_TRUE(DatabaseAPI::Online());
  engine::Prefs::SetInt("privacyConsent", 1);
  engine::Prefs::SetString(std::string(PlayerManager::PREFS_KEY_NAME), "Ann & Co");

  // Another player drove the desert (map 0, the track a first start is on) before.
  std::optional<bool> uploaded;
  DatabaseAPI::UploadScore(ScoreData(kOtherPlayer, "Rival Bob", 4, 2, 100, std::chrono::system_clock::now(), 0, 5, 0, false),
                           [&](bool ok) { uploaded = ok; });
  ASSERT_TRUE(PollUntil([&] { return uploaded.has_value(); }));
  ASSERT_TRUE(*uploaded);

  ASSERT_TRUE(game.BootInto("scene_desert_day"));
  NextPlayerController* tracker = IngameController::Instance->nextPlayerController.Get();
  ASSERT_NE(tracker, nullptr);
  auto until = [&](const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !done()) {
      game.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(until(CardShown, 10));

  // Bob's score is among the first rivals: on the card, or waiting in the first bucket.
  bool bob = tracker->currentScore.user_nickname == "Rival Bob";
  for (const ScoreData& s : DatabaseManager::Instance->Bucket(0).scores) bob = bob || s.user_nickname == "Rival Bob";
  EXPECT_TRUE(bob) << "the server's score came back";
  for (const ScoreData& s : DatabaseManager::Instance->Bucket(0).scores) {
    if (s.user_nickname == "Rival Bob") {
      EXPECT_EQ(s.user_id, "") << "another player's id stays on the server";
    }
  }

  // The run reaches 100 before the car, left unsteered, crashes; the revive is declined.
  CarMovement* car = CarMovement::Instance;
  car->distance = 1000;
  ASSERT_TRUE(game.StepUntil([car] { return car->gameEnded; }, 120));
  if (game.StepUntil([] { return engine::GameObject::Find("ReviveScreen") != nullptr; }, 5)) {
    engine::ui::PressButton("NoBtn");
    game.Frame();
  }
  const std::string id = PlayerManager::Instance->playerId;
  const std::filesystem::path db = server.dir() / "scores.db";
  ASSERT_TRUE(until([&] { return !Query(db, "SELECT user_score FROM scores WHERE user_id='" + id + "'").empty(); }, 20))
      << "the finished run was uploaded";
  EXPECT_GE(std::stoi(Query(db, "SELECT user_score FROM scores WHERE user_id='" + id + "'")), 100);
  EXPECT_EQ(Query(db, "SELECT map_id FROM scores WHERE user_id='" + id + "'"), "0");
  EXPECT_EQ(Query(db, "SELECT nickname FROM players WHERE user_id='" + id + "'"), "Ann & Co");

  Settle();
  EXPECT_FALSE(log.Has(kToken)) << "the token is never logged";
  EXPECT_TRUE(log.Has(server.base())) << "the address is";
  ConfigureOffline();
}

}  // namespace
