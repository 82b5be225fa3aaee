// The log file: every line stamped with its UTC time, and the file kept to its bound by turning
// it into the one previous log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {
namespace fs = std::filesystem;
using engine::Log;

class LogFileTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("kalvero-log-" + std::to_string(::getpid()));
  fs::path file = dir / "kalvero.log";
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    Log::SetFile("");
    fs::remove_all(dir);
  }
  static std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(LogFileTest, EveryLineCarriesItsUtcTime) {
  Log::SetFile(file.string());
  Log::Warning("the first ", 1);
  Log::Error("the second");
  Log::SetFile("");
  const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}Z \[(warning|error)\] the (first 1|second))");
  auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
}

TEST_F(LogFileTest, AFullLogBecomesThePreviousOneAndOnlyOneIsKept) {
  constexpr long kBound = 2000;
  Log::SetFile(file.string(), kBound);
  for (int i = 0; i < 300; ++i) Log::Warning("line ", i, " of a long session");
  // A flood of one line is cut to a part of the bound rather than taking the file past it.
  Log::Warning(std::string(50000, 'x'));
  Log::Warning("after the flood");
  Log::SetFile("");
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(fs::exists(dir / "kalvero.log.1"));
  EXPECT_FALSE(fs::exists(dir / "kalvero.log.2"));
  EXPECT_LE(static_cast<long>(fs::file_size(file)), kBound);
  EXPECT_LE(static_cast<long>(fs::file_size(dir / "kalvero.log.1")), kBound);
  auto current = Lines(file);
  ASSERT_FALSE(current.empty());
  EXPECT_NE(current.back().find("after the flood"), std::string::npos);
  bool cut = false;
  for (const fs::path& path : {file, dir / "kalvero.log.1"})
    for (const std::string& line : Lines(path)) cut = cut || (line.find("xxx") != std::string::npos && line.ends_with("..."));
  EXPECT_TRUE(cut) << "the flood line was not cut and marked";

  // A new start on a log already at its bound begins a fresh file; the older one goes.
  std::ofstream(file, std::ios::app) << std::string(kBound, 'y') << "\n";
  Log::SetFile(file.string(), kBound);
  Log::Warning("a new start");
  Log::SetFile("");
  auto fresh = Lines(file);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_NE(fresh[0].find("a new start"), std::string::npos);
  EXPECT_EQ(Lines(dir / "kalvero.log.1").back(), std::string(kBound, 'y'));
  EXPECT_FALSE(fs::exists(dir / "kalvero.log.2"));
}

}  // namespace

namespace {
// An argument that logs a line of its own while it is being printed.
struct LogsWhilePrinted {
  friend std::ostream& operator<<(std::ostream& out, const LogsWhilePrinted&) {
    engine::Log::Warning("inner ", 42);
    return out << "outer part";
  }
};
}  // namespace

TEST(LogLineTest, EachLineStandsAloneInItsKeptBuffer) {
  // A short line after a long one shows none of the long one's tail.
  Log::Warning("a long line with many words in it: ", 123456789);
  Log::Warning("short ", -5);
  EXPECT_EQ(Log::LastLine(), "short -5");
  // A line that changed the stream's number format does not pass it on.
  Log::Warning(std::hex, std::showbase, 255, std::setprecision(2), 3.14159);
  EXPECT_EQ(Log::LastLine(), "0xff3.1");
  Log::Warning(255, " ", 3.14159, " ", 1.5f);
  EXPECT_EQ(Log::LastLine(), "255 3.14159 1.5");
  // A line logged from inside another's argument is a line of its own, and the outer one is whole.
  const int warnings = Log::WarningCount();
  Log::Warning("before ", LogsWhilePrinted{}, " after");
  EXPECT_EQ(Log::LastLine(), "before outer part after");
  EXPECT_EQ(Log::WarningCount(), warnings + 2);
}
