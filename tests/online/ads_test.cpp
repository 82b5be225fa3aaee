/*
 * Spawns the ads object twice on one store: the first start writes the flag that the second one
 * reads. In between, destroying the managers must hand the sleep setting back to the system.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_fixture.h"
#include "engine/platform/system_shell.h"
#include "online/Ads.h"
#include "services/recording_services.h"

namespace {
using catalogue_testing::CatalogueTest;

class AdsTest : public CatalogueTest {
 protected:
  services_testing::ResetServicesOnExit resetServices;
};

TEST_F(AdsTest, TheFirstStartIsRememberedTheScreenStaysAwakeAndNoPlacementIsEverReady) {
  Ads* ads = Spawn<Ads>("Main/AdsManager");
  EXPECT_TRUE(ads->firstTimeEver);
  // The fallback is 1, so 0 must have been written.
  EXPECT_EQ(store().GetInt("isThisFirstTime", 1), 0);
  Step(3);
  EXPECT_EQ(engine::shell::SleepTimeout(), engine::shell::kNeverSleep);
  EXPECT_FALSE(ads->CheckRewarded()) << "there is no advertising service here";
  DestroyManagers();
  EXPECT_EQ(engine::shell::SleepTimeout(), engine::shell::kSystemSetting) << "the system's own setting at quit";

  ads = Spawn<Ads>("Main/AdsManager");
  EXPECT_FALSE(ads->firstTimeEver);
}

}  // namespace
