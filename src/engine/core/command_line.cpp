/*
 * Turns the argument list into AppOptions and picks the data folder. Parsing runs left to right,
 * stops at the first bad argument with a message in error, and leaves the options read so far
 * already written. Checks that involve two options wait until the loop is done, so the order of
 * arguments does not matter. ResolveDataDir then works from the finished options.
 */
#include "engine/core/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {
// The whole text must be used up: "12x" fails, as do an empty string and a leading space or plus
// sign. out may already hold the 12 when this returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

std::string Shown(const std::string& text) { return Printable(text, 40); }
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
    // Takes the next argument whatever it looks like, so "--scene --headless" names a scene
    // "--headless". Moving i on keeps the loop from reading the value as an option; a still refers
    // to the option's own name.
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
      // An empty dataDir means the option was not given, so accepting one here would quietly
      // select the default folder.
      if (o.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return false;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
      if (o.scene.empty()) {
        error = "--scene needs a scene name";
        return false;
      }
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed wants a whole number from 0 to 18446744073709551615, not '" + Shown(v) + "'";
        return false;
      }
      // 0 is a valid seed, so its value alone cannot show whether one was given.
      o.seedGiven = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      // Negative counts are refused because -1 stands for "not given" in the check after the loop.
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames wants a whole number of frames, not '" + Shown(v) + "'";
        return false;
      }
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      // from_chars reads no "nan", "inf" or hexadecimal forms as seconds; the bound keeps the
      // game clock's float precision meaningful.
      double seconds = 0;
      // NaN compares false against both bounds, so a range test alone would let it through.
      if (!ParseNumber(v, seconds) || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds) {
        error = "--seconds wants a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaxSeconds)) +
                ", not '" + Shown(v) + "'";
        return false;
      }
      o.seconds = seconds;
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return false;
      if (o.inputScript.empty()) {
        error = "--input-script needs a file";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
      if (o.screenshot.empty()) {
        error = "--screenshot needs a file";
        return false;
      }
    } else if (a == "--window") {
      if (!value(v)) return false;
      // Splits at the first x. "800x600x2" fails because "600x2" is not wholly a number.
      auto x = v.find('x');
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
          !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > kMaxWindow ||
          o.height > kMaxWindow) {
        error = "--window wants WIDTHxHEIGHT (from 64x64 to 16384x16384), not '" + Shown(v) + "'";
        return false;
      }
    } else {
      error = "unknown argument '" + Shown(a) + "'";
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
  // The first match wins: the option, then XDG_DATA_HOME, then HOME, then the working directory. A
  // variable that is set but empty counts as unset.
  if (!options.dataDir.empty()) {
    dir = options.dataDir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "kalvero";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".local" / "share" / "kalvero";
  } else {
    dir = std::filesystem::current_path() / "kalvero-data";
  }
  // With an error_code, a folder that cannot be created does not throw, so the returned path is no
  // proof that the folder exists.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::absolute(dir, ec).string();
}

}  // namespace engine
