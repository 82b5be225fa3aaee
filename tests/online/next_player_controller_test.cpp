// The next-player tracker against the real leaderboard client (offline, its downloads held by the
// gate so that only the buckets a test fills answer): the pass test, the rival in reserve, the
// achievements' limits, the retry after an empty pick and the request bounds.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/PlayerPresenter.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "online/NextPlayerController.h"
#include "online_test_support.h"
#include "support/headless.h"

using namespace online_test;

namespace {

ScoreData Rival(int score, const std::string& nick = "Rival") {
  return ScoreData("", nick, 3, 2, score, std::chrono::system_clock::now(), 7, 4, 1, false);
}

class NextPlayerControllerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    ConfigureOffline();
    gpg = engine::GameObject::Create("GPG")->AddComponent<GPG>();
    manager = engine::GameObject::Create("LeaderboardsManager")->AddComponent<DatabaseManager>();
    engine::GameObject* holder = engine::GameObject::Create("NextPlayerController");
    holder->SetActive(false);
    engine::GameObject* card = engine::GameObject::Create("NextPlayerCard", &holder->transform());
    presenter = card->AddComponent<PlayerPresenter>();
    presenter->playerName = engine::ui::CreateText("Nickname", &card->transform(), "");
    presenter->playerScore = engine::ui::CreateText("Score", &card->transform(), "");
    tracker = holder->AddComponent<NextPlayerController>();
    tracker->playerPresenter = presenter;
    holder->SetActive(true);
    Step();
    // Without the HTTP poll the first request's answer never comes: each test queues its own.
    tracker->downloadingScores = false;
    // Downloads stay behind the gate: only what a test files in the buckets is picked.
    HoldDownloads();
    GPG::sundayDriver = 0;
    GPG::speedDemon = 0;
  }
  void TearDown() override { Settle(); }

  void HoldDownloads() { manager->lastCall = engine::Time::unscaledTime(); }
  void Queue(int score) {
    tracker->downloadingScores = true;
    tracker->OnScorePicked(Rival(score));
  }
  bool CardShown() const { return presenter->gameObject()->activeInHierarchy(); }
  std::string CardScore() const { return presenter->playerScore.Get()->text(); }
  std::vector<int> Queued() const {
    std::vector<int> out;
    for (const ScoreData& s : tracker->scores.scores) out.push_back(s.user_score);
    return out;
  }

  GPG* gpg = nullptr;
  DatabaseManager* manager = nullptr;
  PlayerPresenter* presenter = nullptr;
  NextPlayerController* tracker = nullptr;
};

TEST_F(NextPlayerControllerTest, ARivalIsPassedOnlyWhenTheScoreIsStrictlyAboveIt) {
  // The next request after passing 500 asks for (700, 910): bucket 2 holds one such rival.
  manager->Bucket(2).scores.push_back(Rival(800, "Next"));
  Queue(500);
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(CardScore(), "500");
  EXPECT_EQ(presenter->playerName.Get()->text(), "Rival");

  tracker->UpdateCurrentDistance(500);
  EXPECT_TRUE(tracker->passedScores.scores.empty()) << "equal is not past";
  tracker->UpdateCurrentDistance(500.5f);
  ASSERT_EQ(tracker->passedScores.scores.size(), 1u);
  EXPECT_EQ(tracker->passedScores.scores[0].user_score, 500);
  EXPECT_EQ(&tracker->GetPassedScores(), &tracker->passedScores) << "the set itself, not a copy";
  // The next rival came at once from the bucket and is on the card.
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(CardScore(), "800");
  EXPECT_TRUE(manager->Bucket(2).scores.empty());
  EXPECT_FALSE(tracker->downloadingScores);
}

TEST_F(NextPlayerControllerTest, OneRivalWaitsInReserveBehindTheCard) {
  // Passing 300 asks for (555, 722) from bucket 2.
  manager->Bucket(2).scores.push_back(Rival(650, "Asked"));
  Queue(300);
  Queue(600);
  tracker->UpdateCurrentDistance(301);
  EXPECT_EQ(CardScore(), "600") << "the second is shown at once";
  EXPECT_EQ(Queued(), (std::vector<int>{600, 650})) << "and another was asked for";

  // With three queued a pass leaves two: nothing is asked.
  manager->Bucket(3).scores.push_back(Rival(1100, "Unasked"));
  Queue(1000);  // 600, 650, 1000
  tracker->UpdateCurrentDistance(601);
  EXPECT_EQ(CardScore(), "650");
  EXPECT_EQ(Queued(), (std::vector<int>{650, 1000}));
  EXPECT_EQ(manager->Bucket(3).scores.size(), 1u);
}

