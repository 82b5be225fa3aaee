#pragma once
// Levelled, time-stamped log lines to stderr and, once a data folder is known, to a log file there.
// The file is kept to a bounded size: past it, the file becomes FILE.1 (the one previous log kept)
// and a new one starts.
#include <ostream>
#include <sstream>
#include <streambuf>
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
  // A line is put together in a stream kept per thread whose text keeps its capacity, so a line
  // logged while the game runs (a town's welcome, a warning) allocates nothing once the buffer has
  // grown. A line asked for while one is being put together (an argument that logs as it is
  // printed) gets a stream of its own.
  class LineBuffer : public std::streambuf {
   public:
    std::string text;

   protected:
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      text.append(s, static_cast<size_t>(n));
      return n;
    }
  };
  struct LineStream {
    LineBuffer buffer;
    std::ostream out{&buffer};
    bool busy = false;
  };
  static LineStream& Line() {
    thread_local LineStream line;
    return line;
  }
  template <class... Args>
  static void Format(void (*sink)(LogLevel, std::string_view), LogLevel level, const Args&... args) {
    LineStream& line = Line();
    if (line.busy) {
      std::ostringstream out;
      (out << ... << args);
      sink(level, out.str());
      return;
    }
    line.busy = true;
    line.buffer.text.clear();
    line.out.clear();
    line.out.flags(std::ios_base::dec | std::ios_base::skipws);
    line.out.precision(6);
    line.out.fill(' ');
    (line.out << ... << args);
    sink(level, line.buffer.text);
    line.busy = false;
  }
  template <class... Args>
  static void Emit(LogLevel level, const Args&... args) {
    if (level < Level()) {
      if (level >= LogLevel::Warning) Format(&Remember, level, args...);
      return;
    }
    Format(&Write, level, args...);
  }
  static void Remember(LogLevel level, std::string_view text);
};

}  // namespace engine
