// The request layer against a raw-socket responder: every wire fault ends in exactly one failed
// callback and its own log line; the wire form of queries and bodies; the refusals before sending.
#include <gtest/gtest.h>

#include "catalogue/PlayerManager.h"
#include "online/DatabaseAPI.h"
#include "online_test_support.h"
#include "support/headless.h"
#include "support/raw_http_responder.h"

using testing_support::RawHttpResponder;
using namespace online_test;

namespace {

// Runs each test with consent given and a generous time-out, so a request is refused or cut short
// just where a test arranges it.
class DatabaseApiTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    headless.store().SetInt("privacyConsent", 1);
    // The time-out is a static of DatabaseAPI and outlives a test, so it is set here and put back
    // in TearDown after a test has shortened it.
    DatabaseAPI::requestTimeoutSeconds = 8;
  }
  void TearDown() override {
    Settle();
    ConfigureOffline();
    DatabaseAPI::requestTimeoutSeconds = 8;
  }

  // What the callback reported. The count tells a missing or repeated answer from a single one,
  // and the optional keeps "no sets" apart from "sets, but empty".
  struct Outcome {
    int calls = 0;
    bool ok = false;
    std::optional<ScoreSets> sets;
  };
  // One download against the responder, polled until its callback and a little beyond, so a
  // second callback would be seen.
  Outcome Download(RawHttpResponder& server) {
    // The client is pointed at this responder before the request is made. The map 2, ratio 350 and
    // range used below come back in the query that a later test compares.
    ConfigureServer(server.base());
    Outcome out;
    DatabaseAPI::DownloadScores(kPlayerId, 2, 350, ScoreRanges::To100, [&out](bool ok, const std::optional<ScoreSets>& sets) {
      ++out.calls;
      out.ok = ok;
      out.sets = sets;
    });
    // 10 s is longer than the 8 s time-out, so even a request that runs into the time-out reports
    // back within this wait.
    EXPECT_TRUE(PollUntil([&] { return out.calls > 0; }, 10));
    // The condition never holds, so this simply keeps polling for 0.05 s.
    PollUntil([] { return false; }, 0.05);
    return out;
  }
};

// One broken exchange: the raw bytes the responder sends, how long it waits first, and the log
// text to expect. A null logLine means that no particular line is asked for.
struct WireFault {
  const char* name;
  std::string answer;
  int delayMs;
  const char* logLine;  // a part of the line it must write
};

TEST_F(DatabaseApiTest, EveryWireFaultEndsInOneFailedCallbackAndItsLogLine) {
  // 100 bytes over the limit, while the header still gives the true length, so size is the one
  // thing wrong with this answer.
  const std::string big(DatabaseAPI::maxAnswerBytes + 100, ' ');
  // The faults sit at different levels. The chunked answer is valid HTTP but lacks the length the
  // client insists on; the short body promises 120 bytes and sends 100; the error code arrives
  // with status 200 and readable JSON; the empty string closes the connection without a reply.
  const WireFault faults[] = {
      {"chunked, no Content-Length",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 0,
       "Get request failed: \n"},
      {"short body", "HTTP/1.1 200 OK\r\nContent-Length: 120\r\nConnection: close\r\n\r\n" + std::string(100, ' '), 0,
       "Invalid response length: Content-Length: 120, DownloadedBytes: 100."},
      {"Content-Length not a number", "HTTP/1.1 200 OK\r\nContent-Length: abc\r\nConnection: close\r\n\r\n{}", 0,
       "Get request failed: Invalid Content-Length"},
      {"garbage JSON", RawHttpResponder::Answer(200, "{\"score_sets\": [1, oops"), 0, nullptr},
      {"members of the wrong type", RawHttpResponder::Answer(200, "{\"error\":\"none\"}"), 0, nullptr},
      {"error code", RawHttpResponder::Answer(200, "{\"message\":\"map closed\",\"error\":3}"), 0,
       "Database request failed with error: 3 - map closed"},
      {"redirect answered with {}", RawHttpResponder::Answer(302, "{}", "Location: http://127.0.0.1:9/elsewhere\r\n"), 0,
       "Get request failed: HTTP 302"},
      {"500", RawHttpResponder::Answer(500, "{}"), 0, "Get request failed: HTTP 500"},
      {"closed connection", "", 0, "Get request failed: Empty reply from server"},
      {"oversize body", RawHttpResponder::Answer(200, big), 0, "Get request failed: answer larger than"},
  };
  for (const WireFault& f : faults) {
    SCOPED_TRACE(f.name);
    // The log and the responder are made anew for each fault, so a line or request from the one
    // before cannot satisfy these checks.
    LogTap log;
    RawHttpResponder server(f.answer, std::chrono::milliseconds(f.delayMs));
    const Outcome out = Download(server);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.sets.has_value());
    if (f.logLine) {
      EXPECT_TRUE(log.Has(f.logLine)) << log.Text();
    }
    // The failure lines may name the request or the server's message, but the bearer token must
    // not reach the log.
    EXPECT_FALSE(log.Has(kToken));
    // The redirect is not followed: one request reached the responder, none went elsewhere.
    EXPECT_EQ(server.requests().size(), 1u);
  }
}

