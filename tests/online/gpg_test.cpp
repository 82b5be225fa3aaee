#include <gtest/gtest.h>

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

}  // namespace
