#pragma once
// Levelled, time-stamped log lines to stderr and, once a data folder is known, to a log file there.
// The file is kept to a bounded size: past it, the file becomes FILE.1 (the one previous log kept)
// and a new one starts.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// Text from outside (a file, an argument) fit to be echoed in a message: printable ASCII as it is,
// any other byte as \xNN, cut after maxChars with "...", so binary input cannot garble a terminal
// or a log.
std::string Printable(std::string_view text, size_t maxChars = 60);

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static constexpr long kMaxFileBytes = 1L << 20;
  // Opens (appends to) the log file, rotating it first when it is already at the bound; an empty
  // path closes it.
  static void SetFile(const std::string& path, long maxBytes = kMaxFileBytes);
  static void Write(LogLevel level, std::string_view text);
  // Counts lines written at warning or above since start, so tests can assert "it said something".
  static int WarningCount();
  static std::string LastLine();

  template <class... Args>
  static void Debug(const Args&... args) { Emit(LogLevel::Debug, args...); }
  template <class... Args>
  static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
  template <class... Args>
  static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
  template <class... Args>
  static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

 private:
  template <class... Args>
  static void Emit(LogLevel level, const Args&... args) {
    if (level < Level()) {
      if (level >= LogLevel::Warning) CountOnly(level, args...);
      return;
    }
    std::ostringstream out;
    (out << ... << args);
    Write(level, out.str());
  }
  template <class... Args>
  static void CountOnly(LogLevel level, const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    Remember(level, out.str());
  }
  static void Remember(LogLevel level, std::string_view text);
};

}  // namespace engine
