#include <gtest/gtest.h>

#include <limits>

#include "catalogue/catalogue_fixture.h"
#include "online/GPG.h"

namespace {
using catalogue_testing::CatalogueTest;

class GpgTest : public CatalogueTest {};

TEST_F(GpgTest, WithoutASignedInPlayerStepsAreCountedLocallyAndThereIsNoName) {
  GPG* gpg = Spawn<GPG>("Main/GPG");
  EXPECT_FALSE(gpg->signedIn);
  EXPECT_EQ(gpg->PlayerName(), "");
  gpg->IncrementAch("achievement_beep_beep", 1);
  gpg->IncrementAch("achievement_beep_beep", 2);
  EXPECT_EQ(gpg->AchievementValue("achievement_beep_beep"), 3);
  EXPECT_EQ(gpg->AchievementValue("other"), 0);
}

TEST_F(GpgTest, TownCountsAreStoredPerLocationAndReadBackWhenTheManagerWakes) {
  GPG::townsVisited.fill(0);
  store().SetInt("townsVisited_4", 3);
  GPG* gpg = Spawn<GPG>("Main/GPG");
  EXPECT_EQ(GPG::townsVisited[4], 3);
  EXPECT_EQ(GPG::townsVisited[0], 0);
  gpg->TownVisitAdd(9, 7);
  EXPECT_EQ(GPG::townsVisited[9], 7);
  EXPECT_EQ(store().GetInt("townsVisited_9", 0), 7);
  gpg->TownVisitAdd(10, 1);  // no such location: nothing stored
  EXPECT_FALSE(store().HasKey("townsVisited_10"));
  EXPECT_FALSE(gpg->AchievementUnlocked("achievement_first_town_mars"));
  gpg->UnlockAch("achievement_first_town_mars");
  gpg->UnlockAch("achievement_first_town_mars");
  EXPECT_TRUE(gpg->AchievementUnlocked("achievement_first_town_mars"));
  GPG::townsVisited.fill(0);
}

TEST_F(GpgTest, AchievementStepsAndDriveTimeStopAtTheTopInsteadOfWrapping) {
  const int top = std::numeric_limits<int>::max();
  store().SetInt("driveTime", top - 10);
  GPG* gpg = Spawn<GPG>("Main/GPG");
  gpg->AddTimePlayed(60);
  EXPECT_EQ(gpg->timePlayed, top);
  EXPECT_EQ(store().GetInt("driveTime"), top);
  gpg->IncrementAch("achievement_road_rage", top - 1);
  gpg->IncrementAch("achievement_road_rage", 5);
  EXPECT_EQ(gpg->AchievementValue("achievement_road_rage"), top);
}

}  // namespace
