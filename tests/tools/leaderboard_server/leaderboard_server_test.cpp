// The development server's handlers: what it accepts and stores, what it refuses, and what a
// download answers (bands around the reference, other players' ids blanked).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "LeaderboardServer.h"

using leaderboard_server::LeaderboardServer;
using nlohmann::json;

namespace {

// Has the 8-4-4-4-12 hex form that Open demands; any other shape would fail every SetUp.
constexpr const char* kToken = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
const std::string kAnn = "0123456789abcdef0123456789abcdef";
const std::string kBob = "fedcba9876543210fedcba9876543210";

// Gives each test a new server on an empty database file. The tests call the handlers directly, so
// no port is bound.
class LeaderboardServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time off each other's file.
    db = (std::filesystem::temp_directory_path() / ("kalvero_lb_" + std::to_string(::getpid()) + ".db")).string();
    std::filesystem::remove(db);
    std::string error;
    ASSERT_TRUE(server.Open(db, kToken, error)) << error;
  }
  // In WAL mode SQLite keeps "-wal" and "-shm" files beside the database, so all three go. The
  // server member is destroyed only after this runs.
  void TearDown() override {
    std::filesystem::remove(db);
    std::filesystem::remove(db + "-wal");
    std::filesystem::remove(db + "-shm");
  }
  // Builds a body that UploadScore accepts as long as the arguments are valid. The date is above
  // 2^53, so a detour through a double would change its last digits.
  static std::string Score(const std::string& id, int score, int map = 0, const std::string& nick = "Ann") {
    return json{{"user_id", id},        {"user_nickname", nick}, {"user_level", 3}, {"user_avatar_id", 2},
                {"user_score", score},  {"score_date", 5249073582958690001LL},   {"map_id", map},
                {"car_id", 7},          {"car_color_id", 1},     {"car_cool_on", false}}
        .dump();
  }
  std::string db;
  LeaderboardServer server;
};

TEST_F(LeaderboardServerTest, ScoresAreStoredAndAnsweredInBandsWithOtherPlayersIdsBlanked) {
  // With reference 400, the scores on map 2 fall into the bands as 10, 60 | 100, 120, 200 is the
  // next | 300, 340 | 500, each count below its band's limit, so the random pick drops none.
  for (int s : {10, 60, 120, 200, 300, 340, 500, 900}) ASSERT_EQ(server.UploadScore(Score(kBob, s, 2, "Bob")).status, 200);
  ASSERT_EQ(server.UploadScore(Score(kAnn, 100, 2)).status, 200);
  ASSERT_EQ(server.UploadScore(Score(kAnn, 150, 3)).status, 200);  // another map

  auto answer = server.DownloadScores("400", "3", "2", kAnn);
  ASSERT_EQ(answer.status, 200);
  json j = json::parse(answer.body);
  EXPECT_EQ(j["error"], 0);
  ASSERT_EQ(j["score_sets"].size(), 5u);
  // Quarters of 400, then 400 to 800; the lower edge belongs to the band and the upper does not,
  // so 100 and 200 each open a band.
  const std::pair<int, int> bands[] = {{0, 100}, {100, 200}, {200, 300}, {300, 400}, {400, 800}};
  size_t total = 0;
  for (size_t b = 0; b < 5; ++b)
    for (const json& s : j["score_sets"][b]["scores"]) {
      ++total;
      const int score = s["user_score"];
      EXPECT_GE(score, bands[b].first);
      EXPECT_LT(score, bands[b].second);
      EXPECT_EQ(s["map_id"], 2);
      EXPECT_EQ(s["score_date"].get<int64_t>(), 5249073582958690001LL) << "read without loss";
      if (score == 100) {
        EXPECT_EQ(s["user_id"], kAnn);
      } else {
        EXPECT_EQ(s["user_id"], "") << "another player's id is not given out";
        EXPECT_EQ(s["user_nickname"], "Bob");
      }
    }
  EXPECT_EQ(total, 8u) << "900 lies beyond twice the reference";

  // Range 5 asks for a single set from the reference up to twice it, here 300 to 599.
  json high = json::parse(server.DownloadScores("300", "5", "2", kAnn).body);
  ASSERT_EQ(high["score_sets"].size(), 1u);
  EXPECT_EQ(high["score_sets"][0]["scores"].size(), 3u);  // 300, 340, 500
}

