#include "engine/core/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

std::string Usage() {
  return "usage: kalvero [--headless] [--data-dir DIR] [--scene NAME] [--seed N]\n"
         "               [--frames N | --seconds S] [--input-script FILE] [--screenshot FILE]\n"
         "               [--window WxH] [--fullscreen]\n"
         "--screenshot writes the first settled frame as PNG and exits; it needs a display\n"
         "(not --headless; use xvfb-run where there is none).\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
      if (o.scene.empty()) {
        error = "--scene needs a scene name";
        return false;
      }
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed wants a whole number, not '" + v + "'";
        return false;
      }
      o.seedGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames wants a whole number of frames, not '" + v + "'";
        return false;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      char* end = nullptr;
      o.seconds = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != '\0' || o.seconds < 0) {
        error = "--seconds wants a number of seconds, not '" + v + "'";
        return false;
      }
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--window") {
      if (!value(v)) return false;
      auto x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
          !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64) {
        error = "--window wants WIDTHxHEIGHT (at least 64x64), not '" + v + "'";
        return false;
      }
    } else {
      error = "unknown argument '" + a + "'";
      return false;
    }
  }
  if (o.frames >= 0 && o.seconds >= 0) {
    error = "--frames and --seconds cannot both be given";
    return false;
  }
  return true;
}

std::string ResolveDataDir(const AppOptions& options) {
  std::filesystem::path dir;
  if (!options.dataDir.empty()) {
    dir = options.dataDir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "kalvero";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".local" / "share" / "kalvero";
  } else {
    dir = std::filesystem::current_path() / "kalvero-data";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::absolute(dir, ec).string();
}

}  // namespace engine
