#pragma once
// Named scenes built by code, in build order; single and background loading.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return buildIndex >= 0; }
};

// A background scene load: it prepares over a few frames, stops at a progress of 0.9 while
// activation is held back, and finishes (isDone) once allowSceneActivation is set.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  std::vector<std::function<void(AsyncOperation&)>> completed;

 private:
  friend class SceneManager;
  std::string sceneName;
  int framesPrepared = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // The build index is the order of registration.
  static void Register(std::string name, Builder builder);
  static void ClearRegistry();
  static bool Exists(std::string_view name);
  static int sceneCountInBuildSettings();
  static std::string NameOfBuildIndex(int index);
  static int BuildIndexOf(std::string_view name);

  // Loads at the end of this frame: every object not marked to survive is destroyed, its sequences
  // end, and the new scene's builder runs. An unknown name logs and changes nothing.
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Same, prepared in the background; nothing is torn down before activation.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene GetActiveScene();
  // The active scene's build index, without copying its name (asked while driving).
  static int ActiveSceneBuildIndex();

  // Called by the world's frame: advances background loads.
  static void Tick();
  // Forgets loading state (a test's new world).
  static void Reset();
};

}  // namespace engine
