/*
 * Boot is one coroutine: it requests a manager, sleeps until the completion callback sets
 * assetLoaded, and goes on to the next, then loads the chosen scene but holds back its activation.
 * That scene's name lives in a static, so it can be set before a loader exists. LoadMain stands
 * apart from this sequence.
 */
#include "boot/MainLoader.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

MainLoader* MainLoader::Instance = nullptr;

namespace {
constexpr std::string_view kMainSceneAddress = "Scenes/Main";

std::string& NextScene() {
  static std::string scene(MainLoader::kMenuScene);
  return scene;
}
}  // namespace

void MainLoader::SetSceneAfterBoot(std::string_view scene) {
  NextScene() = scene.empty() ? std::string(kMenuScene) : std::string(scene);
}

const std::string& MainLoader::SceneAfterBoot() { return NextScene(); }

void MainLoader::Awake() { Instance = this; }

void MainLoader::OnDestroy() {
  // A loader that is no longer the registered one must not clear its successor's pointer.
  if (Instance == this) Instance = nullptr;
}

void MainLoader::Start() { StartSequence("Boot", Boot()); }

engine::Sequence MainLoader::Boot() {
  startTime_ = engine::Time::time();
  for (std::string_view address : kManagerAddresses) {
    // Cleared before the request: if completion ran inside the call, clearing afterwards would
    // erase it and the wait would never end.
    assetLoaded = false;
    engine::Ref<MainLoader> self = this;
    engine::Addressables::InstantiateAsync(std::string(address), [self](engine::GameObject* created) {
      if (MainLoader* loader = self.Get()) loader->OnAssetLoadDone(created);
    });
    co_await engine::WaitUntil([this] { return assetLoaded; });
  }

  menuLoad_ = engine::SceneManager::LoadSceneAsync(SceneAfterBoot());
  menuLoad_->allowSceneActivation = false;
  // Measured from before the managers: if they took 4 s, about 2 s of waiting remain; if they took
  // 7 s, none.
  co_await engine::WaitUntil([this] { return engine::Time::time() - startTime_ > kSplashSeconds; });

  menuLoad_->allowSceneActivation = true;
  if (menuLoad_->isDone) co_return;
  co_await engine::WaitUntil([this] { return menuLoad_->isDone; });
}

void MainLoader::OnAssetLoadDone(engine::GameObject* created) {
  if (!created) {
    engine::Log::Error("Error!!!");
  } else if (engine::GameObject* audio = MenuAudioManager.Get(); audio && !audio->transform().parent()) {
    // Once adopted, the audio object has a parent and later managers leave it alone; if the first
    // creation fails, the next successful one takes it.
    audio->transform().SetParent(&created->transform());
  }
  // Set after a failure as well, so one manager that cannot be created does not stall the boot.
  assetLoaded = true;
}

void MainLoader::LoadMain() {
  if (!engine::SceneManager::Exists(kMainSceneAddress)) {
    engine::Log::Error("Failed to load scene at address: ", kMainSceneAddress);
    return;
  }
  auto load = engine::SceneManager::LoadSceneAsync(kMainSceneAddress);
  load->completed.push_back([](engine::AsyncOperation&) { engine::Log::Info("Main Loaded"); });
}
