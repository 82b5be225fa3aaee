// The leaderboard client on a headless world: the upload and download gates on the real-time
// clock, the first rival and the next ones from the buckets, filing, the top-ups, and the checks
// on downloaded records. The server is a raw responder, or nothing (offline).
#include <gtest/gtest.h>

#include "catalogue/PlayerManager.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"
#include "online_test_support.h"
#include "support/headless.h"
#include "support/raw_http_responder.h"

using testing_support::RawHttpResponder;
using namespace online_test;

namespace {

// Builds one record of a server answer. The nickname goes in unescaped, so it must not contain
// quotes or backslashes. The user id stays empty, which lets the tests tell these records from
// bots, whose id is "BOT".
std::string ScoreJson(int score, const std::string& nick = "srv", int car = 3, int avatar = 1) {
  return "{\"user_id\":\"\",\"user_nickname\":\"" + nick + "\",\"user_score\":" + std::to_string(score) +
         ",\"car_id\":" + std::to_string(car) + ",\"user_avatar_id\":" + std::to_string(avatar) + "}";
}

// Puts a player profile and the manager into a headless world, offline until a test configures a
// responder. The manager's gates follow the world's time, so tests step over long waits instead of
// sleeping through them.
class DatabaseManagerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    // Ties the HTTP client to the frames; without this system a request would make no progress
    // while the world is stepped.
    world().AddSystem(std::make_unique<engine::net::HttpSystem>());
    headless.store().SetInt("privacyConsent", 1);
    // The consent and the id are stored before the profile component is added, so that it finds
    // them when it reads the store.
    headless.store().SetString("PlayerId", kPlayerId);
    engine::GameObject* profile = engine::GameObject::Create("Player");
    profile->AddComponent<PlayerManager>();
    engine::GameObject* object = engine::GameObject::Create("LeaderboardsManager");
    manager = object->AddComponent<DatabaseManager>();
    ConfigureOffline();
    Step();
  }
  void TearDown() override {
    Settle();
    ConfigureOffline();
  }
  // Steps frames (each polls the HTTP client) until `done` or a wall-time limit.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    // The limit is real time, because answers arrive over a real socket however many frames are
    // stepped.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Step();
      if (done()) return true;
      // A short pause lets the responder work and keeps the loop from racing through a great many
      // frames of world time.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, in case the condition came true in the last moments before the limit.
    return done();
  }
  size_t BucketSize(int b) { return manager->Bucket(b).scores.size(); }
  DatabaseManager* manager = nullptr;
};

TEST_F(DatabaseManagerTest, OfflineTheFirstRivalIsABotFromFiftyTo148) {
  // The bots' scores are random, so the range is checked over twenty picks and not on a single
  // one.
  for (int run = 0; run < 20; ++run) {
    std::optional<ScoreData> got;
    manager->GetFirstScores(3, [&](const ScoreData& s) { got = s; });
    EXPECT_FALSE(got.has_value()) << "never inside the call";
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->user_id, "BOT");
    EXPECT_GE(got->user_score, 50);
    EXPECT_LE(got->user_score, 148);
    // The neighbouring bucket is filled along with the first, with bots from 150 to 349, so the
    // next rivals are already there.
    for (const ScoreData& s : manager->Bucket(1).scores) {
      EXPECT_EQ(s.user_id, "BOT");
      EXPECT_GE(s.user_score, 150);
      EXPECT_LE(s.user_score, 349);
    }
    // The pick left its bucket.
    for (const ScoreData& s : manager->Bucket(0).scores) EXPECT_FALSE(s == *got);
  }
}

