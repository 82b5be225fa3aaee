/*
 * Takes, contests, releases and retakes a lock on one temporary folder, checking the result and
 * detail that each attempt reports.
 */
#include "engine/storage/data_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

TEST(DataDirLockTest, OneHolderAtATimeNamedToTheSecondAndFreedWhenItGoes) {
  fs::path dir = fs::temp_directory_path() / ("kalvero-lock-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  DataDirLock::Result result;
  std::string detail;
  auto first = DataDirLock::Acquire(dir.string(), result, detail);
  ASSERT_TRUE(first);
  EXPECT_EQ(result, DataDirLock::Result::Held);

  // This attempt comes from the same process, so the lock must hold within one process as well,
  // and the holder's id in detail is the test's own.
  auto second = DataDirLock::Acquire(dir.string(), result, detail);
  EXPECT_FALSE(second);
  EXPECT_EQ(result, DataDirLock::Result::HeldElsewhere);
  EXPECT_EQ(detail, std::to_string(::getpid()));

  // Destroying the holder is what releases the lock; there is no separate unlock call here.
  first.reset();
  auto third = DataDirLock::Acquire(dir.string(), result, detail);
  EXPECT_TRUE(third);
  EXPECT_EQ(result, DataDirLock::Result::Held);

  // A folder where no lock file can be made is reported, not mistaken for another copy.
  auto nowhere = DataDirLock::Acquire((dir / "missing" / "deeper").string(), result, detail);
  EXPECT_FALSE(nowhere);
  EXPECT_EQ(result, DataDirLock::Result::Unsupported);
  third.reset();
  fs::remove_all(dir);
}
