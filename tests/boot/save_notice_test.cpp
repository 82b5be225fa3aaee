// The save's trouble line on the real menu: a save that cannot be written says so on the screen while
// the game plays on, and a healthy one shows nothing.
#include <gtest/gtest.h>

#include <memory>

#include "boot/SaveNotice.h"
#include "content/game/game_harness.h"
#include "engine/storage/kv_store.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using game_testing::TextOf;

TEST(SaveNotice, AReadOnlySaveIsNamedOnTheMenuAndAHealthyOneShowsNothing) {
  {
    GameHarness game("save_notice_ok");
    ASSERT_TRUE(game.BootInto("main_menu", 15));
    game.StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(Shown("SaveNoticeBanner"));
  }
  GameHarness game("save_notice_ro");
  engine::SqliteStore::Options readOnly;
  readOnly.extraSetup = "PRAGMA query_only=1";
  engine::Prefs::Set(std::make_unique<engine::SqliteStore>((game.dataDir() / "save.db").string(), readOnly));
  ASSERT_TRUE(game.BootInto("main_menu", 15));
  game.StepUntil([] { return false; }, 0.5);
  ASSERT_EQ(engine::Prefs::Store().health(), engine::StoreHealth::ReadOnly);
  EXPECT_TRUE(Shown("SaveNoticeBanner"));
  EXPECT_EQ(TextOf("SaveNoticeText"), SaveNotice::Message(engine::StoreHealth::ReadOnly));
}

}  // namespace
