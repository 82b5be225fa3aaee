// The harness's boot into a scene, as the tests' prologue: a scene that does not come in time
// fails with a message that names it and the scene still up, so a broken boot reads at a glance.
#include <gtest/gtest.h>

#include <string>

#include "content/game/game_harness.h"

namespace {
using game_testing::GameHarness;

TEST(GameHarnessBootInto, ASceneThatDoesNotComeFailsNamingItAndTheActiveScene) {
  struct Case {
    const char* scene;
    double maxSeconds;
  };
  // No such scene: the boot has nothing to open after its splash. A real scene waited for less
  // than the splash's six seconds: still on the boot.
  for (const Case& c : {Case{"no_such_scene", 10}, Case{"scene_desert_day", 1}}) {
    SCOPED_TRACE(c.scene);
    GameHarness game(std::string("boot_into_fail_") + c.scene);
    const ::testing::AssertionResult result = game.BootInto(c.scene, c.maxSeconds);
    MainLoader::SetSceneAfterBoot({});
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find(std::string("\"") + c.scene + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("the active scene is \"boot\""), std::string::npos) << message;
  }
}

}  // namespace
