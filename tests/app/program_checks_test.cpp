// The program's own refusals, run on the real binary: a second copy on a data folder in use, and
// command lines and input scripts it must not take.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/data_lock.h"
#include "engine/storage/kv_store.h"

namespace {
namespace fs = std::filesystem;

// exitCode stays -1 for a program that did not exit by itself, such as one killed by a signal, so
// a crash cannot pass for a refusal.
struct Outcome {
  int exitCode = -1;
  std::string err;
};

// Runs the program with the arguments, headless and quiet on stdout; collects stderr.
Outcome RunGame(const std::vector<std::string>& args, const fs::path& scratch) {
  // The null driver lets the program run on a machine without sound. In an AddressSanitizer build,
  // detect_leaks=0 keeps a leak report from changing the exit code and stderr that the tests
  // compare.
  std::string command = std::string("ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '") + KALVERO_BINARY + "'";
  for (const auto& a : args) {
    std::string quoted;
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'. The quotes also keep an empty argument, which
    // the --data-dir case needs.
    for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " '" + quoted + "'";
  }
  // Each run overwrites this file, so err holds the output of one run only. The scratch folder
  // must already exist, or the shell's redirection fails and the program does not start.
  fs::path errFile = scratch / "stderr.txt";
  command += " >/dev/null 2>'" + errFile.string() + "'";
  int status = std::system(command.c_str());
  Outcome o;
  // system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768.
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  o.err.assign(std::istreambuf_iterator<char>(in), {});
  return o;
}

// Gives each test a folder named after the process and the test, so tests running side by side
// share no files. SetUp removes it first, in case an earlier process with the same id left one
// behind.
class ProgramChecks : public ::testing::Test {
 protected:
  fs::path scratch;
  void SetUp() override {
    scratch = fs::temp_directory_path() /
              ("kalvero-program-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }
};
}  // namespace

TEST_F(ProgramChecks, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheSaveAlone) {
  fs::path data = scratch / "data";
  fs::create_directories(data);
  {
    // The block ends this store's life before the lock is taken and the program started.
    engine::SqliteStore save((data / "save.db").string());
    save.SetInt("driveTime", 77);
  }
  // This test holds the folder exactly as a running game does.
  engine::DataDirLock::Result result;
  std::string detail;
  auto running = engine::DataDirLock::Acquire(data.string(), result, detail);
  ASSERT_TRUE(running);
  Outcome second = RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}, scratch);
  EXPECT_EQ(second.exitCode, 3) << second.err;
  // The message has to name the holder of the lock, which here is the test process itself.
  EXPECT_NE(second.err.find("another copy of the game (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
      << second.err;
  EXPECT_FALSE(fs::exists(data / "kalvero.log")) << "the second copy wrote to the first one's log";
  // Must come before the later run: while the lock is held, that run would be turned away with 3
  // like the second one.
  running.reset();
  engine::SqliteStore save((data / "save.db").string());
  EXPECT_EQ(save.GetInt("driveTime"), 77);

  // Once the first copy has gone, the folder is free again.
  Outcome later = RunGame({"--headless", "--frames", "5", "--data-dir", data.string()}, scratch);
  EXPECT_EQ(later.exitCode, 0) << later.err;
}

TEST_F(ProgramChecks, BadNumbersAndEmptyValuesAreRefusedWithoutEchoingRawBytes) {
  const std::string data = (scratch / "data").string();
  fs::path binary = scratch / "binary.txt";
  // The explicit length keeps the NUL bytes, at which a plain C string would end. The literal is
  // split after \x7f because a hex escape swallows following hex digits, and E is one. The escape
  // byte near the end would trip the raw-byte check below if it were echoed.
  std::ofstream(binary, std::ios::binary) << std::string("\x7f" "ELF\x02\x01\x01\0\0\0\x1b[31m", 14);
  fs::path nulInNumber = scratch / "nul.txt";
  // Split after \0 because "\05" would be a single octal escape. A reader that stopped at the NUL
  // would see only "1".
  std::ofstream(nulInNumber, std::ios::binary) << std::string("1\0" "5 key down a\n", 14);
  // Each case adds args to a headless start, and says is a part of the message expected on stderr.
  // 1e400 lies beyond the largest double, and the --frames value does not fit in 64 bits.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--seconds", "nan"}, "--seconds wants a number of seconds"},
      {{"--seconds", "inf"}, "--seconds wants a number of seconds"},
      {{"--seconds", "1e400"}, "--seconds wants a number of seconds"},
      {{"--seconds", "20000000"}, "--seconds wants a number of seconds"},
      {{"--seconds", "-1"}, "--seconds wants a number of seconds"},
      {{"--frames", "99999999999999999999999"}, "--frames wants a whole number"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--window", "99999x720"}, "--window wants"},
      {{"--input-script", binary.string()}, "binary bytes"},
      {{"--input-script", nulInNumber.string()}, "binary bytes"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--data-dir", data};
    // This case brings its own folder argument, so the usual one is left out and the empty value
    // stands alone.
    if (c.args[0] == "--data-dir") args = {"--headless"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The --frames and --seconds cases set a run length themselves. The others get three frames,
    // so a value accepted by mistake ends the run soon instead of holding up the test.
    if (c.args[0] != "--frames" && c.args[0] != "--seconds") args.insert(args.end(), {"--frames", "3"});
    Outcome o = RunGame(args, scratch);
    EXPECT_EQ(o.exitCode, 2) << c.args[0] << " " << c.args[1] << ": " << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args[0] << " " << c.args[1] << ": " << o.err;
    for (unsigned char ch : o.err)
      ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << c.args[0] << ": raw byte " << int(ch) << " echoed";
  }
}

TEST_F(ProgramChecks, AScreenshotWaitingOnAScriptThatNeverEndsGivesUp) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // Escape pauses the run at 10 s of game time; with game time standing still the event at 11 s
  // never comes, whatever the frame rate.
  fs::path script = scratch / "pause.txt";
  std::ofstream(script) << "10s key down escape\n11s key down leftArrow\n";
  fs::path picture = scratch / "never.png";
  // Put together by hand because RunGame starts the bare program, while this run needs xvfb-run
  // for a virtual display and timeout as an outer limit of 300 s.
  std::string command = std::string("ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 timeout 300 sh '" KALVERO_XVFB_RUN "' '-screen 0 640x360x24' '") +
                        KALVERO_BINARY + "' --window 640x360 --scene scene_poland_day --data-dir '" +
                        (scratch / "data").string() + "' --input-script '" + script.string() + "' --screenshot '" +
                        picture.string() + "' >/dev/null 2>'" + (scratch / "err.txt").string() + "'";
  int status = std::system(command.c_str());
  std::ifstream in(scratch / "err.txt");
  std::string err(std::istreambuf_iterator<char>(in), {});
  // Checked first because WEXITSTATUS has a meaning only for a process that exited by itself.
  ASSERT_TRUE(WIFEXITED(status)) << err;
  EXPECT_EQ(WEXITSTATUS(status), 1) << "124 is the outer timeout: the capture waited without end\n" << err;
  EXPECT_NE(err.find("gave up on the screenshot"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(picture));
}
