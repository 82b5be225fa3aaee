// The two leaderboard displays on the real scenes: the menu's TOP DRIVERS screen, paged by map and
// by page from the leaderboard client (bots offline, the development server's scores online, bots
// again when the server keeps silent), and the results' board of the rivals passed in a run, with
// its bonus credited.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "car/CarMovement.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "content/game/game_harness.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "menu/MenuNames.h"
#include "online/DatabaseAPI.h"
#include "online/LeaderboardEntry.h"
#include "online/LeaderboardManager.h"
#include "online/LeaderboardView.h"
#include "online/NextPlayerController.h"
#include "online/PlayerScore.h"
#include "online/online_test_support.h"
#include "online/server_process.h"
#include "support/raw_http_responder.h"
#include "run/IngameController.h"

using namespace online_test;

namespace {
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputSystem;
using game_testing::GameHarness;
using game_testing::Shown;

// The online test uploads one score under this id and one under kPlayerId, so the board holds
// scores of two different owners.
constexpr const char* kOtherPlayer = "fedcba9876543210fedcba9876543210";

// The texts exactly as the row shows them. A row without a record has "---" as its score, which
// std::stoi would throw on, so the tests drop rows named kEmpty before they compare numbers.
struct Row {
  std::string place, name, score;
};

// The ten rows of the shown page, top to bottom.
std::vector<Row> Page() {
  std::vector<Row> rows;
  for (int i = 1; i <= 10; ++i) {
    engine::GameObject* o = engine::GameObject::Find("Row" + std::to_string(i));
    auto* row = o ? o->GetComponent<PlayerScore>() : nullptr;
    // A row that is absent or has no PlayerScore ends the reading early, so the result can be
    // shorter than ten. Tests that index into it rely on a full page.
    if (!row) return rows;
    rows.push_back({row->playerPlaceTxt->text(), row->playerNameTxt->text(), row->playerScoreTxt->text()});
  }
  return rows;
}

// Row1 alone is not enough: the page counts as arrived once neither the waiting panel nor the
// error panel is up. It does not tell server scores from bots.
bool ListShown() { return Shown("Row1") && !Shown("LeadsWaitInfo") && !Shown("LeadsError"); }

// The game is a member, so each test gets a fresh one, and it still exists while TearDown runs. A
// server created inside a test body is already gone by then.
class MenuLeaderboard : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves only this helper; the calling test goes on after it.
  void Open(double maxSeconds = 2) {
    ASSERT_EQ(engine::ui::PressButton("TopDriversBtn"), engine::ui::PressResult::Pressed);
    ASSERT_TRUE(Shown("LeadsCanvas"));
    ASSERT_TRUE(WallUntil(ListShown, maxSeconds)) << "the page came";
  }
  // Frames until `done`, on the wall clock too, for answers from another process.
  bool WallUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      game.Frame();
      // Gives the other process time to answer instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met by the very last frame still counts.
    return done();
  }
  void BootToMenu() {
    // Stored before the boot, so the menu starts with the consent already given.
    engine::Prefs::SetInt("privacyConsent", 1);
    ASSERT_TRUE(game.BootInto("main_menu", 12));
    game.Frame();
    ASSERT_NE(LeaderboardManager::Instance, nullptr);
  }
  // Button down and button up each get a frame of their own, so two calls in a row arrive as two
  // separate presses and not as one held button.
  void Press(GamepadButton b) {
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, true));
    game.Frame();
    InputSystem::Get().Feed(InputEvent::PadButton(0, b, false));
    game.Frame();
  }
  void TearDown() override {
    Settle();
    // The online tests point the static DatabaseAPI at a server that lives no longer than the test
    // body; the next test must not inherit that address.
    ConfigureOffline();
  }

  GameHarness game{"menu_leaderboard"};
};

