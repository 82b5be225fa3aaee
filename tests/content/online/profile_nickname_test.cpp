// A nickname changed on the avatar panel reaches the shipped leaderboard server, and stays
// waiting until the server has confirmed it: a name the server never heard of is sent again at
// the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <sqlite3.h>

#include "catalogue/PlayerManager.h"
#include "content/game/game_harness.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "menu/PhotoScroller.h"
#include "menu/PlayerPresenter.h"
#include "online/DatabaseAPI.h"
#include "online/LeaderboardConfig.h"
#include "online/online_test_support.h"
#include "online/server_process.h"

using namespace online_test;

namespace {
using game_testing::GameHarness;

std::string Nickname(const std::filesystem::path& db, const std::string& id) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(db.string().c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT nickname FROM players WHERE user_id=?", -1, &q, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(q, 1, id.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(q) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    }
    sqlite3_finalize(q);
  }
  sqlite3_close(h);
  return out;
}

TEST(ProfileNickname, ANewNameReachesTheServerOnceConfirmedAndAnUnsentOneGoesAtTheNextStart) {
  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  GameHarness game("profile_nickname");
  std::ofstream(game.dataDir() / "online.conf") << "leaderboard_url=" << server.base() << "\n"
                                                << "leaderboard_token_file=" << server.tokenFile() << "\n";
  DatabaseAPI::Configure(LeaderboardConfig::Load(game.dataDir().string()));
  ASSERT_TRUE(DatabaseAPI::Online());
  engine::Prefs::SetInt("privacyConsent", 1);
  // A name stored by an earlier start whose request never reached the server.
  engine::Prefs::SetString(std::string(PlayerManager::PREFS_KEY_NAME), "Early Bird");
  engine::Prefs::SetInt(std::string(PlayerManager::PREFS_KEY_NAME_PENDING), 1);
  const std::filesystem::path db = server.dir() / "scores.db";
  auto until = [&](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end && !done()) {
      game.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };

  ASSERT_TRUE(game.BootInto("main_menu", 15));
  const std::string id = PlayerManager::Instance->playerId;
  ASSERT_TRUE(until([&] { return Nickname(db, id) == "Early Bird"; })) << "the waiting name is sent at the start";
  ASSERT_TRUE(until([] { return !PlayerManager::Instance->NicknamePending(); }));

  // The avatar panel: a new name typed, the panel closed.
  MenuAnimController::Instance->GoToCharPicker(0);
  game.Seconds(1);
  PhotoScroller* wall = engine::World::Get().FindObjectOfType<PhotoScroller>();
  ASSERT_NE(wall, nullptr);
  wall->playerPresenter.Get()->playerNameField.Get()->SetText("Rock & Roll");
  MenuAnimController::Instance->GoBackCharPicker();
  game.Seconds(1);
  EXPECT_EQ(PlayerManager::Instance->playerName, "Rock & Roll");
  EXPECT_TRUE(until([&] { return Nickname(db, id) == "Rock & Roll"; })) << "the new name reached the server";
  EXPECT_TRUE(until([] { return !PlayerManager::Instance->NicknamePending(); })) << "and is no longer waiting";
  Settle();
  ConfigureOffline();
}

}  // namespace
