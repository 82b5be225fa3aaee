/*
 * Writes time-stamped lines to stderr and an optional size-bounded file, and keeps a warning count
 * and the last line for callers to query. One lazily built state holds it all, and its mutex
 * guards the file, the counters and the last line. A written line first goes through Remember,
 * then is stamped, printed and appended, with Rotate starting a new file when the line would pass
 * the bound. Rotate takes no lock itself and relies on its callers holding it.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  LogLevel level = LogLevel::Info;
  FILE* file = nullptr;
  std::string path;
  long size = 0;  // bytes in the current file
  long maxBytes = Log::kMaxFileBytes;
  int warnings = 0;
  std::string last;
  std::mutex mutex;  // audio and HTTP back ends may log from their own threads
};
LogState& State() {
  static LogState state;
  // The static initialiser runs once, on first use, so the environment sets only the starting
  // level and a later SetLevel overrides it. An unrecognised value leaves Info in place.
  static bool configured = [] {
    if (const char* env = std::getenv("KALVERO_LOG")) {
      std::string v = env;
      if (v == "debug") state.level = LogLevel::Debug;
      else if (v == "warning") state.level = LogLevel::Warning;
      else if (v == "error") state.level = LogLevel::Error;
      else if (v == "off") state.level = LogLevel::Off;
    }
    return true;
  }();
  (void)configured;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "";
  }
}
}  // namespace

std::string Printable(std::string_view text, size_t maxChars) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  size_t shown = 0;
  for (unsigned char c : text) {
    // The limit counts input bytes, not output characters: an escaped byte takes four characters,
    // so 60 bytes can grow to 240 plus the dots.
    if (shown++ >= maxChars) {
      out += "...";
      break;
    }
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

namespace {
// "2026-12-30 11:13:05.123Z": UTC, so lines from different machines and seasons compare.
void Stamp(char (&out)[32]) {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  size_t n = std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &utc);
  std::snprintf(out + n, sizeof out - n, ".%03dZ", static_cast<int>(ms));
}

// The current file becomes the one previous log (replacing the older one) and a new one starts.
void Rotate(LogState& s) {
  // Closing comes before the rename because an open stream would keep writing to the renamed file.
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  std::error_code ec;
  std::filesystem::rename(s.path, s.path + ".1", ec);
  s.file = std::fopen(s.path.c_str(), "a");
  s.size = 0;
}
}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

void Log::SetFile(const std::string& path, long maxBytes) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path = path;
  s.maxBytes = maxBytes > 0 ? maxBytes : kMaxFileBytes;
  s.size = 0;
  if (path.empty()) return;
  std::error_code ec;
  auto existing = std::filesystem::file_size(path, ec);
  // A file that can't be measured, such as one not yet created, sets ec and counts as size 0.
  // Rotate opens the new file itself, hence the early return.
  if (!ec && static_cast<long long>(existing) >= s.maxBytes) {
    Rotate(s);
    return;
  }
  s.file = std::fopen(path.c_str(), "a");
  if (!ec) s.size = static_cast<long>(existing);
}

// Also called directly for warnings below the current level, so they still count when nothing is
// printed.
void Log::Remember(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (level >= LogLevel::Warning) ++s.warnings;
  s.last.assign(text);
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // Remember locks the same non-recursive mutex, so it has to finish before the lock below is
  // taken.
  Remember(level, text);
  std::lock_guard lock(s.mutex);
  char stamp[32];
  Stamp(stamp);
  std::fprintf(stderr, "%s [%s] %.*s\n", stamp, Prefix(level), static_cast<int>(text.size()), text.data());
  if (s.file) {
    // One line never takes more than a part of the bound, so a flood still leaves room to rotate.
    const long room = s.maxBytes / 4;
    // With the default bound of 1048576 bytes, at most 262144 bytes of text reach the file; stderr
    // gets the text uncut.
    const int shown = static_cast<int>(std::min<long>(static_cast<long>(text.size()), room));
    const bool cut = shown < static_cast<int>(text.size());
    // "STAMP [level] text...\n"
    const long line = static_cast<long>(std::strlen(stamp) + std::strlen(Prefix(level))) + 4 + shown + (cut ? 3 : 0) + 1;
    // With a bound of 1000, a file of 950 bytes and a line of 80, the sum of 1030 rotates first.
    // An empty file is never rotated. Rotate can fail to reopen, so the file is tested again.
    if (s.size > 0 && s.size + line > s.maxBytes) Rotate(s);
    if (s.file) {
      int n = std::fprintf(s.file, "%s [%s] %.*s%s\n", stamp, Prefix(level), shown, text.data(), cut ? "..." : "");
      std::fflush(s.file);
      if (n > 0) s.size += n;
    }
  }
}

int Log::WarningCount() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.warnings;
}

std::string Log::LastLine() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.last;
}

}  // namespace engine