TEST_F(MenuLeaderboard, OfflineTheBoardIsBotsAroundThePlayersBestPagedByMapAndByPage) {
  BootToMenu();
  // Set after the boot, which creates the manager, and before the screen is opened, so the first
  // board is already built around 400. The 41 records and the limit of 800 below depend on it.
  ScoresManager::Instance->GPGLoadedRecords(0, 400);  // the player's best in the desert
  LeaderboardManager& screen = *LeaderboardManager::Instance;
  // This is the highest map index, not the count: the indices run from 0 to 9.
  EXPECT_EQ(screen.mapsNumber, 9) << "ten map logos";

  ASSERT_EQ(engine::ui::PressButton("TopDriversBtn"), engine::ui::PressResult::Pressed);
  // No frame has run since the press, so the press itself must put up the waiting panel.
  EXPECT_TRUE(Shown("LeadsWaitInfo")) << "the screen waits for its page";
  EXPECT_EQ(game_testing::TextOf("PageNumber"), "Page 1");
  ASSERT_TRUE(game.StepUntil(ListShown, 1));

  // Bots in the five bands of the best (40 of them), and the player's own best among them: five
  // pages, best first, places counted on across pages.
  std::vector<Row> all;
  // NEXT is pressed after the fifth page as well. That extra press is what the later check for
  // "Page 5" relies on to show that the last page holds.
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(game_testing::TextOf("PageNumber"), "Page " + std::to_string(page));
    const std::vector<Row> rows = Page();
    ASSERT_EQ(rows.size(), 10u);
    for (const Row& r : rows)
      if (r.name != PlayerScore::kEmpty) all.push_back(r);
    ASSERT_EQ(engine::ui::PressButton("NextPageBtn"), engine::ui::PressResult::Pressed);
    game.Frame();
  }
  // Five pages give 50 rows; the 9 placeholder rows of the last page were left out, which leaves
  // 41.
  ASSERT_EQ(all.size(), 41u);
  for (size_t i = 0; i < all.size(); ++i) {
    // Places run on over the page break: index 10, the first row of page 2, must read "11." and
    // not "1.".
    EXPECT_EQ(all[i].place, std::to_string(i + 1) + ".");
    if (i > 0) {
      EXPECT_GE(std::stoi(all[i - 1].score), std::stoi(all[i].score)) << "best first";
    }
    EXPECT_LT(std::stoi(all[i].score), 800) << "within twice the best";
  }
  // Score and name are matched together, since the score alone would not tell the player's row
  // from a bot's with the same score.
  const auto own = std::find_if(all.begin(), all.end(), [](const Row& r) { return r.score == "400" && r.name == PlayerManager::Instance->playerName; });
  EXPECT_NE(own, all.end()) << "the player's best is on the board";

  // The fifth page is the last: one record, the rest dashes, and forward stays there.
  EXPECT_TRUE(screen.lastPage);
  EXPECT_EQ(game_testing::TextOf("PageNumber"), "Page 5");
  const std::vector<Row> last = Page();
  // Four full pages hold places 1 to 40, so the fifth starts at 41.
  EXPECT_EQ(last[0].place, "41.");
  for (size_t i = 1; i < last.size(); ++i) {
    EXPECT_EQ(last[i].place, "");
    EXPECT_EQ(last[i].name, "---");
    EXPECT_EQ(last[i].score, "---");
  }

  // Back to page 1; a step back from there keeps it and shows no waiting panel.
  for (int i = 0; i < 4; ++i) engine::ui::PressButton("PrevPageBtn");
  game.Frame();
  EXPECT_EQ(game_testing::TextOf("PageNumber"), "Page 1");
  EXPECT_EQ(Page()[0].place, "1.");
  engine::ui::PressButton("PrevPageBtn");
  // Checked without a frame in between: the step below page 1 has to be refused at once, not
  // corrected later.
  EXPECT_EQ(screen.currentPage, 1);
  EXPECT_FALSE(Shown("LeadsWaitInfo"));
  EXPECT_TRUE(ListShown());

  // The maps: forward to map 1 on page 1 with its own logo and its own board; back twice wraps to
  // map 9.
  engine::ui::PressButton("NextPageBtn");
  // The page was turned to 2 just before, so finding page 1 below shows that a change of map
  // resets the page.
  engine::ui::PressButton("NextMapBtn");
  EXPECT_EQ(screen.currentMapIndex, 1);
  EXPECT_EQ(screen.currentPage, 1);
  EXPECT_FALSE(screen.lastPage);
  auto* logo = engine::GameObject::Find("MapLogo")->GetComponent<engine::ui::RawImage>();
  EXPECT_EQ(logo->texture(), screen.mapLogoImages[1]);
  // Map 1 has not been loaded yet, so its board needs a wait, unlike the return to map 0 further
  // down.
  ASSERT_TRUE(game.StepUntil(ListShown, 1));
  // The same rule as for the desert, with the reference in place of a best: scores stay below 2 *
  // 350 = 700.
  EXPECT_LT(std::stoi(Page()[0].score), 700) << "no best on the snow: bots around the first reference, 350";
  // Two steps back from map 1: the first reaches 0, the second wraps to 9.
  engine::ui::PressButton("PrevMapBtn");
  engine::ui::PressButton("PrevMapBtn");
  EXPECT_EQ(screen.currentMapIndex, 9);
  EXPECT_EQ(logo->texture(), screen.mapLogoImages[9]);
  engine::ui::PressButton("NextMapBtn");
  EXPECT_EQ(screen.currentMapIndex, 0) << "after the last map the first";
  EXPECT_TRUE(ListShown()) << "a map already loaded is shown at once";

  // BACK closes it; opening again on the same map keeps the page.
  engine::ui::PressButton("NextPageBtn");
  engine::ui::PressButton(menunames::kBackButton);
  EXPECT_FALSE(Shown("LeadsCanvas"));
  engine::ui::PressButton("TopDriversBtn");
  EXPECT_EQ(game_testing::TextOf("PageNumber"), "Page 2");
  // Page 2 starts after the ten places of page 1.
  EXPECT_EQ(Page()[0].place, "11.");
}