// Sends one answer with good and bad records mixed, then looks in which bucket each one landed and
// how it was cleaned.
TEST_F(DatabaseManagerTest, DownloadsAreFiledByScoreAndCheckedBeforehand) {
  RawHttpResponder server(RawHttpResponder::Answer(
      200, "{\"score_sets\":[{\"scores\":[" + ScoreJson(30) + "," + ScoreJson(75, "<b>Bad;name</b>") + "," + ScoreJson(150) + "," +
               ScoreJson(999, "srv", 3, 400) + "," + ScoreJson(1000) + "," + ScoreJson(120000) + "," + ScoreJson(2000, "srv", 200) +
               "," + ScoreJson(-5) + "]}]}"));
  ConfigureServer(server.base());
  bool done = false;
  // The range asked for does not decide the filing: each record goes by its own score, so 75 lands
  // in bucket 0 and 120000 in bucket 10.
  manager->DownloadMapScores(0, 100000, ScoreRanges::From100To200, [&](const LeaderboardsData&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  // Leaves out the bots, since the top-up puts them into the same buckets as the downloaded
  // records.
  auto downloaded = [&](int b) {
    std::vector<ScoreData> out;
    for (const ScoreData& s : manager->Bucket(b).scores)
      if (s.user_id != "BOT") out.push_back(s);
    return out;
  };
  ASSERT_EQ(downloaded(0).size(), 1u);
  EXPECT_EQ(downloaded(0)[0].user_score, 75);
  // The characters <, > and ; are removed and the slash stays, so no markup is left in the name
  // but its letters are.
  EXPECT_EQ(downloaded(0)[0].user_nickname, "bBadname/b");
  ASSERT_EQ(downloaded(1).size(), 1u);
  ASSERT_EQ(downloaded(2).size(), 1u);
  EXPECT_EQ(downloaded(2)[0].user_avatar_id, 0) << "an avatar out of range becomes avatar 0";
  // A single record here means that 1000 opens bucket 3, while 999 just above still belongs to
  // bucket 2.
  ASSERT_EQ(downloaded(3).size(), 1u);
  EXPECT_EQ(downloaded(3)[0].user_score, 1000);
  ASSERT_EQ(downloaded(10).size(), 1u);
  EXPECT_EQ(downloaded(10)[0].user_score, 120000);
  // 30 is never filed; the unknown car and the negative score were dropped.
  for (int b = 0; b <= 10; ++b)
    for (const ScoreData& s : manager->Bucket(b).scores) EXPECT_TRUE(s.user_score >= 50 && s.car_id < 153);
  // The download's own set was topped up with bots to its band's ten.
  EXPECT_EQ(server.requests().size(), 1u);
}

// A success without records must not leave the run without a rival: bots step in just as they do
// offline.
TEST_F(DatabaseManagerTest, AnEmptySuccessfulDownloadIsPaddedWithBots) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{\"score_sets\":[]}"));
  ConfigureServer(server.base());
  std::optional<ScoreData> got;
  manager->GetFirstScores(0, [&](const ScoreData& s) { got = s; });
  ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
  EXPECT_GT(got->user_score, 0);
  EXPECT_FALSE(manager->Bucket(1).scores.empty());
}

// Follows the upload gate along the world's clock: a score too low, one sent at once, two held
// back for the same map, and one pushed out before its time.
TEST_F(DatabaseManagerTest, UploadsKeepTheirGateAndHeldBackRecordsStillGo) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{\"score_id\":1}"));
  ConfigureServer(server.base());
  auto record = [](int score, int map) {
    ScoreData s;
    // This id must not reach the server; the request checked below carries the profile's id
    // instead.
    s.user_id = "stale id from an older profile";
    s.user_score = score;
    s.map_id = map;
    return s;
  };
  // 49 is under the lowest score worth sending. It is dropped without using up the gate, so the 50
  // after it goes out at once.
  manager->UploadScore(record(49, 0));
  manager->UploadScore(record(50, 0));
  ASSERT_TRUE(StepUntil([&] { return server.requests().size() == 1; }));
  EXPECT_NE(server.requests()[0].find("\"user_id\":\"" + std::string(kPlayerId) + "\""), std::string::npos)
      << "the profile's id is read when the record is sent";
  EXPECT_NE(server.requests()[0].find("\"user_score\":50"), std::string::npos);
  // 28 s, then 1 s, then 1.1 s make 30.1 s: the second check still falls before the gate opens and
  // the last wait just passes it.
  StepSeconds(28);
  manager->UploadScore(record(300, 0));
  manager->UploadScore(record(200, 0));  // the better one of the map is kept
  StepSeconds(1);
  EXPECT_EQ(server.requests().size(), 1u);
  ASSERT_EQ(manager->PendingUploads().size(), 1u);
  EXPECT_EQ(manager->PendingUploads().at(0).user_score, 300);
  StepSeconds(1.1);  // the gate opens 30 s after the first
  ASSERT_TRUE(StepUntil([&] { return server.requests().size() == 2; }));
  EXPECT_NE(server.requests()[1].find("\"user_score\":300"), std::string::npos);
  // Held back at exit: sent at once.
  manager->UploadScore(record(777, 5));
  // The gate closed again with the 300 a moment ago, yet this call does not wait for it.
  manager->SendPendingUploads();
  // Drain finishes the request without stepping frames, as none would follow when the program is
  // closing.
  engine::net::HttpClient::Get().Drain(5);
  ASSERT_EQ(server.requests().size(), 3u);
  EXPECT_NE(server.requests()[2].find("\"user_score\":777"), std::string::npos);
}

