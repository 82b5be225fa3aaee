// The leaderboard rows' own rules and the menu screen's guards, on small fixtures: the car's text
// at the edges of the catalogue, the dashes of an empty row, and a screen given no logos or a map
// it does not have.
#include <gtest/gtest.h>

#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "online/LeaderboardEntry.h"
#include "online/LeaderboardManager.h"
#include "online/PlayerScore.h"
#include "support/headless.h"

namespace {

// Ids 0 and kCarCount - 1 pin both ends of the valid range, so an off-by-one in the bounds check
// shows up here. The row for 200 holds only while the catalogue has at most 200 cars.
TEST(LeaderboardRows, TheCarTextIsTheCatalogueNameOnlyForAnIdOfTheCatalogue) {
  const struct {
    int id;
    std::string text;
  } cases[] = {
      {0, std::string(CarNames::carName[0])},
      {CarNames::kCarCount - 1, std::string(CarNames::carName[CarNames::kCarCount - 1])},
      {CarNames::kCarCount, LeaderboardEntry::kUnknownCar},
      {200, LeaderboardEntry::kUnknownCar},
      {-1, LeaderboardEntry::kUnknownCar},
  };
  // The loop shares one assertion, so the id is streamed to tell which case failed.
  for (const auto& c : cases) EXPECT_EQ(LeaderboardEntry::CarText(c.id), c.text) << c.id;
}

class LeaderboardScreenGuards : public testing_support::HeadlessTest {};

TEST_F(LeaderboardScreenGuards, ARowShowsItsPlaceOrDashesAndANameNeverAsMarkup) {
  engine::GameObject* o = engine::ui::CreateUiObject("Row", nullptr);
  auto* row = o->AddComponent<PlayerScore>();
  engine::ui::Text* texts[3];
  for (int i = 0; i < 3; ++i) texts[i] = engine::ui::CreateText("T" + std::to_string(i), &o->transform(), "", 16);
  row->playerPlaceTxt = texts[0];
  row->playerNameTxt = texts[1];
  row->playerScoreTxt = texts[2];
  row->SetScore(Score(12, "<color=red>Eve</color>", 4321));
  EXPECT_EQ(texts[0]->text(), "12.");
  EXPECT_EQ(texts[1]->text(), "<color=red>Eve</color>");
  // The text reads back the same with or without markup, so the equality above can't prove the
  // tags stay inert; this flag does.
  EXPECT_FALSE(texts[1]->supportRichText());
  EXPECT_EQ(texts[2]->text(), "4321");
  row->EmptyScore();
  // The row was filled first, so this also shows that old values are overwritten. The place goes
  // blank and gets no dashes.
  EXPECT_EQ(texts[0]->text(), "");
  EXPECT_EQ(texts[1]->text(), "---");
  EXPECT_EQ(texts[2]->text(), "---");
}

TEST_F(LeaderboardScreenGuards, WithoutLogosOrSourceTheScreenStaysOnItsOneMapAndWaits) {
  engine::GameObject* o = engine::ui::CreateUiObject("Leads", nullptr);
  engine::GameObject* wait = engine::ui::CreateUiObject("Wait", &o->transform());
  auto* screen = o->AddComponent<LeaderboardManager>();
  screen->leadsWaitInfo = wait;
  Step();
  EXPECT_EQ(LeaderboardManager::Instance, screen);
  // mapsNumber is the last valid index, not a count: one map gives 0.
  EXPECT_EQ(screen->mapsNumber, 0) << "no logos: one map, never -1";
  // With 0 as the last index, a step either way must land on 0 again.
  screen->NextMapScores();
  EXPECT_EQ(screen->currentMapIndex, 0);
  screen->PrevMapScores();
  EXPECT_EQ(screen->currentMapIndex, 0);
  screen->ShowLeaderboard(4);
  EXPECT_EQ(screen->currentMapIndex, 0) << "a map it does not have shows the first";
  EXPECT_TRUE(wait->activeSelf()) << "no page source: the screen keeps waiting";

  // A second screen leaves the registration alone.
  engine::GameObject* other = engine::ui::CreateUiObject("Other", nullptr);
  // Instance is compared after a Step, so neither adding the second screen nor its first frame may
  // replace the first.
  other->AddComponent<LeaderboardManager>();
  Step();
  EXPECT_EQ(LeaderboardManager::Instance, screen);
}

}  // namespace
