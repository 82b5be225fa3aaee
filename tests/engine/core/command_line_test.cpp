/*
 * Feeds argument lists to the command line parser and checks the options it fills in, or that it
 * refuses with a message. Each bad list gets fresh options and a fresh error string, so a message
 * cannot be left over from the list before.
 */
#include <gtest/gtest.h>

#include "engine/core/command_line.h"

using namespace engine;

TEST(CommandLine, AcceptsTheDocumentedFlags) {
  AppOptions o;
  std::string err;
  ASSERT_TRUE(ParseCommandLine({"--headless", "--data-dir", "/tmp/x", "--scene", "scene_mars_day", "--seed", "9",
                                "--frames", "600", "--input-script", "in.txt", "--screenshot", "a.png",
                                "--window", "800x600"},
                               o, err))
      << err;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.scene, "scene_mars_day");
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
}

TEST(CommandLine, RefusesBadArgumentsWithAReason) {
  // A flag without its value, a value of the wrong form and two flags that exclude each other,
  // such as --frames with --seconds, are all refused.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--seconds", "-1"}, {"--window", "800"},
      {"--seed", "x"}, {"--frames", "1", "--seconds", "1"}, {"--scene", ""},
      // Numbers that are no bound: not a number, endless, beyond range, or only a prefix.
      {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-inf"}, {"--seconds", "1e400"},
      {"--seconds", "10000001"}, {"--seconds", "5x"}, {"--seconds", ""}, {"--seconds", "0x10"},
      {"--frames", "99999999999999999999"}, {"--seed", "-1"}, {"--window", "20000x720"},
      // Empty values that would point at the current folder or nothing.
      {"--data-dir", ""}, {"--input-script", ""}, {"--screenshot", ""}};
  for (auto& args : bad) {
    AppOptions o;
    std::string err;
    EXPECT_FALSE(ParseCommandLine(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
  AppOptions o;
  std::string err;
  EXPECT_TRUE(ParseCommandLine({"--seconds", "2.5"}, o, err)) << err;
  EXPECT_DOUBLE_EQ(o.seconds, 2.5);
  // The upper bound is inclusive: 10000000 seconds pass, while 10000001 in the table above is
  // refused.
  EXPECT_TRUE(ParseCommandLine({"--seconds", "10000000"}, o, err)) << err;
  // A raw argument is echoed escaped, never as its bytes.
  EXPECT_FALSE(ParseCommandLine({"--frames", "\x1b[2J"}, o, err));
  // The message must not hold the raw escape byte, which a terminal would act on, but the four
  // characters \x1b written out.
  EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
  EXPECT_NE(err.find("\\x1b[2J"), std::string::npos) << err;
}
