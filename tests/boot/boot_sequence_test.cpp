/*
 * Steps the boot scene frame by frame and checks that ten managers appear one at a time, outlive
 * the scene and give way to the main menu. BeginBoot is the shared way in: it loads the scene,
 * waits for its MainLoader and hands back the time from which the six seconds are counted.
 * ManagersAlive then reads the static Instance pointers through kInstances, whose order is the
 * creation order the first test demands. One test replaces a registered template, so TearDown
 * registers the boot content again to keep the tests independent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "boot/AddressableChecker.h"
#include "boot/MainLoader.h"
#include "car/MobileControllerManager.h"
#include "catalogue/AudioGlobal.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/PlayerManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "catalogue/catalogue_fixture.h"
#include "content/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "online/Ads.h"
#include "online/DatabaseManager.h"
#include "online/GPG.h"
#include "run/LevelingManager.h"

namespace {
using catalogue_testing::CatalogueTest;

// Whether each manager exists, in boot order.
const std::vector<std::function<engine::Component*()>> kInstances = {
    [] { return CarsManager::Instance; },      [] { return ScoresManager::Instance; },
    [] { return TrackManager::Instance; },     [] { return Ads::Instance; },
    [] { return CarColorManager::Instance; },  [] { return MobileControllerManager::Instance; },
    [] { return LevelingManager::Instance; },  [] { return PlayerManager::Instance; },
    [] { return DatabaseManager::Instance; },  [] { return GPG::Instance; },
};

// Asks for each pointer anew on every call, because an Instance stays null until its manager is
// created. The comparison adds 1 for a pointer that is set.
int ManagersAlive() {
  int n = 0;
  for (auto& f : kInstances) n += f() != nullptr;
  return n;
}

class BootTest : public CatalogueTest {
 protected:
  static constexpr float kFrame = 0.25f;  // exact in binary, so the clock hits 6.0 s on the dot
  void TearDown() override { content::RegisterBootContent(); }

  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }
  // Loads the boot scene and steps until its loader has started; returns the boot's start time.
  double BeginBoot() {
    // One frame brings the scene in with its loader and the next one starts the loader; two single
    // steps let both states be checked.
    engine::SceneManager::LoadScene(content::kBootScene);
    Step(1, kFrame);
    EXPECT_EQ(ActiveScene(), "boot");
    EXPECT_NE(MainLoader::Instance, nullptr);
    Step(1, kFrame);
    EXPECT_TRUE(MainLoader::Instance->started());
    return world().clock().time;
  }
};

TEST_F(BootTest, ManagersComeOneAfterAnotherAndTheMenuOpensAtTheFirstFrameAfterSixSeconds) {
  double start = BeginBoot();
  // Each manager is created only after the one before it exists with its state loaded.
  std::vector<int> createdAt;
  int alive = 0;
  // Also ends when the scene changes before ten managers were seen; the check on alive after the
  // loop then fails instead of the loop running on.
  while (ActiveScene() == "boot" && createdAt.size() < 10) {
    Step(1, kFrame);
    int now = ManagersAlive();
    ASSERT_LE(now - alive, 1) << "two managers in one frame";
    // With now managers alive, exactly the first now entries must be set. If entries 0, 1 and 3
    // existed, now would be 3 and the look at entry 2 would fail.
    for (int i = 0; i < now; ++i) ASSERT_NE(kInstances[static_cast<size_t>(i)](), nullptr) << "out of order at " << i;
    if (now > alive) createdAt.push_back(static_cast<int>(world().clock().frameCount));
    alive = now;
  }
  ASSERT_EQ(alive, 10);
  EXPECT_EQ(ScoresManager::Instance->carsCount, CarsManager::Instance->carsCount);
  EXPECT_EQ(TrackManager::Instance->tracksCount, ScoresManager::Instance->TracksCount);
  EXPECT_EQ(CarsManager::Instance->currentCarColor,
            CarColorManager::Instance->GetCarColorNumber(CarsManager::Instance->currentCarIndex));

  // Frames of 0.25 s reach 6.0 s 24 steps after the start, some of them already spent on the
  // managers. The loop stops there, since 6.0 is not below 6.0, and the menu is due one frame
  // later, at 6.25 s.
  while (world().clock().time - start < 6.0) {
    EXPECT_EQ(ActiveScene(), "boot") << "at " << world().clock().time - start << " s";
    Step(1, kFrame);
  }
  ASSERT_DOUBLE_EQ(world().clock().time - start, 6.0);
  EXPECT_EQ(ActiveScene(), "boot") << "exactly six seconds is not yet more than six";
  Step(1, kFrame);
  EXPECT_EQ(ActiveScene(), "main_menu");
  EXPECT_EQ(MainLoader::Instance, nullptr) << "the boot scene went with its loader";

  // The managers and the menu audio came along.
  EXPECT_EQ(ManagersAlive(), 10);
  ASSERT_NE(AudioGlobal::Instance, nullptr);
  engine::GameObject* audio = AudioGlobal::Instance->gameObject();
  ASSERT_NE(audio->transform().parent(), nullptr);
  EXPECT_EQ(audio->transform().parent()->gameObject(), CarsManager::Instance->gameObject())
      << "the menu audio rides on the first manager and no later one moves it";
  EXPECT_TRUE(AudioGlobal::Instance->menuMusic->isPlaying());
}

TEST_F(BootTest, WhenTheManagersTakeLongerTheMenuOpensAsSoonAsItsLoadIsDone) {
  BeginBoot();
  world().clock().timeScale = 10;  // every frame now stands for more than three game seconds
  while (!GPG::Instance) Step(1, kFrame);
  // Makes sure the six-second wait is already over when the last manager arrives, so that only the
  // menu's load can still hold it back.
  ASSERT_GT(world().clock().time, 6.0);
  // The last manager's frame starts the background load; it needs two more frames to be ready.
  Step(1, kFrame);
  EXPECT_EQ(ActiveScene(), "boot");
  Step(1, kFrame);
  EXPECT_EQ(ActiveScene(), "main_menu");
}

TEST_F(BootTest, AManagerThatCannotBeCreatedIsMissingAndTheOthersStillCome) {
  // No template at the score store's address: its creation yields nothing.
  engine::AssetRegistry::RegisterTemplate("Main/ScoresManager", {});
  // Taken before the boot, so the comparison at the end shows that this boot logged something
  // about the missing manager.
  int errors = engine::Log::WarningCount();
  BeginBoot();
  StepSeconds(7);
  EXPECT_EQ(ActiveScene(), "main_menu");
  EXPECT_EQ(ScoresManager::Instance, nullptr);
  EXPECT_EQ(ManagersAlive(), 9);
  EXPECT_EQ(TrackManager::Instance->tracksCount, 10) << "the track catalogue falls back to its own count";
  EXPECT_GT(engine::Log::WarningCount(), errors);
}

TEST_F(BootTest, ASecondCopyOfAManagerDestroysItselfAndTheFirstStays) {
  for (std::string_view address : MainLoader::kManagerAddresses) {
    SCOPED_TRACE(address);
    engine::GameObject* first = engine::Content::Instantiate(std::string(address));
    engine::GameObject* second = engine::Content::Instantiate(std::string(address));
    ASSERT_TRUE(first && second);
    Step();
    EXPECT_EQ(first->sceneHandle(), -1) << "the first survives scene loads";
    int alive = 0;
    // Only addresses are compared, so the pointer to the destroyed copy is never followed.
    for (auto* o : world().objects()) alive += o == first || o == second;
    EXPECT_EQ(alive, 1) << "the second copy is gone";
  }
  EXPECT_EQ(ManagersAlive(), 10);
}

TEST_F(BootTest, LoadingTheMainSceneByAddressReportsAMissingScene) {
  BeginBoot();
  MainLoader::Instance->LoadMain();
  // Looks at the most recent log line alone, so nothing else may log between LoadMain and this
  // check.
  EXPECT_EQ(engine::Log::LastLine().find("Failed to load scene at address: Scenes/Main") != std::string::npos, true)
      << engine::Log::LastLine();
}

}  // namespace

namespace {

TEST_F(BootTest, TheSetupCheckerAsksForEveryCarAfterFiveSeconds) {
  auto* checker = engine::GameObject::Create("Checker")->AddComponent<AddressableChecker>();
  StepSeconds(5);
  EXPECT_EQ(checker->loadedCount, 0);
  // Allows 0.05 s for each of the 153 cars, 7.65 s in all, plus 0.2 s of slack for the frames in
  // between.
  StepSeconds(153 * 0.05 + 0.2);
  EXPECT_EQ(checker->loadedCount, 153);
}

}  // namespace