TEST_F(DatabaseApiTest, AnAnswerPastTheTimeOutFailsOnceThroughTheTransport) {
  // 0.3 s against an answer held back for 1.5 s: the time-out comes first by a wide margin, even
  // on a slow machine.
  DatabaseAPI::requestTimeoutSeconds = 0.3;
  LogTap log;
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"), std::chrono::milliseconds(1500));
  const Outcome out = Download(server);
  EXPECT_EQ(out.calls, 1);
  EXPECT_FALSE(out.ok);
  EXPECT_TRUE(log.Has("Get request failed: Operation timed out")) << log.Text();
}

// A missing "error" member counts as no error and a missing "score_sets" as an empty list, so "{}"
// is a success with no records.
TEST_F(DatabaseApiTest, AnEmptyObjectPassesEveryCheckAndTheRequestCarriesQueryAndToken) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"));
  const Outcome out = Download(server);
  EXPECT_EQ(out.calls, 1);
  EXPECT_TRUE(out.ok);
  ASSERT_TRUE(out.sets.has_value());
  EXPECT_TRUE(out.sets->score_sets.empty());
  ASSERT_EQ(server.requests().size(), 1u);
  const std::string head = server.requests()[0];
  // rfind with position 0 can match only at the start, so this is a "begins with" test on the
  // request line. To100 travels as score_range=3.
  EXPECT_EQ(head.rfind("GET /app/api/download_scores?score_ratio=350&score_range=3&map_id=2&user_id=" + std::string(kPlayerId) + " HTTP/1.1", 0), 0u) << head;
  EXPECT_NE(head.find("Authorization: Bearer " + std::string(kToken) + "\r\n"), std::string::npos);
}

// A space, &, = or # left as it is would end or split the parameter. The last letter is two bytes
// in UTF-8, and each is encoded by itself: C5 BC becomes %C5%BC.
TEST_F(DatabaseApiTest, NicknamesArePercentEncodedAsOneParameter) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{\"nickname\":\"x\"}"));
  ConfigureServer(server.base());
  int calls = 0;
  bool ok = false;
  DatabaseAPI::UpdateNickname(kPlayerId, "Rock & Roll=#1 \xC5\xBC", [&](bool success) {
    ++calls;
    ok = success;
  });
  ASSERT_TRUE(PollUntil([&] { return calls > 0; }));
  EXPECT_TRUE(ok);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_NE(server.requests()[0].find("update_nickname?user_id=" + std::string(kPlayerId) +
                                      "&new_nickname=Rock%20%26%20Roll%3D%231%20%C5%BC HTTP/1.1"),
            std::string::npos)
      << server.requests()[0];
}

