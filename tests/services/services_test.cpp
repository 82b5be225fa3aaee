/*
 * Checks the local service forms against real files in a folder made for each test: whole-file
 * writes, command line flags, the folder-backed games service, picture sharing, web addresses and
 * analytics lines. Calls that answer through a callback are followed by Step(2), because their
 * answers arrive on a later frame. Variables filled by callbacks are often preset to the opposite
 * of the expected answer, so a callback that never ran would fail the check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "catalogue/AnalyticsEvents.h"
#include "services/Analytics.h"
#include "services/AtomicFile.h"
#include "services/FolderGamesService.h"
#include "services/ShareSheet.h"
#include "services/Services.h"
#include "services/UrlOpener.h"
#include "services/recording_services.h"
#include "support/headless.h"

namespace {
namespace fs = std::filesystem;

// Gives each test an empty folder of its own and takes it away afterwards, together with anything
// installed in the process-wide services.
class ServicesTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's files.
    dir = fs::temp_directory_path() /
          ("kalvero-services-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder with the same name, and FilesIn would count
    // its files.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The analytics test installs an object that lives only inside the test body, so the sink is
    // cleared before a later test can send to it.
    AnalyticsEvents::SetSink({});
    fs::remove_all(dir);
  }
  // Counts the direct entries of a folder, subfolders included, without going down into them.
  static size_t FilesIn(const fs::path& d) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d)) ++n;
    return n;
  }
  fs::path dir;
  services_testing::ResetServicesOnExit resetServices;
};

TEST_F(ServicesTest, FilesAreReplacedWholeAndNoTemporaryIsLeft) {
  std::string error;
  // The folder "sub" does not exist yet; the write has to create it.
  ASSERT_TRUE(services::WriteFileAtomically(dir / "sub" / "a.json", "first", error)) << error;
  ASSERT_TRUE(services::WriteFileAtomically(dir / "sub" / "a.json", "second", error)) << error;
  EXPECT_EQ(services::ReadWholeFile(dir / "sub" / "a.json"), "second");
  // Two writes to one name must leave one entry, which also shows that no temporary stayed behind.
  EXPECT_EQ(FilesIn(dir / "sub"), 1u);
  EXPECT_FALSE(services::ReadWholeFile(dir / "missing"));
  std::ofstream(dir / "plain") << "x";
  EXPECT_FALSE(services::WriteFileAtomically(dir / "plain" / "b.json", "y", error)) << "a file where a folder should be";
  EXPECT_FALSE(error.empty());
}

TEST_F(ServicesTest, TheServicesFlagsAreTakenOutOfTheCommandLine) {
  std::vector<std::string> args = {"--headless", "--games-service", "/g", "--remote-config", "r.json",
                                   "--pictures-dir", "p", "--frames", "5"};
  services::ServiceOptions o;
  std::string error;
  ASSERT_TRUE(services::TakeServiceFlags(args, o, error));
  // Each service flag goes together with its value, and the remaining arguments keep their order
  // for whoever reads them next.
  EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--frames", "5"}));
  EXPECT_EQ(o.gamesServiceDir, "/g");
  EXPECT_EQ(o.remoteConfigFile, "r.json");
  EXPECT_EQ(o.picturesDir, "p");
  // A path is missing in two ways: the flag is the last argument, or another flag follows where
  // the path should be.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--games-service"},
                                       std::vector<std::string>{"--pictures-dir", "--headless"}}) {
    EXPECT_FALSE(services::TakeServiceFlags(bad, o, error));
    EXPECT_NE(error.find("needs a path"), std::string::npos);
  }
}

TEST_F(ServicesTest, TheFolderServiceKeepsProgressPerAccountAndTheBestScore) {
  std::ofstream(dir / "account.json") << R"({"id": "ada", "name": "Ada"})";
  services::FolderGamesService games(dir);
  // The first achievement needs five steps and the second needs one.
  games.Activate({true, false, {{"ach_five", 5}, {"ach_one", 1}}});
  EXPECT_FALSE(games.IsSignedIn()) << "only after a sign-in";
  services::SignInStatus status = services::SignInStatus::Unavailable;
  games.SignIn([&](services::SignInStatus s) { status = s; });
  EXPECT_EQ(status, services::SignInStatus::Unavailable) << "answers come on a later frame";
  Step(2);
  EXPECT_EQ(status, services::SignInStatus::Success);
  EXPECT_EQ(games.LocalUserName(), "Ada");

  games.IncrementAchievement("ach_five", 2);
  // 2 and then 4 make 6 steps, one more than needed; the achievement must still report exactly 100
  // percent.
  games.IncrementAchievement("ach_five", 4);
  games.ReportProgress("ach_one", 100);
  games.ReportProgress("ach_one", 0);  // progress never falls
  std::vector<services::AchievementState> states;
  games.LoadAchievements([&](std::vector<services::AchievementState> s) { states = std::move(s); });
  Step(2);
  ASSERT_EQ(states.size(), 2u);
  for (const auto& s : states) {
    EXPECT_TRUE(s.completed) << s.id;
    EXPECT_DOUBLE_EQ(s.percent, 100) << s.id;
  }

  games.ReportScore("board", 300);
  // Lower than the first score, so the board has to keep 300.
  games.ReportScore("board", 200);
  services::LeaderboardPage page;
  games.LoadScores("board", services::ScoreStart::PlayerCentered, 1, [&](services::LeaderboardPage p) { page = p; });
  Step(2);
  ASSERT_TRUE(page.playerScore);
  EXPECT_EQ(page.playerScore->value, 300);

  // A slot handle is closed by its commit; a second commit on it writes nothing.
  std::optional<services::SavedGameMetadata> slot;
  games.OpenSavedGame("main_slot", [&](auto m) { slot = m; });
  Step(2);
  ASSERT_TRUE(slot && slot->open);
  bool ok = false;
  games.CommitSavedGame(*slot, "1$2$3", "Saved at now", 3'600'000, [&](bool b) { ok = b; });
  Step(2);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(slot->open);
  // `ok` is still true from the first commit, so the false expected below can only come from this
  // second answer.
  games.CommitSavedGame(*slot, "other", "x", 0, [&](bool b) { ok = b; });
  Step(2);
  EXPECT_FALSE(ok);

  // A broken file is set aside, not overwritten, and reads as empty.
  std::ofstream(dir / "leaderboards.json") << "{broken";
  // The load meets the broken text and has to answer all the same, with an empty page, while the
  // file moves to a name ending in ".unreadable".
  games.LoadScores("board", services::ScoreStart::Top, 5, [&](services::LeaderboardPage p) { page = p; });
  Step(2);
  EXPECT_TRUE(page.scores.empty());
  EXPECT_TRUE(fs::exists(dir / "leaderboards.json.unreadable"));

  // Another account on the same folder sees none of Ada's progress.
  std::ofstream(dir / "account.json") << R"({"id": "bob", "name": "Bob"})";
  // The changed account file takes effect through a new sign-in on the same service object.
  games.SignIn([](services::SignInStatus) {});
  Step(2);
  games.OpenSavedGame("main_slot", [&](auto m) { slot = m; });
  Step(2);
  // Preset to a value so that an answer of "nothing there" can be told apart from no answer at
  // all.
  std::optional<std::string> bytes = "unread";
  games.ReadSavedGame(*slot, [&](std::optional<std::string> b) { bytes = b; });
  Step(2);
  EXPECT_FALSE(bytes) << "Bob's slot is empty";
  // The leaderboard file itself is gone: it was renamed when it could not be read, and loading
  // does not write a new one.
  EXPECT_EQ(FilesIn(dir), 4u) << "account, achievements, savedgames, the set-aside file and no temporaries";
}

TEST_F(ServicesTest, ASharedPictureIsCopiedOnlyWhenItWasWrittenAndOnlyWebAddressesOpen) {
  services::PicturesFolderShare share(dir / "pictures");
  bool shared = true;
  share.Share(dir / "none.png", "s", "t", [&](bool ok) { shared = ok; });
  Step(2);
  EXPECT_FALSE(shared);
  std::ofstream(dir / "pic.png") << "png bytes";
  share.Share(dir / "pic.png", "s", "t", [&](bool ok) { shared = ok; });
  // Shares the same picture again before any frame has passed, so both copies need different names
  // although they come from one moment.
  share.Share(dir / "pic.png", "s", "t", [](bool) {});
  Step(2);
  EXPECT_TRUE(shared);
  EXPECT_EQ(FilesIn(dir / "pictures"), 2u) << "two shares in one second keep two copies";
  EXPECT_EQ(services::ReadWholeFile(share.lastCopy()), "png bytes");

  services::SystemBrowser browser;
  EXPECT_TRUE(browser.Open("https://kalvero.example/privacy"));
  // Refused are two schemes other than the web's, an address with a space in it, and a text that a
  // command could take for an option.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help"})
    EXPECT_FALSE(browser.Open(bad)) << bad;
}

TEST_F(ServicesTest, AnalyticsEventsBecomeJsonLinesInTheDataFolder) {
  services::JsonLinesAnalytics analytics(dir / "analytics.jsonl");
  analytics.Install();
  AnalyticsEvents::Send("tutorial_step", {{"step", 2}, {"name", std::string("brakes")}});
  AnalyticsEvents::Send("mars_01", {});
  // Read while the analytics object still exists, so each event must have reached the file by the
  // time Send returns.
  auto text = services::ReadWholeFile(dir / "analytics.jsonl");
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string line;
  // Each line has to be a complete JSON document by itself, since parse throws on anything else
  // and the test then fails.
  std::vector<nlohmann::json> events;
  while (std::getline(lines, line)) events.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"], "tutorial_step");
  EXPECT_EQ(events[0]["data"]["step"], 2);
  EXPECT_EQ(events[0]["data"]["name"], "brakes");
  EXPECT_EQ(events[1]["event"], "mars_01");
}

}  // namespace
