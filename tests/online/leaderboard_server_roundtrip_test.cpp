// The client against the shipped server program: configured through online.conf, a finished
// run's score and nickname reach the server's database and come back as rivals; the token never
// reaches the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "catalogue/PlayerManager.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"
#include "online/LeaderboardConfig.h"
#include "online_test_support.h"
#include "server_process.h"
#include "support/headless.h"

using namespace online_test;

namespace {

// Runs with HttpSystem in the world, so requests advance through Step and no test polls the client
// itself. Consent and player id are stored before PlayerManager is added, so it can't start
// without them.
class LeaderboardRoundTrip : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    world().AddSystem(std::make_unique<engine::net::HttpSystem>());
    headless.store().SetInt("privacyConsent", 1);
    headless.store().SetString("PlayerId", kPlayerId);
    engine::GameObject::Create("Player")->AddComponent<PlayerManager>();
  }
  // Requests are drained before the configuration changes, because DatabaseAPI's settings are
  // shared by the whole process. The test's own ServerProcess is a local and is already gone here,
  // so a late request ends but need not succeed.
  void TearDown() override {
    Settle();
    ConfigureOffline();
  }
  // The limit is wall time, not game time, since the server runs at its own pace. The condition is
  // tested once more after the deadline, so an answer landing during the last sleep still counts.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

TEST_F(LeaderboardRoundTrip, ConfigurationRefusesWhatIsUnsafeOrIncomplete) {
  ServerProcess server(kToken);
  LogTap log;
  // The temporary stream truncates the old file and closes at the end of its statement, so Load
  // reads exactly this text.
  auto conf = [&](const std::string& text) {
    std::ofstream(server.dir() / "online.conf") << text;
    return LeaderboardConfig::Load(server.dir().string());
  };
  EXPECT_FALSE(conf("").online());
  // The token file is the one accepted below, so the address alone causes the refusal; the same
  // host over https is taken further down.
  EXPECT_FALSE(conf("leaderboard_url=http://scores.example.org/app/api/\nleaderboard_token_file=token\n").online());
  EXPECT_FALSE(conf("leaderboard_url=" + server.base() + "\n").online());
  std::ofstream(server.dir() / "bad_token") << "not a token";
  EXPECT_FALSE(conf("leaderboard_url=" + server.base() + "\nleaderboard_token_file=bad_token\n").online());
  const LeaderboardConfig good = conf("leaderboard_url=" + server.base() + "\nleaderboard_token_file=token\n");
  ASSERT_TRUE(good.online());
  EXPECT_EQ(good.baseUrl, server.base());
  EXPECT_EQ(good.token, kToken);
  // The environment wins over the file.
  ::setenv(LeaderboardConfig::kUrlVariable, "https://scores.example.org/app/api", 1);
  // The file still names the test server, so this value can only come from the variable, and it
  // gains a closing slash. The variable belongs to the process and must be unset, or later loads
  // would see it too.
  EXPECT_EQ(LeaderboardConfig::Load(server.dir().string()).baseUrl, "https://scores.example.org/app/api/");
  ::unsetenv(LeaderboardConfig::kUrlVariable);
  EXPECT_FALSE(log.Has(kToken));
}

TEST_F(LeaderboardRoundTrip, ScoresAndTheNicknameReachTheServerAndComeBackAsRivals) {
  ServerProcess server(kToken);
  ASSERT_GT(server.port(), 0);
  LogTap log;
  std::ofstream(server.dir() / "online.conf") << "leaderboard_url=" << server.base() << "?secret=query\n";
  EXPECT_FALSE(LeaderboardConfig::Load(server.dir().string()).online()) << "an address with a query is refused";
  std::ofstream(server.dir() / "online.conf") << "leaderboard_url=" << server.base() << "\nleaderboard_token_file=" << server.tokenFile() << "\n";
  DatabaseAPI::Configure(LeaderboardConfig::Load(server.dir().string()));
  ASSERT_TRUE(DatabaseAPI::Online());

  // Created after Configure, so that its first frame already runs online.
  DatabaseManager* manager = engine::GameObject::Create("LeaderboardsManager")->AddComponent<DatabaseManager>();
  Step();
  // An empty optional means no answer yet, which keeps a reply of false apart from silence.
  std::optional<bool> ping;
  manager->CheckIfConnected([&](bool ok) { ping = ok; });
  ASSERT_TRUE(StepUntil([&] { return ping.has_value(); }));
  EXPECT_TRUE(*ping);

  std::optional<bool> renamed;
  // The space and the ampersand would break an unescaped form field; the search in the bucket
  // below expects the name whole.
  manager->UpdadeNickname("Ann & Co", [&](bool ok) { renamed = ok; });
  ASSERT_TRUE(StepUntil([&] { return renamed.has_value(); }));
  EXPECT_TRUE(*renamed);

  ScoreData run(kPlayerId, "Ann & Co", 4, 2, 120, std::chrono::system_clock::now(), 3, 7, 1, false);
  manager->UploadScore(run);
  // UploadScore takes no callback, so the test gives it time to send and then drains the client.
  // Otherwise the download could overtake the upload.
  StepSeconds(0.5);
  engine::net::HttpClient::Get().Drain(5);

  // The next run on map 3: the server's score is among the first rivals' candidates.
  std::optional<LeaderboardsData> data;
  // lastCall gates downloads by time; a value well in the past lets this one through at once.
  manager->lastCall = -50;
  manager->DownloadMapScores(3, 400, ScoreRanges::To100, [&](const LeaderboardsData& d) { data = d; });
  ASSERT_TRUE(StepUntil([&] { return data.has_value(); }));
  // The callback only signals the end. The rivals are looked up in the manager's bucket, at any
  // position, as other candidates may share it.
  bool found = false;
  for (const ScoreData& s : manager->Bucket(0).scores)
    if (s.user_id == kPlayerId && s.user_score == 120 && s.user_nickname == "Ann & Co") found = true;
  EXPECT_TRUE(found) << "the uploaded score came back, with the player's own id and nickname";
  EXPECT_FALSE(log.Has(kToken));
  EXPECT_FALSE(log.Has("secret=query"));
}

TEST_F(LeaderboardRoundTrip, AWrongTokenIsAFailureAndTheRunGetsBots) {
  ServerProcess server(kToken);
  // Filled in directly, without Load and its checks, so it is the server that turns the token
  // down.
  LeaderboardConfig config;
  config.baseUrl = server.base();
  config.token = "00000000-0000-0000-0000-000000000000";
  DatabaseAPI::Configure(config);
  LogTap log;
  DatabaseManager* manager = engine::GameObject::Create("LeaderboardsManager")->AddComponent<DatabaseManager>();
  Step();
  std::optional<ScoreData> first;
  // A failed request still calls back with a usable score, so callers need no error path.
  manager->GetFirstScores(0, [&](const ScoreData& s) { first = s; });
  ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));
  EXPECT_EQ(first->user_id, "BOT");
  // Tells a refused request from the offline route, which could also end in a bot.
  EXPECT_TRUE(log.Has("Get request failed: HTTP 401"));
}

}  // namespace