TEST_F(NextPlayerControllerTest, TheOvertakingAchievementsStopAtTheirSteps) {
  struct Case {
    int sundayBefore, speedBefore;
    int sundayStep, speedStep;
  };
  const Case cases[] = {{0, 0, 1, 1}, {9, 99, 1, 1}, {10, 99, 0, 1}, {10, 100, 0, 0}, {50, 300, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sundayBefore << "/" << c.speedBefore);
    GPG::sundayDriver = c.sundayBefore;
    GPG::speedDemon = c.speedBefore;
    const int sunday = gpg->AchievementValue(NextPlayerController::kSundayDriver);
    const int speed = gpg->AchievementValue(NextPlayerController::kSpeedDemon);
    tracker->scores.scores.clear();
    tracker->downloadingScores = false;
    Queue(100);
    Queue(200);  // the reserve: the pass asks for nothing more than one
    tracker->UpdateCurrentDistance(101);
    EXPECT_EQ(GPG::sundayDriver, c.sundayBefore + 1);
    EXPECT_EQ(GPG::speedDemon, c.speedBefore + 1);
    EXPECT_EQ(gpg->AchievementValue(NextPlayerController::kSundayDriver) - sunday, c.sundayStep);
    EXPECT_EQ(gpg->AchievementValue(NextPlayerController::kSpeedDemon) - speed, c.speedStep);
  }
}

TEST_F(NextPlayerControllerTest, AnEmptyPickHidesTheCardAndAsksAgainFourSecondsLater) {
  Queue(80);
  tracker->UpdateCurrentDistance(81);  // nothing in the buckets: the empty pick
  EXPECT_FALSE(CardShown());
  EXPECT_FALSE(tracker->downloadingScores);
  // Whatever lower bound from 50 to 99 the retry draws, some of these lie inside its range.
  for (int s = 51; s <= 128; ++s) manager->Bucket(0).scores.push_back(Rival(s));
  const size_t filled = manager->Bucket(0).scores.size();
  StepSeconds(3.9);
  EXPECT_EQ(manager->Bucket(0).scores.size(), filled) << "nothing asked before the four seconds";
  StepSeconds(0.2);
  EXPECT_EQ(manager->Bucket(0).scores.size(), filled - 1);
  ASSERT_TRUE(CardShown());
  const int shown = std::stoi(CardScore());
  EXPECT_GE(shown, 51);
  EXPECT_LE(shown, 128);
}

TEST_F(NextPlayerControllerTest, AnswersNobodyWaitsForAreIgnored) {
  tracker->OnScorePicked(Rival(300));
  EXPECT_TRUE(tracker->scores.scores.empty());
  EXPECT_FALSE(CardShown());
  LeaderboardsData data;
  data.highScoreSet.scores.push_back(Rival(150000));
  tracker->OnScoresDownloaded(data);
  EXPECT_TRUE(tracker->scores.scores.empty());

  // While waiting, a whole download gives one of its high scores.
  tracker->downloadingScores = true;
  tracker->OnScoresDownloaded(data);
  EXPECT_EQ(Queued(), (std::vector<int>{150000}));
  EXPECT_EQ(CardScore(), "150000");
}

TEST_F(NextPlayerControllerTest, ARejectedNicknameIsShownAsAGeneratedOneAndKeptInTheQueue) {
  struct NoRivals : INameFilter {
    bool CheckIfBadWord(const std::string& w) const override { return w == "Rude"; }
    bool CheckIfContainsBadWord(const std::vector<std::string>&) const override { return false; }
  };
  tracker->nameFilter = std::make_shared<NoRivals>();
  tracker->downloadingScores = true;
  tracker->OnScorePicked(Rival(120, "Rude"));
  const std::string shown = presenter->playerName.Get()->text();
  EXPECT_NE(shown, "Rude");
  EXPECT_FALSE(shown.empty());
  EXPECT_EQ(tracker->scores.scores[0].user_nickname, "Rude");
}

TEST(NextPlayerBounds, TheRequestRangeFollowsTheRunsScoreInSinglePrecision) {
  struct Case {
    int d, lower, upper;
  };
  const Case cases[] = {{300, 555, 722}, {1000, 1400, 1820}, {20000, 24000, 31200}, {399, 738, 959}, {400, 560, 728},
                        {9999, 13998, 18197}, {10000, 12000, 15600}};
  for (const Case& c : cases) {
    EXPECT_EQ(NextPlayerController::LowerBound(c.d), c.lower) << c.d;
    EXPECT_EQ(NextPlayerController::UpperBound(c.lower), c.upper) << c.d;
  }
}

}  // namespace