TEST_F(MenuLeaderboard, TheGamepadOpensTheScreenStepsMapsAndPagesWhileTheListIsOpenAndBackClosesIt) {
  BootToMenu();
  InputSystem::Get().Feed(InputEvent::PadConnect(0, "Test Pad"));
  ASSERT_TRUE(game.StepUntil([] { return Shown("ControllerYes"); }, 3));
  Press(GamepadButton::South);
  game.Seconds(0.2);
  Press(GamepadButton::North);  // TOP DRIVERS, from the main panel
  ASSERT_TRUE(Shown("LeadsCanvas"));
  ASSERT_TRUE(game.StepUntil(ListShown, 1));
  LeaderboardManager& screen = *LeaderboardManager::Instance;
  Press(GamepadButton::RightShoulder);
  EXPECT_EQ(screen.currentPage, 2);
  Press(GamepadButton::LeftShoulder);
  // The first press goes from page 2 to 1; this one asks for a page before the first and must
  // change nothing.
  Press(GamepadButton::LeftShoulder);
  EXPECT_EQ(screen.currentPage, 1);
  Press(GamepadButton::DpadLeft);
  EXPECT_EQ(screen.currentMapIndex, 9);
  game.Seconds(0.3);  // past the stick's repeat guard
  Press(GamepadButton::DpadRight);
  EXPECT_EQ(screen.currentMapIndex, 0);
  Press(GamepadButton::East);
  EXPECT_FALSE(Shown("LeadsCanvas"));
  EXPECT_TRUE(Shown("MainPanel")) << "Back closed the screen only";
}