// Compares the whole body as text, so a changed order, a missing member or an extra one shows up.
TEST_F(DatabaseApiTest, TheUploadBodyListsTheMembersInFieldOrder) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{\"score_id\":7,\"error\":0}"));
  ConfigureServer(server.base());
  ScoreData score;
  score.user_id = kPlayerId;
  // The quotes inside the name must be escaped in the body, or they would end the JSON string
  // early.
  score.user_nickname = "Ann \"A\"";
  score.user_level = 4;
  score.user_avatar_id = 3;
  score.user_score = 812;
  // Needs a full 64-bit integer: it is far above 2^53 and not a multiple of 1024, so going through
  // a double would change its last digits.
  score.score_date = 5249073582958690000;
  score.map_id = 6;
  score.car_id = 12;
  score.car_color_id = 2;
  score.car_cool_on = true;
  bool ok = false;
  int calls = 0;
  DatabaseAPI::UploadScore(score, [&](bool success) {
    ++calls;
    ok = success;
  });
  ASSERT_TRUE(PollUntil([&] { return calls > 0; }));
  EXPECT_TRUE(ok);
  const std::string head = server.requests().at(0);
  EXPECT_EQ(head.rfind("POST /app/api/upload_score HTTP/1.1", 0), 0u);
  EXPECT_NE(head.find("Content-Type: application/json"), std::string::npos);
  // The body starts after the blank line that ends the headers, 4 characters past where "\r\n\r\n"
  // is found.
  const std::string body = head.substr(head.find("\r\n\r\n") + 4);
  EXPECT_EQ(body, "{\"user_id\":\"" + std::string(kPlayerId) +
                      "\",\"user_nickname\":\"Ann \\\"A\\\"\",\"user_level\":4,\"user_avatar_id\":3,\"user_score\":812,"
                      "\"score_date\":5249073582958690000,\"map_id\":6,\"car_id\":12,\"car_color_id\":2,\"car_cool_on\":true}");
}

// Tries download, upload and nickname under four conditions. A refused request still owes its
// caller an answer, but a later one, so that a caller is not re-entered in the middle of its own
// call.
TEST_F(DatabaseApiTest, RequestsThatMayNotGoOutStillCallBackOnceAndSendNothing) {
  RawHttpResponder server(RawHttpResponder::Answer(200, "{}"));
  struct Case {
    const char* name;
    std::string userId;
    bool consent;
    bool configured;
    const char* logLine;
  };
  // Each case spoils a single condition and leaves the others good, so the refusal can be put down
  // to that one.
  const Case cases[] = {
      {"empty id", "", true, true, "user_id cannot be null or empty!"},
      {"the bots' id", "BOT", true, true, "user_id is not a player id"},
      {"no consent", kPlayerId, false, true, nullptr},
      {"offline", kPlayerId, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogTap log;
    headless.store().SetInt("privacyConsent", c.consent ? 1 : 0);
    if (c.configured) ConfigureServer(server.base());
    else ConfigureOffline();
    int downloads = 0, uploads = 0, nicknames = 0;
    // Gathers the result of all three requests with "or", so one wrong success is enough to fail
    // the case.
    bool anyOk = false;
    DatabaseAPI::DownloadScores(c.userId, 0, 350, ScoreRanges::To100, [&](bool ok, const std::optional<ScoreSets>&) {
      ++downloads;
      anyOk |= ok;
    });
    ScoreData score;
    score.user_id = c.userId;
    score.user_score = 100;
    DatabaseAPI::UploadScore(score, [&](bool ok) {
      ++uploads;
      anyOk |= ok;
    });
    DatabaseAPI::UpdateNickname(c.userId, "Ann", [&](bool ok) {
      ++nicknames;
      anyOk |= ok;
    });
    // Never inside the call itself.
    EXPECT_EQ(downloads + uploads + nicknames, 0);
    // The refusals are delivered by polling. The fixed 0.1 s also leaves room for a second
    // callback to show itself.
    PollUntil([] { return false; }, 0.1);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(nicknames, 1);
    EXPECT_FALSE(anyOk);
    // Said once for the three refused requests, not at each.
    if (c.logLine) {
      EXPECT_EQ(log.Count(c.logLine), 1) << log.Text();
    }
  }
  // The responder is shared by the four cases, so this covers them all at once, including those
  // where it was configured as the server.
  EXPECT_TRUE(server.requests().empty());
}

// Refused requests wait for the next poll in kept slots: each answers once, to its own callback,
// in the order asked, also when the slots of earlier refusals are reused.
TEST_F(DatabaseApiTest, RefusalsAnswerEachTheirOwnCallbackInTheOrderAsked) {
  // With nothing configured each request is refused, so the answers come from the kept slots and
  // not from the network.
  ConfigureOffline();
  std::vector<std::string> answers;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    answers.clear();
    // Gives 2, 5 and 8 pairs of requests in the three rounds.
    const int count = 2 + round * 3;  // more than before: slots reused and new ones made
    for (int i = 0; i < count; ++i) {
      DatabaseAPI::DownloadScores(kPlayerId, i, 350, ScoreRanges::To100,
                                  [&answers, i](bool ok, const std::optional<ScoreSets>& sets) {
                                    // A suffix is added only on success or when sets arrive, so
                                    // the plain text expected below also proves that the request
                                    // failed empty-handed.
                                    answers.push_back("download " + std::to_string(i) + (ok || sets ? " ok" : ""));
                                  });
      DatabaseAPI::GetScoreRatio([&answers, i](bool ok, int ratio) {
        answers.push_back("ratio " + std::to_string(i) + (ok ? " ok" : "") + (ratio != 0 ? " ratio" : ""));
      });
      // A callback left empty is nobody to answer and takes no turn.
      DatabaseAPI::CheckAPIAvailability(nullptr);
    }
    EXPECT_TRUE(answers.empty());
    PollUntil([] { return false; }, 0.02);
    std::vector<std::string> expected;
    // The two kinds of request share one order. Round 0 must read: download 0, ratio 0, download
    // 1, ratio 1.
    for (int i = 0; i < count; ++i) {
      expected.push_back("download " + std::to_string(i));
      expected.push_back("ratio " + std::to_string(i));
    }
    EXPECT_EQ(answers, expected);
  }
}