TEST_F(DatabaseManagerTest, ThrottledDownloadsAreDroppedButTheFirstDownloadOfARunIsNot) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"));
  ConfigureServer(server.base());
  int calls = 0;
  manager->DownloadMapScores(1, 400, ScoreRanges::To100, [&](const LeaderboardsData&) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  // 9 s is still inside the download gate. The dropped request does not call back either, which is
  // why calls stays at 1.
  StepSeconds(9);
  manager->DownloadMapScores(1, 400, ScoreRanges::To100, [&](const LeaderboardsData&) { ++calls; });
  StepSeconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(server.requests().size(), 1u);
  bool first = false;
  // The run's first download passes the closed gate, because a run cannot begin without its rival.
  manager->GetFirstScores(1, [&](const ScoreData&) { first = true; });
  ASSERT_TRUE(StepUntil([&] { return first; }));
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_NE(server.requests()[1].find("score_ratio=350&score_range=3&map_id=1"), std::string::npos);
  // About 10.5 s have now passed since the first ordinary download, and just 1 s since the run's.
  // The request goes through, so the run's download did not restart the gate.
  StepSeconds(1);
  manager->DownloadMapScores(1, 400, ScoreRanges::To100, [&](const LeaderboardsData&) { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
}

TEST_F(DatabaseManagerTest, NextRivalsComeFromTheirBucketStrictlyInsideTheBounds) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"));
  ConfigureServer(server.base());
  // Puts scores straight into a bucket, past the filing and its checks, so the test knows exactly
  // what can be picked.
  auto add = [&](int bucket, int score) {
    ScoreData s;
    s.user_score = score;
    s.user_nickname = "n" + std::to_string(score);
    manager->Bucket(bucket).scores.push_back(s);
  };
  // 400 and 520 are the bounds themselves and must never be picked; 401 and 519 are the nearest
  // scores that may be.
  for (int s : {400, 401, 519, 520, 450}) add(2, s);
  std::vector<int> picks;
  for (int i = 0; i < 3; ++i)
    manager->GetNextScore(7, 400, 520, [&](const ScoreData& s) { picks.push_back(s.user_score); });
  // No frame is stepped before this check: a pick from the buckets calls back inside the call,
  // unlike the first rival of a run.
  ASSERT_EQ(picks.size(), 3u);
  // The order of the picks is not fixed, so they are sorted first. Three different scores also
  // show that each pick leaves its bucket.
  std::sort(picks.begin(), picks.end());
  EXPECT_EQ(picks, (std::vector<int>{401, 450, 519}));
  // Bucket 3 held fewer than 3: a throttled download for 5000, To100.
  ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
  EXPECT_NE(server.requests()[0].find("score_ratio=5000&score_range=3&map_id=7"), std::string::npos);
  // Nothing left between the bounds: the empty pick.
  std::optional<ScoreData> empty;
  // Bucket 2 now holds just 400 and 520, so the caller gets the empty record with score -1, and
  // gets it at once.
  manager->GetNextScore(7, 400, 520, [&](const ScoreData& s) { empty = s; });
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->user_score, -1);
  EXPECT_EQ(*empty, ScoreData::Empty());

  add(10, 150000);
  add(9, 60000);
  int high = 0, nine = 0;
  // The lower bound chooses the bucket: 100000 looks in bucket 10, 99999 in bucket 9, where 60000
  // is too low.
  manager->GetNextScore(7, 100000, 200000, [&](const ScoreData& s) { high = s.user_score; });
  manager->GetNextScore(7, 99999, 200000, [&](const ScoreData& s) { nine = s.user_score; });
  EXPECT_EQ(high, 150000);
  EXPECT_EQ(nine, -1) << "99999 picks from bucket 9, which holds nothing above it";
}

TEST_F(DatabaseManagerTest, TheEmptyPickAsksForATopUpUnlessTheBucketsAreFull) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"));
  ConfigureServer(server.base());
  ScoreData filler;
  filler.user_score = 60;
  // Both buckets are full but hold nothing between 100 and 120, so the pick comes back empty
  // however many records there are.
  manager->Bucket(0).scores.assign(11, filler);
  filler.user_score = 200;
  manager->Bucket(1).scores.assign(11, filler);
  int score = 0;
  manager->GetNextScore(0, 100, 120, [&](const ScoreData& s) { score = s.user_score; });
  EXPECT_EQ(score, -1);
  // A request would need some frames to reach the responder, so a few are stepped before its
  // absence is taken as proof.
  StepSeconds(0.3);
  EXPECT_TRUE(server.requests().empty()) << "both buckets hold 11";
  // One record fewer in bucket 1 is enough to ask for more, although bucket 0 still holds 11.
  manager->Bucket(1).scores.resize(10);
  manager->GetNextScore(0, 100, 120, [&](const ScoreData& s) { score = s.user_score; });
  ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
  EXPECT_NE(server.requests()[0].find("score_ratio=400&score_range=3"), std::string::npos);
}

