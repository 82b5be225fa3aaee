/*
 * Drives scene changes and asset loading frame by frame in a headless world and checks which
 * objects exist before and after. Scenes are registered as functions under a name, a request goes
 * through SceneManager or Addressables, and Step runs the frames on which it takes effect. The
 * registries are static and outlive a test, so what a test registers is cleared again.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "support/headless.h"

using namespace engine;

namespace {
class SceneTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    SceneManager::ClearRegistry();
    // The order of registration sets the build index: boot becomes 0 and main_menu 1, which the
    // load test checks.
    SceneManager::Register("boot", [] { GameObject::Create("Splash"); });
    SceneManager::Register("main_menu", [] { GameObject::Create("Menu"); });
  }
  void TearDown() override { SceneManager::ClearRegistry(); }
};

struct Marker : Component {
  int value = 0;
};
}  // namespace

TEST_F(SceneTest, LoadReplacesAllButSurvivingObjects) {
  SceneManager::LoadScene("boot");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "boot");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  auto* keeper = GameObject::Create("Keeper");
  GameObject::DontDestroyOnLoad(keeper);
  SceneManager::LoadScene("main_menu");
  EXPECT_NE(GameObject::Find("Splash"), nullptr) << "loads at the end of the frame";
  Step();
  EXPECT_EQ(GameObject::Find("Splash"), nullptr);
  EXPECT_NE(GameObject::Find("Menu"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  // A name that was never registered is refused at the call itself, with no frame needed.
  EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
}

TEST_F(SceneTest, BackgroundLoadActivatesOnlyOnceAllowed) {
  SceneManager::LoadScene("boot");
  Step();
  auto op = SceneManager::LoadSceneAsync("main_menu");
  // This has to be set before the next Step, or the scene could already activate there. While it
  // is false, progress stays at 0.9 and the old scene's objects live on, even after 30 frames.
  op->allowSceneActivation = false;
  Step(30);
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_NE(GameObject::Find("Splash"), nullptr);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(GameObject::Find("Splash"), nullptr);
  EXPECT_NE(GameObject::Find("Menu"), nullptr);
}

TEST_F(SceneTest, AddressesCompleteOnALaterFrameAndUnknownOnesWithNothing) {
  AssetRegistry::RegisterTemplate("Main/Thing", [](GameObject& root) { root.AddComponent<Marker>()->value = 5; });
  AssetRegistry::RegisterAsset<int>("Data/Answer", [] { return std::make_shared<int>(42); });
  GameObject* made = nullptr;
  bool madeCalled = false, missingCalled = false;
  // Starts as a non-null dummy that is never dereferenced, so the null checked later must have
  // come from the callback.
  GameObject* missing = reinterpret_cast<GameObject*>(1);
  Addressables::InstantiateAsync("Main/Thing", [&](GameObject* g) {
    made = g;
    madeCalled = true;
  });
  Addressables::InstantiateAsync("Main/Nothing", [&](GameObject* g) {
    missing = g;
    missingCalled = true;
  });
  std::shared_ptr<int> answer;
  Addressables::LoadAssetAsync<int>("Data/Answer", [&](std::shared_ptr<int> v) { answer = v; });
  // The callbacks do not run inside the request. They write to locals of this test, so the frames
  // that run them must pass before it returns.
  EXPECT_FALSE(madeCalled);
  Step(2);
  ASSERT_TRUE(madeCalled && missingCalled);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->activeInHierarchy());
  EXPECT_EQ(made->GetComponent<Marker>()->value, 5);
  EXPECT_EQ(missing, nullptr);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, 42);
  EXPECT_EQ(Content::Load<int>("Data/Nope"), nullptr);
  EXPECT_EQ(Content::Load<float>("Data/Answer"), nullptr) << "wrong type reads as missing";
  EXPECT_EQ(world().FindObjectOfType<Marker>(true), made->GetComponent<Marker>()) << "templates are not found";
  AssetRegistry::Clear();
}