// The log remembers the last refused id, not all ids seen: "BOT" five times gives one line, but
// "BOT" after an empty id gives a second.
TEST_F(DatabaseApiTest, AnIdRefusalIsLoggedAgainOnlyWhenTheIdChanges) {
  ConfigureOffline();
  LogTap log;
  auto download = [](const std::string& id) {
    DatabaseAPI::DownloadScores(id, 0, 350, ScoreRanges::To100, [](bool, const std::optional<ScoreSets>&) {});
  };
  for (int i = 0; i < 5; ++i) download("BOT");
  EXPECT_EQ(log.Count("user_id is not a player id"), 1) << log.Text();
  download("");
  download("");
  EXPECT_EQ(log.Count("user_id cannot be null or empty!"), 1) << log.Text();
  download("BOT");
  EXPECT_EQ(log.Count("user_id is not a player id"), 2) << log.Text();
  // A player id in between (refused only because nothing is configured) starts over.
  download(kPlayerId);
  download("BOT");
  EXPECT_EQ(log.Count("user_id is not a player id"), 3) << log.Text();
  // Lets the waiting refusals reach their callbacks before the test ends.
  PollUntil([] { return false; }, 0.05);
}

TEST_F(DatabaseApiTest, PingAndRatioNeedNoPlayerAndReadTheirAnswers) {
  // Consent is withdrawn on purpose: neither of these two requests is held back by it.
  headless.store().SetInt("privacyConsent", 0);
  RawHttpResponder server(RawHttpResponder::Answer(200, "{\"local_score_ratio\":140,\"error\":0}"));
  ConfigureServer(server.base());
  // -1 stands for "not answered yet" and -2 for "failed", so a failure ends the wait and then
  // shows up in the comparison with 140.
  int ratio = -1;
  // Two flags, because a false ping alone could mean either a failed answer or none so far.
  bool ping = false, pinged = false;
  DatabaseAPI::GetScoreRatio([&](bool ok, int r) { ratio = ok ? r : -2; });
  DatabaseAPI::CheckAPIAvailability([&](bool ok) {
    ping = ok;
    pinged = true;
  });
  ASSERT_TRUE(PollUntil([&] { return ratio != -1 && pinged; }));
  EXPECT_EQ(ratio, 140);
  EXPECT_TRUE(ping);
}

}  // namespace