TEST_F(MenuLeaderboard, OnlineTheServersScoresStandAmongTheBotsNamesAsTyped) {
  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  ConfigureServer(server.base());
  // BootToMenu sets this too, but only after the two uploads, which are to run with the consent
  // given.
  engine::Prefs::SetInt("privacyConsent", 1);
  // Empty until the callback runs, so "no answer yet" stays distinct from "answered, but failed".
  std::optional<bool> a, b;
  DatabaseAPI::UploadScore(ScoreData(kOtherPlayer, "Rival Bob", 4, 2, 420, std::chrono::system_clock::now(), 0, 5, 0, false),
                           [&](bool ok) { a = ok; });
  DatabaseAPI::UploadScore(ScoreData(kPlayerId, "Ann *b*", 3, 1, 380, std::chrono::system_clock::now(), 0, 7, 0, false),
                           [&](bool ok) { b = ok; });
  // This tests only that both answers have arrived; the line after it looks at their values.
  ASSERT_TRUE(PollUntil([&] { return a && b; }));
  ASSERT_TRUE(*a && *b);

  BootToMenu();
  ScoresManager::Instance->GPGLoadedRecords(0, 400);
  Open(10);
  std::vector<Row> all;
  // Only one frame passes between pages, so once the first page is up the others must show without
  // another wait.
  for (int page = 1; page <= 5; ++page) {
    for (const Row& r : Page())
      if (r.name != PlayerScore::kEmpty) all.push_back(r);
    engine::ui::PressButton("NextPageBtn");
    game.Frame();
  }
  auto has = [&](const char* name, const char* score) {
    return std::any_of(all.begin(), all.end(), [&](const Row& r) { return r.name == name && r.score == score; });
  };
  EXPECT_TRUE(has("Rival Bob", "420"));
  EXPECT_TRUE(has("Ann *b*", "380"));
  // The two uploaded scores take the places of two bots: 38 bots, 2 from the server and the
  // player's 400 make 41, the same total as offline.
  EXPECT_EQ(all.size(), 41u) << "the server's two in their bands, topped up with bots, and the player's best";
  auto* name = engine::GameObject::Find("Row1")->GetComponent<PlayerScore>()->playerNameTxt.Get();
  EXPECT_FALSE(name->supportRichText()) << "names from elsewhere are never markup";
}

TEST_F(MenuLeaderboard, ASilentServerNeverKeepsTheScreenWaitingPastTheRequestTimeOut) {
  // The answer is held back for 30 seconds, far past the 2 second time-out set below, so the board
  // cannot come from it.
  testing_support::RawHttpResponder silent(testing_support::RawHttpResponder::Answer(200, R"({"score_sets":[]})"),
                                           std::chrono::milliseconds(30000));
  ConfigureServer(silent.base());
  // The time-out is static and shared by the tests of this process, so the old value is kept and
  // put back at the end.
  const double timeout = DatabaseAPI::requestTimeoutSeconds;
  DatabaseAPI::requestTimeoutSeconds = 2;
  BootToMenu();
  ASSERT_EQ(engine::ui::PressButton("TopDriversBtn"), engine::ui::PressResult::Pressed);
  EXPECT_TRUE(game.StepUntil(ListShown, 2.1)) << "bots once the time-out has passed";
  const std::vector<Row> rows = Page();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].place, "1.");
  // A filled tenth row shows a whole page of bots, not just a lone record.
  EXPECT_NE(rows[9].name, PlayerScore::kEmpty);
  DatabaseAPI::requestTimeoutSeconds = timeout;
}

// ---- the results' board ------------------------------------------------------------------------

ScoreData Rival(const std::string& id, const std::string& name, int score, int car = 3) {
  // The car can be chosen so that a case can use one the board has no name for, as 200 does below.
  return ScoreData(id, name, 2, 1, score, std::chrono::system_clock::now(), 0, car, 0, false);
}

// The rows include the player's own run and stop at seven: 6 passed give 7 rows with nothing cut,
// while 10 passed would give 11 and are cut, which is when fewMore is expected.
struct ResultsCase {
  const char* what;
  int passed;
  size_t rows;
  bool fewMore;
  const char* message;  // empty: the not-passed panels
};

