// The leaderboard client's developer harnesses on their own scene, after a real boot: the bot
// generator's repeatable listing, the test downloads and their pending mark, the ping against no
// server and against the shipped one, the upload burst through the client's gate into the
// server's database, and the network overlay's key.
#include <gtest/gtest.h>

#include <regex>
#include <sqlite3.h>

#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "online/DatabaseManager.h"
#include "online/LeaderboardsTest.h"
#include "online/NetworkDebuger.h"
#include "online/ScoresTests.h"
#include "online_test_support.h"
#include "server_process.h"

using namespace online_test;

namespace {
using game_testing::GameHarness;

// Boots the game offline into the harness scene; a test that needs a server starts one and points
// the client at it. A failed boot ends SetUp there, and GoogleTest then skips the test body, so no
// test runs with single and burst still null for that reason.
class LeaderboardHarness : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigureOffline();
    game = std::make_unique<GameHarness>("leaderboard_harness");
    engine::Prefs::SetInt("privacyConsent", 1);
    ASSERT_TRUE(game->BootInto("dev_leaderboards"));
    single = engine::GameObject::Find("LeaderboardsTest")->GetComponent<LeaderboardsTest>();
    burst = engine::GameObject::Find("LeaderboardsTest")->GetComponent<ScoresTests>();
  }
  void TearDown() override {
    Settle();
    ConfigureOffline();
    game.reset();
  }
  std::string ResultText() const { return single->Result.Get()->text(); }
  // Frames, with wall time for a real server to answer.
  bool Until(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      game->Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::unique_ptr<GameHarness> game;
  LeaderboardsTest* single = nullptr;
  ScoresTests* burst = nullptr;
};

TEST_F(LeaderboardHarness, TheGeneratorListsTheSameBotsEveryTimeDatesApart) {
  LogTap log;
  ASSERT_EQ(engine::ui::PressButton("GeneratorBtn"), engine::ui::PressResult::Pressed);
  const std::string first = ResultText();
  single->TestGenerator();
  const std::string second = ResultText();
  const std::regex date("Date=[^,]*, ");
  // The dates may differ between two runs, so they are cut out before the texts are compared.
  EXPECT_EQ(std::regex_replace(first, date, ""), std::regex_replace(second, date, ""));
  int lines = 0;
  for (char c : first) lines += c == '\n';
  EXPECT_EQ(lines, 40) << "five bands of 10, 10, 5, 5 and 10";
  // Two runs of 40 lines each, one from the button and one from the direct call.
  EXPECT_EQ(log.Count("'s score (Level="), 80);
}

TEST_F(LeaderboardHarness, ADroppedTestDownloadLeavesItsMarkAndFurtherDownloadsDoNothing) {
  LogTap log;
  burst->fromDistance = 0;
  ASSERT_EQ(engine::ui::PressButton("DownloadScoresBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(Until([&] { return !burst->downloadingScores; }));
  EXPECT_TRUE(log.Has("Next distances: 100"));
  ASSERT_EQ(burst->scores.score_sets.size(), 10u) << "the ten buckets";
  EXPECT_FALSE(burst->scoresAll.empty());
  for (size_t i = 1; i < burst->scoresAll.size(); ++i)
    EXPECT_LE(burst->scoresAll[i - 1].user_score, burst->scoresAll[i].user_score);

  // Less than ten seconds later the client drops the download: no callback, the mark stays.
  burst->DownloadScores();
  // The condition never holds, so this just lets time pass up to the limit.
  game->StepUntil([] { return false; }, 1);
  EXPECT_TRUE(burst->downloadingScores);
  burst->DownloadScores();
  // The first two calls log their distances; the third finds the mark still set and goes no
  // further.
  EXPECT_EQ(log.Count("Next distances: "), 2);
}

TEST_F(LeaderboardHarness, PingSaysWhetherTheServerAnswers) {
  ASSERT_EQ(engine::ui::PressButton("PingBtn"), engine::ui::PressResult::Pressed);
  ASSERT_TRUE(Until([&] { return !ResultText().empty(); }));
  EXPECT_EQ(ResultText(), "API Available: False");

  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  ConfigureServer(server.base());
  single->TestPing();
  // The False from the first ping is still on show, so waiting for any text would end at once; the
  // wait has to be for the True itself.
  ASSERT_TRUE(Until([&] { return ResultText() == "API Available: True"; }));
}

// Ten uploads are logged, yet the database gets one row: the first passes the gate, the other nine
// shrink to a single pending upload, and that one makes the second row after the wait.
TEST_F(LeaderboardHarness, TheUploadBurstSendsOneScoreAndHoldsTheBestOfTheRestBack) {
  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  ConfigureServer(server.base());
  LogTap log;
  ASSERT_EQ(engine::ui::PressButton("RandomScoresBtn"), engine::ui::PressResult::Pressed);
  burst->AddRandomScores();  // a second press while it runs does nothing
  ASSERT_TRUE(Until([&] { return !burst->scoresUploading; }, 30));
  EXPECT_EQ(log.Count("Scores upload started"), 1);
  EXPECT_EQ(log.Count(" score uploaded"), 10);
  EXPECT_TRUE(log.Has("Scores upload finished"));
  Settle();

  // Counts the rows over a read-only connection of its own. -1 means that the database could not
  // be read, which keeps a failure apart from an empty table. The statement is finalized before
  // the close, because SQLite refuses to close a connection with open statements; both calls
  // accept null, so the failed paths can share them.
  auto stored = [&] {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2((server.dir() / "scores.db").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM scores", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        n = sqlite3_column_int(q, 0);
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return n;
  };
  EXPECT_EQ(stored(), 1) << "the gate let the first through";
  ASSERT_EQ(DatabaseManager::Instance->PendingUploads().size(), 1u) << "the best of the rest waits";
  // Thirty seconds after the first the gate opens for the one held back.
  game->StepUntil([] { return DatabaseManager::Instance->PendingUploads().empty(); }, 30);
  Settle();
  EXPECT_EQ(stored(), 2);
}

TEST_F(LeaderboardHarness, TheKeyPShowsAndHidesTheNetworkOverlay) {
  auto* debugger = DatabaseManager::Instance->networkDebugger.Get();
  ASSERT_NE(debugger, nullptr) << "found among the manager's children";
  engine::GameObject* overlay = debugger->debugCanvaGO.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->activeInHierarchy());
  for (bool shown : {true, false}) {
    engine::InputSystem::Get().Feed(engine::InputEvent::KeyDown(engine::Key::P));
    game->Frame();
    // The release ends the first press, so that the second round counts as a new one and hides the
    // overlay.
    engine::InputSystem::Get().Feed(engine::InputEvent::KeyUp(engine::Key::P));
    game->Frame();
    EXPECT_EQ(overlay->activeInHierarchy(), shown) << "the manager's own overlay, not its template's";
    // Find gives null while the overlay is hidden, so this also shows that no other active object
    // has that name.
    EXPECT_EQ(engine::GameObject::Find("NetworkDebugBox") != nullptr, shown);
  }
}

}  // namespace
