// The kalvero program: reads the command line, sets up the store and the back ends, boots the game
// and runs frames until the window closes or the --frames / --seconds bound is reached.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/registry.h"
#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"

int main(int argc, char** argv) {
  using namespace engine;
  std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions options;
  std::string error;
  if (!ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "kalvero: %s\n%s", error.c_str(), Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(Usage().c_str(), stdout);
    return 0;
  }

  content::RegisterGameContent();
  if (!options.scene.empty() && !SceneManager::Exists(options.scene)) {
    std::fprintf(stderr, "kalvero: no scene named '%s'\n", options.scene.c_str());
    return 2;
  }

  std::string dataDir = ResolveDataDir(options);
  Log::SetFile((std::filesystem::path(dataDir) / "kalvero.log").string());
  Prefs::Set(std::make_unique<SqliteStore>((std::filesystem::path(dataDir) / "save.db").string()));
  Random::Seed(options.seedGiven ? options.seed : 1);

  World world;
  if (!InputSystem::StartForRun(options.inputScript, !options.headless, error)) {
    std::fprintf(stderr, "kalvero: %s\n", error.c_str());
    return 2;
  }
  SceneManager::LoadScene(options.scene.empty() ? content::kBootScene : options.scene);

  // Headless: a virtual clock of 1/60 s per frame, as fast as the machine allows.
  const float frameDelta = 1.0f / 60.0f;
  long frame = 0;
  while (true) {
    if (options.frames >= 0 && frame >= options.frames) break;
    if (options.seconds >= 0 && world.clock().time >= options.seconds) break;
    if (options.frames < 0 && options.seconds < 0 && options.headless && frame >= 60L * 60 * 60) break;
    world.Frame(frameDelta);
    ++frame;
  }
  Log::Info("stopped after ", frame, " frames, ", world.clock().time, " game seconds");
  return 0;
}
