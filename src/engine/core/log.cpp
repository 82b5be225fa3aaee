#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  LogLevel level = LogLevel::Info;
  FILE* file = nullptr;
  int warnings = 0;
  std::string last;
  std::mutex mutex;  // audio and HTTP back ends may log from their own threads
};
LogState& State() {
  static LogState state;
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

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

void Log::SetFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::Remember(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (level >= LogLevel::Warning) ++s.warnings;
  s.last.assign(text);
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  Remember(level, text);
  std::lock_guard lock(s.mutex);
  std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(s.file);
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