TEST(ResultsLeaderboard, ThePlayersRunStandsAmongTheRivalsPassedAndTheBonusIsPaidForAllOfThem) {
  GameHarness game("results_leaderboard");
  GameHarness::SeenFirstRunHints();
  ASSERT_TRUE(game.BootInto("scene_desert_day", 12));
  game.Frame();
  IngameController& ic = *IngameController::Instance;
  ASSERT_NE(ic.leaderboard.Get(), nullptr);
  ASSERT_NE(ic.nextPlayerController.Get(), nullptr);
  NextPlayerController& tracker = *ic.nextPlayerController.Get();
  LeaderboardView& view = *ic.leaderboard.Get();
  EXPECT_EQ(view.npcs.Get(), &tracker);
  const std::string ownId = PlayerManager::Instance->playerId;

  const ResultsCase cases[] = {
      {"nobody passed", 0, 1, false, ""},
      {"one rival", 1, 2, false, "You've managed to overtake 1 Driver!"},
      {"two rivals", 2, 3, false, "You've managed to overtake 2 Drivers!"},
      {"six rivals fill the board", 6, 7, false, "You've managed to overtake 6 Drivers!"},
      {"ten rivals are cut to seven rows", 10, 7, true, "You've managed to overtake 10 Drivers!"},
  };
  for (const ResultsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one scene and one tracker, and showing the results adds the run to this
    // list, so each case must start from an empty one.
    tracker.passedScores.scores.clear();
    // Passed in the order of their scores, 20 apart below the run's 300; the first is an earlier
    // score of the player's own, and one name carries markup.
    for (int i = 0; i < c.passed; ++i)
      tracker.passedScores.scores.push_back(
          Rival(i == 0 ? ownId : "", i == 1 ? "<b>Bob</b>" : "Rival" + std::to_string(i), 80 + 20 * i, i == 2 ? 200 : 3));
    // Read anew for each case, because the payouts of earlier cases stay in the account.
    const int money = ScoresManager::Instance->GetMoney();
    ic.ShowScore(300, 10, 0, false, "desert_01");
    game.Frame();

    const int bonus = IngameController::RivalBonus(c.passed);
    // The bonus follows the number passed, not the rows shown: with ten rivals it is still the
    // bonus for ten, though the board holds seven rows.
    EXPECT_EQ(ScoresManager::Instance->GetMoney() - money, 2 * (10 + bonus)) << "the bonus for every rival passed, doubled";
    EXPECT_EQ(tracker.passedScores.scores.size(), c.rows) << "the view's list is the tracker's own set";

    std::vector<LeaderboardEntry*> rows;
    // Switched-off children are not part of the board; the active ones are taken in child order,
    // which must be top to bottom.
    for (engine::Transform* t : view.entriesContent->transform().children())
      if (t->gameObject()->activeSelf()) rows.push_back(t->gameObject()->GetComponent<LeaderboardEntry>());
    ASSERT_EQ(rows.size(), c.rows);
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->playerPlace->text(), std::to_string(i + 1) + ".");
      const engine::Vec2 at = engine::ui::RectOf(rows[i]->gameObject())->anchoredPosition();
      // Each row sits 9 further left and 50 lower than the one above: the third is at x = 105 - 18
      // = 87, y = -100.
      EXPECT_FLOAT_EQ(at.x, 105 - 9 * static_cast<float>(i));
      EXPECT_FLOAT_EQ(at.y, -50 * static_cast<float>(i));
    }
    // The run first, coloured as the player's; the player's earlier score is the last row shown,
    // coloured too, unless the cut dropped it; the others keep the row's colour.
    EXPECT_EQ(rows[0]->playerScore->text(), "300");
    EXPECT_EQ(rows[0]->playerName->color(), LeaderboardView::kOwnRowColor);
    EXPECT_EQ(rows[0]->playerPlace->color(), LeaderboardView::kOwnRowColor);
    EXPECT_NE(rows[0]->playerCar->color(), LeaderboardView::kOwnRowColor) << "the car keeps its colour";
    // The player's earlier score is 80, the lowest of all. With ten rivals the board keeps 300 and
    // 260 down to 160, so that row is gone and the last one belongs to somebody else.
    if (c.passed >= 1 && !c.fewMore) {
      EXPECT_EQ(rows.back()->playerName->color(), LeaderboardView::kOwnRowColor);
    }
    // The first and last rows are left out as they may be the player's own; with one or two rows
    // the loop does not run.
    for (size_t i = 1; i + 1 < rows.size(); ++i) EXPECT_NE(rows[i]->playerName->color(), LeaderboardView::kOwnRowColor);
    for (LeaderboardEntry* r : rows) {
      EXPECT_FALSE(r->playerName->supportRichText());
      // Scores identify the rivals: i = 1 has 80 + 20 = 100 and the name with markup, i = 2 has
      // 120 and car 200. The cut to seven drops both.
      if (r->playerScore->text() == "100") {
        EXPECT_EQ(r->playerName->text(), "<b>Bob</b>") << "shown as typed";
      }
      if (r->playerScore->text() == "120") {
        EXPECT_EQ(r->playerCar->text(), LeaderboardEntry::kUnknownCar);
      }
    }

    EXPECT_EQ(view.fewMore->activeSelf(), c.fewMore);
    const bool overtook = *c.message != '\0';
    EXPECT_EQ(view.passedInfo->gameObject()->activeSelf(), overtook);
    EXPECT_EQ(view.passedBonus->gameObject()->activeSelf(), overtook);
    EXPECT_EQ(view.notPassedInfo->activeSelf(), !overtook);
    EXPECT_EQ(view.notPassedInfoBottom->activeSelf(), !overtook);
    if (overtook) {
      EXPECT_EQ(view.passedInfo->text(), c.message);
      EXPECT_EQ(view.passedBonus->text(), "+" + std::to_string(bonus));
    }
    EXPECT_FALSE(view.loadingObject->activeSelf());
    EXPECT_TRUE(view.gameObject()->activeSelf());
  }
}

}  // namespace

