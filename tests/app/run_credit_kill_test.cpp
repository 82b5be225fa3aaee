// The real program is killed at many points of a scripted run that ends (at every write step of
// the run's end, and at a few seeded points before it), and each time the save it leaves behind
// must hold the run's credit whole (best scores, statistics, caps, postcards, drive time) or not
// at all, with a currency digest that matches its balances and a file that opens healthy.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/ScoresManager.h"
#include "engine/storage/kv_store.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, engine::StoredValue, std::less<>>;

// Steer off the road after the intro; with the revive offer switched off the run ends there and
// the results credit it at once.
constexpr const char* kScript = "12s key down leftArrow\n13.5s key up leftArrow\n";
constexpr auto kTrialTimeout = std::chrono::seconds(60);
constexpr auto kBudget = std::chrono::seconds(90);
constexpr int kEndWindow = 30;  // the last write steps of a run, where its credit is written
constexpr int kEarlyPoints = 6;
constexpr int kParallel = 4;

class RunCreditKillTest : public ::testing::Test {
 protected:
  fs::path root;
  void SetUp() override {
    root = fs::temp_directory_path() / ("kalvero-kill-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "run.txt") << kScript;
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root);
  }

  fs::path FreshSave(const std::string& name) {
    fs::path dir = root / name;
    fs::create_directories(dir);
    engine::SqliteStore store((dir / "save.db").string());
    store.SetInt("disableRevive", 1);
    // The first run's start panels wait for taps, which this script does not give.
    store.SetInt("steeringTut", 1);
    store.SetInt("brakesTut", 1);
    return dir;
  }

  // Starts the game on `dir`; killAt 0 only counts the write steps.
  pid_t Start(const fs::path& dir, long killAt) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("KALVERO_TEST_KILL_AT_WRITE", std::to_string(killAt).c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    std::string data = dir.string(), script = (root / "run.txt").string();
    ::execl(KALVERO_BINARY, "kalvero", "--headless", "--scene", "scene_poland_day", "--seed", "7", "--data-dir",
            data.c_str(), "--seconds", "45", "--input-script", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }

  // The exit status, or -1 when the trial ran past its bound (it is then killed).
  static int Wait(pid_t pid) {
    auto deadline = Clock::now() + kTrialTimeout;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
  }

  static Values Read(const fs::path& dir, const std::string& what) {
    engine::SqliteStore store((dir / "save.db").string(), {});
    EXPECT_EQ(store.health(), engine::StoreHealth::Healthy) << what;
    EXPECT_TRUE(store.movedAside().empty()) << what;
    return store.values();
  }

  static long WriteSteps(const fs::path& dir) {
    std::ifstream log(dir / "kalvero.log");
    std::string line;
    std::smatch m;
    long steps = -1;
    const std::regex pattern("store: ([0-9]+) write step");
    while (std::getline(log, line))
      if (std::regex_search(line, m, pattern)) steps = std::stol(m[1]);
    return steps;
  }
};

bool IsRunKey(const std::string& key) {
  for (std::string_view prefix : {"bestScoreTestV09", "bestPostsTestV09", "totalCar", "totalTrack", "driveTime"})
    if (key.starts_with(prefix)) return true;
  return key == ScoresManager::moneyKey || key == ScoresManager::hashKey;
}

std::string Shown(const engine::StoredValue& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  return std::get<std::string>(v);
}
}  // namespace

TEST_F(RunCreditKillTest, EveryKillLeavesTheRunCreditedWholeOrNotAtAll) {
  const auto began = Clock::now();
  // The whole run, not killed: what a credited run leaves and how many write steps it takes.
  fs::path whole = FreshSave("whole");
  int status = Wait(Start(whole, 0));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference run failed: " << status;
  const long steps = WriteSteps(whole);
  ASSERT_GT(steps, kEndWindow) << "no step count in the reference run's log";
  const Values credited = Read(whole, "the reference run");
  std::map<std::string, engine::StoredValue> runKeys;
  for (auto& [k, v] : credited)
    if (IsRunKey(k)) runKeys.emplace(k, v);
  ASSERT_TRUE(runKeys.contains("bestScoreTestV09poland_01")) << "the scripted run was not credited";
  ASSERT_TRUE(runKeys.contains("driveTime"));

  // Every step of the run's end, then a few seeded points before it.
  std::vector<long> points;
  for (long n = steps; n > steps - kEndWindow; --n) points.push_back(n);
  std::mt19937 random(20);
  std::uniform_int_distribution<long> early(1, steps - kEndWindow);
  for (int i = 0; i < kEarlyPoints; ++i) points.push_back(early(random));

  // Every step of the end is always tried (a bounded count); the earlier points only while the
  // time bound lasts, so a slow or busy machine takes longer but never skips the credit itself.
  size_t next = 0;
  while (next < points.size() && (next < static_cast<size_t>(kEndWindow) || Clock::now() - began < kBudget)) {
    std::vector<std::pair<long, pid_t>> batch;
    for (int i = 0; i < kParallel && next < points.size(); ++i, ++next) {
      long at = points[next];
      batch.emplace_back(at, Start(FreshSave("kill-" + std::to_string(next) + "-at-" + std::to_string(at)), at));
    }
    for (auto [at, pid] : batch) {
      const std::string what = "killed at write step " + std::to_string(at) + " of " + std::to_string(steps);
      int st = Wait(pid);
      ASSERT_NE(st, -1) << what << ": the game ran past its bound";
      EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << what << ": not killed (status " << st << ")";
      fs::path dir;
      for (auto& e : fs::directory_iterator(root))
        if (e.path().filename().string().ends_with("-at-" + std::to_string(at))) dir = e.path();
      const Values left = Read(dir, what);
      int same = 0;
      std::string mixed;
      for (auto& [k, v] : runKeys) {
        auto it = left.find(k);
        bool equal = it != left.end() && it->second == v;
        same += equal;
        mixed += "\n  " + k + (equal ? " credited (" : " not credited (") + (it == left.end() ? "-" : Shown(it->second)) + ")";
      }
      EXPECT_TRUE(same == 0 || same == static_cast<int>(runKeys.size())) << what << ": half a run credited" << mixed;
      // The balances and their digest always agree, or the next start would take the caps away.
      auto caps = left.find(ScoresManager::moneyKey), posts = left.find(ScoresManager::postcardKey),
           digest = left.find(ScoresManager::hashKey);
      if (caps != left.end() || digest != left.end()) {
        ASSERT_TRUE(caps != left.end() && posts != left.end() && digest != left.end()) << what;
        EXPECT_EQ(Shown(digest->second), ScoresManager::CurrencyDigest(std::get<int>(caps->second),
                                                                        std::get<int>(posts->second)))
            << what;
      }
    }
  }
}
