/*
 * Holds the named scenes and swaps the active one at the end of a frame. A direct load queues
 * Activate with the world straight away; a background load waits in a pending list that Tick
 * advances through a system added to the world, and then queues the same Activate. The shared
 * state remembers which world it served, so the first load or query in another world drops the old
 * one's pending loads and active scene.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct Entry {
  std::string name;
  SceneManager::Builder builder;
};
struct State {
  std::vector<Entry> registry;
  Scene active{"", -1, 0};
  int nextHandle = 1;
  std::vector<std::shared_ptr<AsyncOperation>> pending;
  World* world = nullptr;
};
State& S() {
  static State s;
  return s;
}

// Keeps background loads moving once per frame, as a system of the world.
class SceneSystem final : public EngineSystem {
 public:
  void EndFrame() override { SceneManager::Tick(); }
};

void EnsureSystem() {
  World* w = World::Current();
  if (!w) return;
  if (S().world != w || !w->GetSystem<SceneSystem>()) {
    if (!w->GetSystem<SceneSystem>()) w->AddSystem(std::make_unique<SceneSystem>());
    if (S().world != w) {
      S().pending.clear();
      S().active = Scene{"", -1, 0};
    }
    S().world = w;
  }
}

// The returned pointer goes into the registry vector, so a later Register can invalidate it.
const Entry* FindEntry(std::string_view name, int* index) {
  auto& r = S().registry;
  for (size_t i = 0; i < r.size(); ++i)
    if (r[i].name == name) {
      if (index) *index = static_cast<int>(i);
      return &r[i];
    }
  return nullptr;
}

// Looks the name up again because the registry may have changed since the load was queued; a name
// that is gone leaves the current scene in place.
void Activate(const std::string& name) {
  int index = -1;
  const Entry* e = FindEntry(name, &index);
  if (!e) return;
  World& w = World::Get();
  int old = S().active.handle;
  // The old scene goes first, and the new one is recorded as active before its builder runs, so a
  // query from inside the builder already names the new scene. With nextHandle at 1, the first
  // load unloads handle 0 and takes 1; the second unloads 1 and takes 2.
  w.UnloadScene(old);
  int handle = S().nextHandle++;
  S().active = Scene{name, index, handle};
  w.SetActiveSceneHandle(handle);
  Log::Info("scene '", name, "' loaded");
  SceneManager::Builder builder = e->builder;  // the builder may register scenes
  builder();
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  int index = -1;
  if (FindEntry(name, &index)) {
    // Replacing only the builder keeps the scene's build index.
    S().registry[static_cast<size_t>(index)].builder = std::move(builder);
    return;
  }
  S().registry.push_back({std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { S().registry.clear(); }
bool SceneManager::Exists(std::string_view name) { return FindEntry(name, nullptr) != nullptr; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }
std::string SceneManager::NameOfBuildIndex(int index) {
  auto& r = S().registry;
  return index >= 0 && index < static_cast<int>(r.size()) ? r[static_cast<size_t>(index)].name : std::string();
}
int SceneManager::BuildIndexOf(std::string_view name) {
  int index = -1;
  FindEntry(name, &index);
  return index;
}

bool SceneManager::LoadScene(std::string_view name) {
  EnsureSystem();
  if (!FindEntry(name, nullptr)) {
    Log::Error("LoadScene: no scene named '", name, "'");
    return false;
  }
  std::string n(name);
  World::Get().AtEndOfFrame([n] { Activate(n); });
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  std::string name = NameOfBuildIndex(buildIndex);
  if (name.empty()) {
    Log::Error("LoadScene: no scene with build index ", buildIndex);
    return false;
  }
  return LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  EnsureSystem();
  auto op = std::make_shared<AsyncOperation>();
  if (!FindEntry(name, nullptr)) {
    Log::Error("LoadSceneAsync: no scene named '", name, "'");
    // Already done and not queued, so a caller that waits on isDone gets out at once.
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  op->sceneName.assign(name);
  S().pending.push_back(op);
  return op;
}

void SceneManager::Tick() {
  auto& pending = S().pending;
  if (pending.empty()) return;
  auto ops = pending;  // activation may start other loads
  for (auto& op : ops) {
    if (op->isDone) continue;
    // Two frames of "preparation" stand for the loading work of a real scene.
    if (op->framesPrepared < 2) {
      // Progress goes to 0.45 and then 0.9; the third tick reaches the activation check below.
      ++op->framesPrepared;
      op->progress = 0.45f * static_cast<float>(op->framesPrepared);
      continue;
    }
    op->progress = 0.9f;
    // A held-back load stays in the pending list and is looked at again on the next tick.
    if (!op->allowSceneActivation) continue;
    // The closure shares ownership of op, which leaves the pending list in this same tick.
    World::Get().AtEndOfFrame([op] {
      Activate(op->sceneName);
      op->progress = 1;
      op->isDone = true;
      // Copied so that a callback may change the list while it is being walked.
      auto callbacks = op->completed;
      for (auto& cb : callbacks) cb(*op);
    });
    op->framesPrepared = 1 << 20;  // activation is queued; do not queue it twice
  }
  std::erase_if(pending, [](const std::shared_ptr<AsyncOperation>& op) {
    return op->isDone || op->framesPrepared == (1 << 20);
  });
}

Scene SceneManager::GetActiveScene() {
  EnsureSystem();
  return S().active;
}

int SceneManager::ActiveSceneBuildIndex() {
  EnsureSystem();
  return S().active.buildIndex;
}

// nextHandle keeps counting, so handles from before the reset are not given out again.
void SceneManager::Reset() {
  S().pending.clear();
  S().active = Scene{"", -1, 0};
  S().world = nullptr;
}

}  // namespace engine
