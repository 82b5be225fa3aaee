// Rivals on the real run scenes, offline: the first rival is a bot on the run screen's card and
// waits on the road's wreck placer, the car's distance brings its wreck by the road and passes it,
// and a restart clears the wrecks and starts again with a new first rival.
#include <gtest/gtest.h>

#include "car/CarMovement.h"
#include "content/game/game_harness.h"
#include "content/scenes/location_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "menu/PlayerPresenter.h"
#include "online/DatabaseAPI.h"
#include "online/DatabaseManager.h"
#include "online/NextPlayerController.h"
#include "road/RoadManager.h"
#include "road/life/CarWreck.h"
#include "road/life/WreckedCar.h"
#include "road/life/WreckedCarPlacer.h"
#include "run/IngameController.h"

namespace {
using game_testing::GameHarness;

bool CardShown() {
  engine::GameObject* card = engine::GameObject::Find("NextPlayerCard");
  return card && card->activeInHierarchy();
}

// Wrecks standing on the road, by the score on their labels.
std::vector<std::string> StandingWrecks() {
  std::vector<std::string> out;
  for (engine::GameObject* o : engine::World::Get().objects()) {
    if (!o || o->isTemplate()) continue;
    auto* wreck = o->GetComponent<CarWreck>();
    if (!wreck || !wreck->carObject || !wreck->carObject.Get()->gameObject()->activeInHierarchy()) continue;
    if (auto* label = wreck->enemyScore.Get()) out.push_back(label->text());
  }
  return out;
}

bool Contains(const ScoreSet& set, const ScoreData& score) {
  for (const ScoreData& s : set.scores)
    if (s == score) return true;
  return false;
}

TEST(NextPlayerScene, OfflineRunsRaceBotsWhoseWrecksStandOnTheRoad) {
  DatabaseAPI::Configure(LeaderboardConfig{});
  GameHarness game("next_player_scene");
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  IngameController* screen = IngameController::Instance;
  ASSERT_NE(screen, nullptr);
  NextPlayerController* tracker = screen->nextPlayerController.Get();
  ASSERT_NE(tracker, nullptr) << "the run screen feeds a tracker";
  auto* placer = RoadManager::Instance->GetComponent<WreckedCarPlacer>();
  ASSERT_NE(placer, nullptr);

  ASSERT_TRUE(game.StepUntil(CardShown, 2)) << "the first rival arrives on a later frame";
  const ScoreData first = tracker->currentScore;
  EXPECT_EQ(first.user_id, "BOT");
  EXPECT_GE(first.user_score, 50);
  EXPECT_LE(first.user_score, 148);
  auto* card = engine::GameObject::Find("NextPlayerCard")->GetComponent<PlayerPresenter>();
  EXPECT_EQ(card->playerScore.Get()->text(), std::to_string(first.user_score));
  EXPECT_EQ(card->playerName.Get()->text(), first.user_nickname);
  EXPECT_TRUE(Contains(placer->scoreSet, first) || !StandingWrecks().empty()) << "the rival was handed to the road";

  // The car's distance reaches the rival (through the car's own feed of the display and the
  // road): first within the wreck's lead, where the wreck is placed, then past it.
  CarMovement* car = CarMovement::Instance;
  ASSERT_FALSE(car->gameEnded);
  car->distance = static_cast<float>(first.user_score - 5) * 10;
  game.Frame();
  EXPECT_EQ(card->playerScore.Get()->text(), "5") << "the card counts the points still to go";
  std::vector<std::string> wrecks = StandingWrecks();
  EXPECT_NE(std::find(wrecks.begin(), wrecks.end(), std::to_string(first.user_score)), wrecks.end())
      << "the first rival's wreck is by the road";
  EXPECT_TRUE(tracker->passedScores.scores.empty());
  car->distance = static_cast<float>(first.user_score) * 10 + 5;  // shown as score + 0.5
  game.Frame();
  ASSERT_EQ(tracker->passedScores.scores.size(), 1u);
  EXPECT_TRUE(tracker->passedScores.scores[0] == first);
  EXPECT_TRUE(CardShown()) << "the next rival is on the card";
  EXPECT_GT(tracker->currentScore.user_score, first.user_score);

  // A restart: no wrecks, nobody passed, and the new run's first rival waits on the road.
  screen->RestartLevel();
  game.Frame();
  EXPECT_TRUE(StandingWrecks().empty());
  EXPECT_TRUE(tracker->passedScores.scores.empty());
  ASSERT_TRUE(game.StepUntil(CardShown, 5));
  EXPECT_LT(tracker->currentScore.user_score, 130) << "asked for from a score of 0";
  ASSERT_EQ(placer->scoreSet.scores.size(), tracker->scores.scores.size());
  EXPECT_TRUE(Contains(placer->scoreSet, tracker->currentScore)) << "the restart kept the new rival's wreck";
}

TEST(NextPlayerScene, TheTutorialAndTheLearnerParkRaceNobody) {
  DatabaseAPI::Configure(LeaderboardConfig{});
  for (const std::string_view scene : {content::kTutorialScene, content::kLearnerParkScene}) {
    SCOPED_TRACE(std::string(scene));
    GameHarness game("next_player_" + std::string(scene));
    ASSERT_TRUE(game.BootInto(scene));
    game.StepUntil([] { return false; }, 1);
    EXPECT_EQ(IngameController::Instance->nextPlayerController.Get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NextPlayerCard"), nullptr);
  }
}

}  // namespace

// Rivals' scores are filed in buckets by score and emptied only at the game's first run; runs
// that pass their rivals and restart, again and again, must leave the buckets at a fixed bound
// instead of keeping every download's scores of the bands nobody reached.
TEST(NextPlayerScene, RestartedRunsKeepTheRivalsBucketsWithinTheirBound) {
  DatabaseAPI::Configure(LeaderboardConfig{});
  GameHarness game("next_player_scene");
  ASSERT_TRUE(game.BootInto("scene_poland_day"));
  IngameController* screen = IngameController::Instance;
  NextPlayerController* tracker = screen->nextPlayerController.Get();
  DatabaseManager* client = DatabaseManager::Instance;
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(game.StepUntil(CardShown, 2));
  size_t most = 0;
  for (int run = 0; run < 25; ++run) {
    // Pass a few rivals, each taken from the buckets, which asks for more when they run low.
    for (int pass = 0; pass < 4 && CardShown(); ++pass) {
      CarMovement::Instance->distance = static_cast<float>(tracker->currentScore.user_score) * 10 + 5;
      game.Frame();
      game.StepUntil(CardShown, 5);
    }
    screen->RestartLevel();
    game.Frame();
    game.StepUntil(CardShown, 15);  // an empty pick waits and asks again
    size_t held = client->leaderboardsData.highScoreSet.scores.size();
    for (const ScoreSet& b : client->leaderboardsData.currentScoreSets.score_sets) {
      EXPECT_LE(b.scores.size(), DatabaseManager::kMaxBucketScores) << "run " << run;
      EXPECT_LE(b.scores.capacity(), DatabaseManager::kMaxBucketScores) << "room made once, run " << run;
      held += b.scores.size();
    }
    most = std::max(most, held);
  }
  EXPECT_GT(most, DatabaseManager::kMaxBucketScores) << "the runs asked for rivals more than once";
}
