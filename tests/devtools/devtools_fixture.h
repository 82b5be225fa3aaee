#pragma once
// The developer scenes built as the program builds them: the whole game's content registered, the
// null renderer and the interface, and one scene loaded straight away (they need no managers). The
// log goes to a file of the test's own, so the scenes' log lines can be read back.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/game/game_harness.h"
#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace devtools_testing {

class DevScene {
 public:
  DevScene(const std::string& testName, const std::string& scene) : game_(testName) {
    logPath_ = game_.dataDir() / "dev.log";
    engine::Log::SetFile(logPath_.string());
    engine::SceneManager::LoadScene(scene);
    game_.Frame();
  }
  ~DevScene() { engine::Log::SetFile({}); }

  game_testing::GameHarness& game() { return game_; }
  void Frame() { game_.Frame(); }
  void Seconds(double s) {
    for (long i = 0; i < static_cast<long>(s * 60); ++i) game_.Frame();
  }
  bool Until(const std::function<bool()>& done, double maxSeconds) { return game_.StepUntil(done, maxSeconds); }

  // The log written since the scene was loaded.
  std::string LogText() const {
    std::ifstream in(logPath_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  bool Logged(const std::string& text) const { return LogText().find(text) != std::string::npos; }

 private:
  game_testing::GameHarness game_;
  std::filesystem::path logPath_;
};

}  // namespace devtools_testing
