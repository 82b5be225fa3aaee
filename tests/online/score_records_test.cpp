// The score records: ordering, the stable sorts, Combine's top-up, the packed dates and the JSON
// reader's tolerance.
#include <gtest/gtest.h>

#include <stdexcept>

#include "online/LeaderboardRecords.h"

namespace {

// Sets only the score and the nickname and leaves the other fields at their defaults. The nickname
// tells records with equal scores apart and shows where a record came from after a merge.
ScoreData S(int score, std::string nick = "") {
  ScoreData d;
  d.user_score = score;
  d.user_nickname = std::move(nick);
  return d;
}

TEST(ScoreRecords, SortsAreStableBothWaysAndCompareToRefusesNothing) {
  ScoreSet set;
  // The two 300s go in as "a" then "b", and both sorts must keep them in that order. A descending
  // sort made by reversing the ascending result would give "b" first and fail.
  set.scores = {S(300, "a"), S(120), S(300, "b"), S(50)};
  set.Sort();
  ASSERT_EQ(set.scores.size(), 4u);
  EXPECT_EQ(set.scores[0].user_score, 50);
  EXPECT_EQ(set.scores[1].user_score, 120);
  EXPECT_EQ(set.scores[2].user_nickname, "a");
  EXPECT_EQ(set.scores[3].user_nickname, "b");
  set.SortDescending();
  EXPECT_EQ(set.scores[0].user_nickname, "a");
  EXPECT_EQ(set.scores[1].user_nickname, "b");
  EXPECT_EQ(set.scores[3].user_score, 50);
  // The first record is now the 300 of "a". 1 compares below it, and an unnamed 300 compares
  // equal, so the nickname takes no part in the comparison.
  EXPECT_LT(S(1).CompareTo(&set.scores[0]), 0);
  EXPECT_EQ(S(300).CompareTo(&set.scores[0]), 0);
  try {
    (void)S(1).CompareTo(nullptr);
    // Reached only when the null argument was accepted without an exception.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Empty or invalid Score Data");
  }
}

TEST(ScoreRecords, CombineTopsEachSetUpToItsBand) {
  ScoreSets own;
  own.score_sets.resize(3);
  for (int i = 0; i < 4; ++i) own.score_sets[0].scores.push_back(S(i, "own"));
  for (int i = 0; i < 12; ++i) own.score_sets[1].scores.push_back(S(i, "own"));
  ScoreSets bots;
  const int sizes[] = {10, 10, 5, 5, 10};
  for (int b = 0; b < 5; ++b) {
    bots.score_sets.emplace_back();
    // The score encodes the origin: 100 times the band plus the position, so 200 can only be the
    // first generated score of band 2.
    for (int i = 0; i < sizes[b]; ++i) bots.score_sets.back().scores.push_back(S(100 * b + i, "bot"));
  }
  own.Combine(bots);
  ASSERT_EQ(own.score_sets.size(), 3u);
  // Four own scores plus the first six generated ones (0 to 5) make the ten of this band. The own
  // scores stay in front.
  ASSERT_EQ(own.score_sets[0].scores.size(), 10u);
  EXPECT_EQ(own.score_sets[0].scores[3].user_nickname, "own");
  EXPECT_EQ(own.score_sets[0].scores[4].user_score, 0);  // the first generated ones, in order
  EXPECT_EQ(own.score_sets[0].scores[9].user_score, 5);
  // Twelve is already above the band's size, so nothing is added and nothing is cut.
  EXPECT_EQ(own.score_sets[1].scores.size(), 12u);
  EXPECT_EQ(own.score_sets[2].scores.size(), 5u);
  EXPECT_EQ(own.score_sets[2].scores[0].user_score, 200);
  // A shorter generated list gives what it holds; sets beyond the five bands stay as they are.
  ScoreSets many;
  many.score_sets.resize(7);
  ScoreSets few;
  few.score_sets.resize(1);
  few.score_sets[0].scores = {S(1), S(2)};
  many.Combine(few);
  EXPECT_EQ(many.score_sets[0].scores.size(), 2u);
  EXPECT_TRUE(many.score_sets[6].scores.empty());
}

TEST(ScoreRecords, PackedDatesCarryTheirKindAndTheUtcTicks) {
  const auto when = std::chrono::system_clock::from_time_t(0);
  // The kind sits above the ticks: bit 62 marks UTC, while a local date sets the sign bit and so
  // reads as negative. Masking with kTickMask gives the same ticks for both.
  EXPECT_EQ(packed_date::Pack(when, packed_date::Kind::Utc), packed_date::kUnixEpochTicks | (int64_t{1} << 62));
  const int64_t local = packed_date::Pack(when, packed_date::Kind::Local);
  EXPECT_LT(local, 0);
  EXPECT_EQ(local & packed_date::kTickMask, packed_date::kUnixEpochTicks);
  EXPECT_EQ(packed_date::Unpack(local), when);
  const ScoreData d("id", "Ann", 3, 4, 500, when, 2, 7, 1, true);
  EXPECT_EQ(d.score_date, packed_date::Pack(when, packed_date::Kind::Utc));
  EXPECT_EQ(d.ToString().rfind("Ann's score (Level=3, AvatarId=4, Score=500, Date=", 0), 0u);
  EXPECT_NE(d.ToString().find(", CarId=7, CarColorId=1, CarCoolOn=True, MapId=2)"), std::string::npos);
}

TEST(ScoreRecords, AnswersIgnoreUnknownMembersAndRefuseWrongTypes) {
  DownloadScoresResponse answer;
  ASSERT_TRUE(leaderboard_json::Read(
      R"({"extra":1,"score_sets":[{"scores":[{"user_score":75,"score_date":5249073582958690001,"car_cool_on":true,"more":"x"}]},{}]})",
      answer));
  EXPECT_EQ(answer.error, 0);
  ASSERT_EQ(answer.score_sets.size(), 2u);
  // Too large for a double to hold exactly, so this fails if the reader passes integers through
  // floating point.
  EXPECT_EQ(answer.score_sets[0].scores.at(0).score_date, 5249073582958690001);
  EXPECT_TRUE(answer.score_sets[0].scores[0].car_cool_on);
  EXPECT_TRUE(answer.score_sets[1].scores.empty());
  DownloadScoresResponse bad;
  EXPECT_FALSE(leaderboard_json::Read(R"({"score_sets":[{"scores":[{"user_score":"75"}]}]})", bad));
  EXPECT_FALSE(leaderboard_json::Read(R"({"score_sets":{}})", bad));
  EXPECT_FALSE(leaderboard_json::Read(R"([1,2])", bad));
  ScoreData tooBig;
  // The number is well formed but does not fit a 32-bit int, and it must be refused rather than
  // wrapped.
  EXPECT_FALSE(leaderboard_json::Read(R"({"user_score":99999999999})", tooBig));
}

}  // namespace
