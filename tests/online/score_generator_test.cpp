// The bots: their bands and bounds, their draws in a fixed order (a seed repeats them), and valid
// bots from settings that leave no room.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "content/registry.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"
#include "online/NameGenerator.h"
#include "online/NameFilter.h"
#include "online/ScoreGenerator.h"
#include "support/headless.h"

namespace {

class ScoreGeneratorTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    content::RegisterOnlineContent();
    NameGenerator::Unload();
    generator = engine::GameObject::Create("Leaderboards")->AddComponent<ScoreGenerator>();
  }
  void TearDown() override { NameGenerator::Unload(); }
  ScoreGenerator* generator = nullptr;

  static void ExpectBands(const ScoreSets& sets, const std::vector<std::pair<int, int>>& ranges, const std::vector<size_t>& sizes) {
    ASSERT_EQ(sets.score_sets.size(), ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& scores = sets.score_sets[i].scores;
      EXPECT_EQ(scores.size(), sizes[i]);
      for (const ScoreData& s : scores) {
        EXPECT_GE(s.user_score, ranges[i].first);
        EXPECT_LE(s.user_score, ranges[i].second);
      }
    }
  }
};

TEST_F(ScoreGeneratorTest, BandsFollowTheReferenceScoreAndTheCap) {
  ScoreGenerator::BotSettings bots;
  ExpectBands(generator->GenerateScoresSet(0, {0, 1000, 4000}, bots, ScoreRanges::To100),
              {{0, 249}, {250, 499}, {500, 749}, {750, 999}, {1000, 1999}}, {10, 10, 5, 5, 10});
  ExpectBands(generator->GenerateScoresSet(350, {0, 350, 3500}, bots, ScoreRanges::To100),
              {{0, 86}, {87, 174}, {175, 261}, {262, 349}, {350, 699}}, {10, 10, 5, 5, 10});
  ExpectBands(generator->GenerateScoresSet(5000, {0, 5000, 8000}, bots, ScoreRanges::From100To200), {{5000, 7999}}, {10});
}

TEST_F(ScoreGeneratorTest, BandBoundsAreTruncatedInSinglePrecision) {
  int lower = 0, upper = 0;
  // 16777219 is 16777220 as a float: three quarters of it is 12582915, not 12582914.
  ScoreGenerator::BandBounds(16777219, ScoreCount::ScoreCounts[3], INT_MAX, lower, upper);
  EXPECT_EQ(lower, 12582915);
  EXPECT_EQ(upper, 16777220);
  // A cap below the lower bound leaves an empty band at the lower bound.
  ScoreGenerator::BandBounds(1000, ScoreCount::ScoreCounts[4], 300, lower, upper);
  EXPECT_EQ(lower, 1000);
  EXPECT_EQ(upper, 1000);
}

TEST_F(ScoreGeneratorTest, TheSameSeedGivesTheSameBotsAndEveryBotIsValid) {
  ScoreGenerator::BotSettings bots;
  ScoreGenerator::SetSeed(1337);
  ScoreSets first = generator->GenerateScoresSet(350, {4, 350, 3500}, bots, ScoreRanges::To100);
  ScoreGenerator::SetSeed(1337);
  ScoreSets second = generator->GenerateScoresSet(350, {4, 350, 3500}, bots, ScoreRanges::To100);
  const int64_t now = packed_date::Now(packed_date::Kind::Utc) & packed_date::kTickMask;
  const int64_t sixtyDays = int64_t{60} * 24 * 3600 * packed_date::kTicksPerSecond;
  ASSERT_EQ(first.score_sets.size(), second.score_sets.size());
  for (size_t i = 0; i < first.score_sets.size(); ++i) {
    ASSERT_EQ(first.score_sets[i].scores.size(), second.score_sets[i].scores.size());
    for (size_t j = 0; j < first.score_sets[i].scores.size(); ++j) {
      ScoreData a = first.score_sets[i].scores[j];
      ScoreData b = second.score_sets[i].scores[j];
      EXPECT_EQ(a.user_id, "BOT");
      EXPECT_GE(a.user_level, 1);
      EXPECT_LE(a.user_level, 99);
      EXPECT_EQ(a.map_id, 4);
      EXPECT_LT(a.score_date, 0) << "the local kind sets the top bit";
      const int64_t ticks = a.score_date & packed_date::kTickMask;
      EXPECT_LE(ticks, now);
      EXPECT_GE(ticks, now - sixtyDays);
      EXPECT_FALSE(a.user_nickname.empty());
      a.score_date = b.score_date = 0;  // dates follow the clock
      EXPECT_EQ(a, b);
    }
  }
}