TEST_F(DatabaseManagerTest, ScoreRangesAndBuckets) {
  // The limits of bucket 0 lie just outside it: 49 to 150 stands for the whole scores 50 to 149,
  // the same as BucketOf says below.
  EXPECT_EQ(DatabaseManager::GetScoreRange(0), std::make_pair(49.0f, 150.0f));
  EXPECT_EQ(DatabaseManager::GetScoreRange(10), std::make_pair(100000.0f, 9999999.0f));
  // A bucket number outside 0 to 10 gives an empty range and no error.
  EXPECT_EQ(DatabaseManager::GetScoreRange(11), std::make_pair(0.0f, 0.0f));
  EXPECT_EQ(DatabaseManager::GetScoreRange(-1), std::make_pair(0.0f, 0.0f));
  // Pairs from both sides of a border, such as 149 and 150 or 99999 and 100000, catch a limit that
  // is off by one. Below 50 there is no bucket, hence -1.
  const std::pair<int, int> cases[] = {{49, -1}, {50, 0}, {149, 0}, {150, 1}, {999, 2}, {1000, 3}, {99999, 9}, {100000, 10}};
  for (auto [score, bucket] : cases) EXPECT_EQ(DatabaseManager::BucketOf(score), bucket) << score;
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the board's tests a suite name of their own.
class LeaderboardBoardTest : public DatabaseManagerTest {};

TEST_F(LeaderboardBoardTest, TheMenusBoardComesOnceBestFirstAndLeavesTheRunsBucketsAndGateAlone) {
  // The first set holds 90 and the fifth 700, with empty sets between them, so the board has to
  // gather across sets and sort the result itself.
  RawHttpResponder server(RawHttpResponder::Answer(
      200, "{\"score_sets\":[{\"scores\":[" + ScoreJson(90, "low") + "]},{\"scores\":[]},{\"scores\":[]},{\"scores\":[]},{\"scores\":[" +
               ScoreJson(700, "high") + "," + ScoreJson(650, "srv", 999) + "]}]}"));
  ConfigureServer(server.base());
  // Kept so it can be compared afterwards: looking at the board must not delay the downloads of a
  // run.
  const double gate = manager->lastCall;
  int calls = 0;
  ScoreSet board;
  manager->GetLeaderboard(0, 400, [&](const ScoreSet& s) {
    ++calls;
    board = s;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Steps past the time-out, so that a time-out still pending after the answer would have its
  // chance to call a second time.
  StepSeconds(DatabaseAPI::requestTimeoutSeconds + 1);
  EXPECT_EQ(calls, 1) << "the time-out after an answer calls nobody";
  // The server's two good records (the unknown car's is dropped), topped up to 40 with bots.
  ASSERT_EQ(board.scores.size(), 40u);
  // Equal scores may stand side by side, as bots can share a score; only a rise further down the
  // list is wrong.
  for (size_t i = 1; i < board.scores.size(); ++i) EXPECT_GE(board.scores[i - 1].user_score, board.scores[i].user_score);
  EXPECT_TRUE(std::any_of(board.scores.begin(), board.scores.end(), [](const ScoreData& s) { return s.user_nickname == "high"; }));
  EXPECT_TRUE(std::none_of(board.scores.begin(), board.scores.end(), [](const ScoreData& s) { return s.car_id == 999; }));
  // The board is built apart from the buckets, so browsing it neither adds rivals to a run nor
  // takes any away.
  for (int b = 0; b <= DatabaseManager::kHighBucket; ++b) EXPECT_EQ(BucketSize(b), 0u) << b;
  EXPECT_EQ(manager->lastCall, gate) << "the run's download gate is untouched";

  // A reference below the first run's is raised to it: offline, the bots stay under twice 350.
  ConfigureOffline();
  calls = 0;
  // The reference 0 is treated as 350, so the best bot must lie above 350 and below 2 x 350 = 700.
  // Taken as it is, 0 would leave no room for scores.
  manager->GetLeaderboard(0, 0, [&](const ScoreSet& s) {
    ++calls;
    board = s;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  ASSERT_EQ(board.scores.size(), 40u);
  EXPECT_GT(board.scores.front().user_score, 350);
  EXPECT_LT(board.scores.front().user_score, 700);
}

}  // namespace