TEST_F(LeaderboardServerTest, MalformedIdsAndFieldsAreRefused) {
  struct Case {
    const char* name;
    std::string body;
  };
  json bad = json::parse(Score(kAnn, 100));
  // Changes one field of a valid body, so a refusal can only come from that field.
  auto with = [&](const char* key, json value) {
    json j = bad;
    j[key] = value;
    return j.dump();
  };
  // The id with a quote is 32 characters long, so it passes the length check and is refused by the
  // hex check.
  const Case cases[] = {
      {"not JSON", "{oops"},
      {"the bots' id", Score("BOT", 100)},
      {"empty id", Score("", 100)},
      {"id with a quote", Score("0123456789abcdef0123456789abcde'", 100)},
      {"negative score", Score(kAnn, -1)},
      {"unknown map", Score(kAnn, 100, 10)},
      {"score as text", with("user_score", "100")},
      {"cool flag as a number", with("car_cool_on", 1)},
      {"missing car", [&] {
         json j = bad;
         j.erase("car_id");
         return j.dump();
       }()},
  };
  for (const Case& c : cases) {
    const auto answer = server.UploadScore(c.body);
    EXPECT_EQ(answer.status, 400) << c.name;
    EXPECT_NE(json::parse(answer.body)["error"], 0) << c.name;
  }
  // In turn: a malformed id, a range above 5, and a number with trailing text.
  EXPECT_EQ(server.DownloadScores("350", "3", "0", "BOT").status, 400);
  EXPECT_EQ(server.DownloadScores("350", "9", "0", kAnn).status, 400);
  EXPECT_EQ(server.DownloadScores("35x", "3", "0", kAnn).status, 400);
  EXPECT_EQ(server.UpdateNickname("BOT", "x").status, 400);
  // Both characters are control characters, so nothing is left after cleaning and the update is
  // refused.
  EXPECT_EQ(server.UpdateNickname(kAnn, "\x01\x02").status, 400);
}

TEST_F(LeaderboardServerTest, NicknamesAreCleanedAndRecorded) {
  // The outer spaces and the tab go, leaving 11 + 40 characters, which are cut to 32.
  auto answer = server.UpdateNickname(kAnn, "  Rock & Roll\t" + std::string(40, 'x'));
  ASSERT_EQ(answer.status, 200);
  const std::string stored = json::parse(answer.body)["nickname"];
  EXPECT_EQ(stored.rfind("Rock & Roll", 0), 0u);
  EXPECT_EQ(stored.size(), 32u);
  ASSERT_EQ(server.UploadScore(Score(kAnn, 120)).status, 200);  // the upload's nickname wins afterwards
  json j = json::parse(server.DownloadScores("400", "3", "0", kAnn).body);
  // 120 lies in the second band of reference 400, from 100 to 199.
  EXPECT_EQ(j["score_sets"][1]["scores"][0]["user_nickname"], "Ann");
  // 0xC3 starts a two-byte UTF-8 sequence, but a space follows it.
  EXPECT_EQ(LeaderboardServer::CleanNickname("bad \xC3 utf8"), "");
}

TEST_F(LeaderboardServerTest, OnlyTheBearerTokenOpensIt) {
  EXPECT_TRUE(server.Authorized(std::string("Bearer ") + kToken));
  EXPECT_FALSE(server.Authorized(kToken));
  // Same length with only the last digit changed, so the byte comparison has to catch it; the bare
  // token above already fails on length.
  EXPECT_FALSE(server.Authorized("Bearer 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f1"));
  EXPECT_FALSE(server.Authorized(""));
  LeaderboardServer other;
  std::string error;
  // Open checks the token before it touches the database, so sharing the path with the fixture's
  // server does no harm.
  EXPECT_FALSE(other.Open(db, "secret", error));
}

}  // namespace