namespace {

// Nothing is put into the tracker by hand here: the rivals come from driving, so this covers the
// path from the road to the board that the case table skips.
TEST(ResultsLeaderboard, ARunsRivalsPassedOnTheRoadReachTheResultsBoard) {
  GameHarness game("results_leaderboard_run");
  GameHarness::SeenFirstRunHints();
  ASSERT_TRUE(game.BootInto("scene_desert_day", 12));
  NextPlayerController& tracker = *IngameController::Instance->nextPlayerController.Get();
  auto card = [] {
    engine::GameObject* o = engine::GameObject::Find("NextPlayerCard");
    return o && o->activeInHierarchy();
  };
  ASSERT_TRUE(game.StepUntil(card, 20)) << "the first bot rival is on the card";

  // The car covers the distance of the first rival and a little more: the display passes it.
  CarMovement* car = CarMovement::Instance;
  // The score is a tenth of the distance: for a rival at 150 the car is set to 1520, a score of
  // 152, just past them.
  car->distance = static_cast<float>(tracker.currentScore.user_score + 2) * 10;
  ASSERT_TRUE(game.StepUntil([&] { return !tracker.passedScores.scores.empty(); }, 2));
  // Copied now, because the results board later works on this same list.
  const std::string rival = tracker.passedScores.scores[0].user_nickname;

  // Left unsteered, the car ends the run; the revive is declined.
  ASSERT_TRUE(game.StepUntil([car] { return car->gameEnded; }, 120));
  // Counted before the results are up: they add the player's run to the list and cut it to seven,
  // after which its size is no longer the number passed.
  const int passed = static_cast<int>(tracker.passedScores.scores.size());
  // The revive screen may not come up; after the wait the test simply goes on to the results.
  if (game.StepUntil([] { return engine::GameObject::Find("ReviveScreen") != nullptr; }, 5)) {
    engine::ui::PressButton("NoBtn");
  }
  LeaderboardView& view = *IngameController::Instance->leaderboard.Get();
  ASSERT_TRUE(game.StepUntil([&] { return view.gameObject()->activeInHierarchy(); }, 10)) << "with the results";
  EXPECT_EQ(view.passedInfo->text(), LeaderboardView::PassedMessage(passed));
  EXPECT_EQ(view.passedBonus->text(), "+" + std::to_string(IngameController::RivalBonus(passed)));
  int rows = 0;
  bool rivalShown = false;
  for (engine::Transform* t : view.entriesContent->transform().children()) {
    auto* entry = t->gameObject()->GetComponent<LeaderboardEntry>();
    if (!t->gameObject()->activeSelf() || !entry) continue;
    ++rows;
    rivalShown = rivalShown || entry->playerName->text() == rival;
  }
  EXPECT_EQ(rows, std::min(passed + 1, 7));
  // The first rival passed has the lowest score. Up to six fit beside the player's run, so the
  // name must be there; from seven on the cut may have dropped it.
  EXPECT_TRUE(rivalShown || passed >= 7);
  EXPECT_FALSE(engine::GameObject::Find("NextPlayerCard")) << "the rival card is gone at the run's end";
}

}  // namespace