// Bots written over kept records (what the leaderboard client does between requests) are the
// bots a fresh set gets, whatever the records held before: other ranges, other map, long names.
TEST_F(ScoreGeneratorTest, BotsWrittenOverKeptRecordsAreTheBotsOfAFreshSet) {
  ScoreGenerator::BotSettings bots;
  ScoreSets kept;
  // Stale records first: more sets than a top-band download has, fields nothing would reset.
  kept.score_sets.resize(7);
  for (ScoreSet& set : kept.score_sets) {
    set.scores.resize(12);
    for (ScoreData& stale : set.scores) {
      stale.user_id = "0123456789abcdef0123456789abcdef";
      stale.user_nickname = "A stale nickname longer than any part";
      stale.car_cool_on = true;
      stale.user_level = 999;
    }
  }
  struct Case {
    int reference;
    ScoreGenerator::MapSettings map;
    ScoreRanges range;
  };
  const Case cases[] = {
      {5000, {2, 5000, 50000}, ScoreRanges::From100To200},
      {350, {4, 350, 3500}, ScoreRanges::To100},
      {1500, {0, 1500, 15000}, ScoreRanges::To100},
      {8000, {1, 8000, 80000}, ScoreRanges::From100To200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    ScoreGenerator::SetSeed(99 + c.reference);
    const ScoreSets fresh = generator->GenerateScoresSet(c.reference, c.map, bots, c.range);
    ScoreGenerator::SetSeed(99 + c.reference);
    generator->GenerateScoresSet(c.reference, c.map, bots, c.range, kept);
    ASSERT_EQ(kept.score_sets.size(), fresh.score_sets.size());
    for (size_t i = 0; i < fresh.score_sets.size(); ++i) {
      ASSERT_EQ(kept.score_sets[i].scores.size(), fresh.score_sets[i].scores.size());
      for (size_t j = 0; j < fresh.score_sets[i].scores.size(); ++j) {
        ScoreData a = kept.score_sets[i].scores[j];
        ScoreData b = fresh.score_sets[i].scores[j];
        a.score_date = b.score_date = 0;  // dates follow the clock
        EXPECT_EQ(a, b) << a.ToString() << " vs " << b.ToString();
      }
    }
    // And the next draw of the generator is where a fresh set leaves it.
    const float afterKept = engine::Random::Value();
    ScoreGenerator::SetSeed(99 + c.reference);
    generator->GenerateScoresSet(c.reference, c.map, bots, c.range);
    EXPECT_EQ(afterKept, engine::Random::Value());
  }
}

TEST_F(ScoreGeneratorTest, SettingsThatLeaveNoRoomStillGiveValidBots) {
  ScoreGenerator::BotSettings bots;
  bots.MinLevel = 5;
  bots.MaxLevel = 5;
  bots.AllowCoolCar = false;
  // No nickname parts at all: the content offers an empty list.
  engine::AssetRegistry::RegisterAsset<std::string>(std::string(NameGenerator::kNickPartsPath),
                                                    [] { return std::make_shared<std::string>("\n\n"); });
  engine::AssetRegistry::DropInstances();
  NameGenerator::Unload();
  ScoreSets sets = generator->GenerateScoresSet(1000, {0, 1000, 10}, bots, ScoreRanges::From100To200);
  ASSERT_EQ(sets.score_sets.size(), 1u);
  for (const ScoreData& s : sets.score_sets[0].scores) {
    EXPECT_EQ(s.user_score, 1000);
    EXPECT_EQ(s.user_level, 5);
    EXPECT_FALSE(s.car_cool_on);
    EXPECT_FALSE(s.user_nickname.empty());
  }
  content::RegisterOnlineContent();
  engine::AssetRegistry::DropInstances();
}

TEST_F(ScoreGeneratorTest, NicknameDrawsFollowTheirOrder) {
  NameGenerator::LoadNickParts();
  const std::string first = NameGenerator::_nickPartLines.at(0);
  struct Case {
    std::initializer_list<double> draws;
    std::string expected;
  };
  const Case cases[] = {
      // two parts with a blank, the blank then turned into "_"
      {{0.5, 0.1, 0.9, 0.0, 0.9, 0.0}, first + "_" + first},
      // two parts without the blank
      {{0.5, 0.1, 0.1, 0.0, 0.2, 0.0}, first + first},
      // one part and a number below 99
      {{0.1, 0.7, 0.1, 0.0, 0.8, 0.5}, first + "49"},
      // one part and a number below 9999
      {{0.1, 0.7, 0.1, 0.0, 0.5, 0.5}, first + "4999"},
  };
  for (const Case& c : cases) {
    engine::Random::Script(c.draws);
    EXPECT_EQ(NameGenerator::GenerateNickname(), c.expected);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
  EXPECT_FALSE(NameFilterFactory::MakeNameFilter()->CheckIfBadWord("anything at all"));
  EXPECT_FALSE(NameFilterFactory::MakeNameFilter()->CheckIfContainsBadWord({"a", "b"}));
}

}  // namespace
