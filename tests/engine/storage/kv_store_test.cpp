#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/kv_store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class StoreFile : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("kalvero-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path() const { return (dir / "save.db").string(); }
};
}  // namespace

TEST_F(StoreFile, ValuesOfAnyTextRoundTripAcrossReopen) {
  const std::string tricky = "it's; \"quoted\" # $ \xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97 'DROP TABLE kv;--";
  {
    SqliteStore s(Path());
    ASSERT_TRUE(s.ok());
    s.SetInt("currentMoney", 1234);
    s.SetFloat("volume", 0.25f);
    s.SetString(tricky, tricky);
    s.SetString("empty", "");
    s.WriteBatch({{"a", 1}, {"a_md5", std::string("digest")}});
    s.SetInt("deleted", 5);
    s.DeleteKey("deleted");
  }
  SqliteStore s(Path());
  EXPECT_EQ(s.GetInt("currentMoney"), 1234);
  EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_EQ(s.GetString(tricky), tricky);
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("a_md5"), "digest");
  EXPECT_FALSE(s.HasKey("deleted"));
  // A key holds one type: reading it as another gives the default.
  EXPECT_EQ(s.GetInt("volume", -1), -1);
  EXPECT_EQ(s.GetString("currentMoney", "none"), "none");
}

TEST_F(StoreFile, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    std::ofstream f(Path(), std::ios::binary);
    f << "this is not a database at all, just garbage bytes \x01\x02\x03";
    for (int i = 0; i < 400; ++i) f << "garbage";
  }
  SqliteStore s(Path());
  EXPECT_TRUE(s.ok());
  EXPECT_FALSE(s.movedAside().empty());
  EXPECT_TRUE(fs::exists(s.movedAside()));
  EXPECT_TRUE(s.values().empty());
  s.SetInt("x", 3);
  SqliteStore again(Path());
  EXPECT_EQ(again.GetInt("x"), 3);
}

TEST(MemoryStoreTest, FailedWriteIsReportedAndTheSessionKeepsTheNewValues) {
  MemoryStore s;
  s.failWrites = true;
  EXPECT_FALSE(s.WriteBatch({{"k", 1}, {"k_md5", std::string("x")}}));
  EXPECT_EQ(s.GetInt("k"), 1);
}
