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
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--seconds", "-1"}, {"--window", "800"},
      {"--seed", "x"}, {"--frames", "1", "--seconds", "1"}, {"--scene", ""}};
  for (auto& args : bad) {
    AppOptions o;
    std::string err;
    EXPECT_FALSE(ParseCommandLine(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}
