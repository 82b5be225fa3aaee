#pragma once
// The program's command line:
//   kalvero [--headless] [--data-dir DIR] [--scene NAME] [--seed N] [--frames N | --seconds S]
//           [--input-script FILE] [--screenshot FILE] [--window WxH] [--fullscreen]
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The largest --seconds (about 115 days) and --window side the program takes.
inline constexpr double kMaxSeconds = 1e7;
inline constexpr int kMaxWindow = 16384;

struct AppOptions {
  bool headless = false;
  std::string dataDir;  // empty: $XDG_DATA_HOME/kalvero or ~/.local/share/kalvero
  std::string scene;    // loaded where the menu would have been
  uint64_t seed = 0;
  bool seedGiven = false;
  long frames = -1;
  double seconds = -1;
  std::string inputScript;
  std::string screenshot;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool help = false;
};

// False with a message naming the bad argument; the caller exits 2.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);
std::string Usage();
// The data folder the options name, made absolute; created when missing.
std::string ResolveDataDir(const AppOptions& options);

}  // namespace engine
