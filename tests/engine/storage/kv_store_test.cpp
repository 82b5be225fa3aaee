#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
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

namespace {
// A disk that keeps what each commit handed it, and can refuse.
class RecordingDisk final : public KeyValueStore {
 public:
  bool refuse = false;
  std::vector<std::vector<StoreChange>> commits;

 protected:
  bool Persist(bool, const std::vector<StoreChange>& changes) override {
    if (refuse) return false;
    commits.push_back(changes);
    return true;
  }
};
std::string Text(const StoreChange& c) { return std::get<std::string>(*c.value); }
}  // namespace

TEST(SingleKeyWriteTest, EachWriteReachesTheDiskWithItsOwnValueAndARefusedOneCatchesUpWithTheNext) {
  RecordingDisk s;
  // One key after another through the kept record: each commit holds only its key and value,
  // whatever type and length the one before had.
  s.SetString("list", std::string(40, 'a'));
  s.SetInt("count", -7);
  s.SetString("list", "short");
  s.SetFloat("volume", 0.25f);
  ASSERT_EQ(s.commits.size(), 4u);
  EXPECT_EQ(s.commits[0][0].key, "list");
  EXPECT_EQ(Text(s.commits[0][0]), std::string(40, 'a'));
  EXPECT_EQ(s.commits[1][0].key, "count");
  EXPECT_EQ(std::get<int>(*s.commits[1][0].value), -7);
  EXPECT_EQ(Text(s.commits[2][0]), "short");
  EXPECT_EQ(std::get<float>(*s.commits[3][0].value), 0.25f);
  for (const auto& c : s.commits) EXPECT_EQ(c.size(), 1u);
  EXPECT_EQ(s.GetString("list"), "short");
  EXPECT_EQ(s.GetInt("count"), -7);

  // A refused write keeps the session's value and says the save is not healthy; the next write
  // that the disk takes brings it along, and the one after is alone again.
  s.refuse = true;
  s.SetString("list", "kept while refused");
  EXPECT_EQ(s.GetString("list"), "kept while refused");
  EXPECT_NE(s.health(), StoreHealth::Healthy);
  EXPECT_TRUE(s.hasUnsaved());
  s.refuse = false;
  s.SetInt("count", 3);
  ASSERT_EQ(s.commits.size(), 5u);
  ASSERT_EQ(s.commits[4].size(), 2u);
  EXPECT_EQ(s.commits[4][0].key, "list");
  EXPECT_EQ(Text(s.commits[4][0]), "kept while refused");
  EXPECT_EQ(s.commits[4][1].key, "count");
  EXPECT_EQ(s.health(), StoreHealth::Healthy);
  EXPECT_FALSE(s.hasUnsaved());
  s.SetInt("count", 4);
  ASSERT_EQ(s.commits.size(), 6u);
  EXPECT_EQ(s.commits[5].size(), 1u);

  // Inside a transaction single-key writes wait for its end, as every write does.
  s.BeginTransaction();
  s.SetString("list", "in a transaction");
  s.SetInt("count", 5);
  EXPECT_EQ(s.commits.size(), 6u);
  s.EndTransaction();
  ASSERT_EQ(s.commits.size(), 7u);
  EXPECT_EQ(s.commits[6].size(), 2u);
}

// ---- temporary failures are not corruption ----

namespace {
// A second connection to the same file, as another program holding the save would be.
struct OtherProgram {
  sqlite3* db = nullptr;
  explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db); }
  ~OtherProgram() { Close(); }
  void Close() {
    if (db) sqlite3_close(db);
    db = nullptr;
  }
  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Files moved aside in the folder (each main file, not its -wal or -shm).
SqliteStore::Options Waiting(int busyMs) {
  SqliteStore::Options o;
  o.busyTimeoutMs = busyMs;
  return o;
}
SqliteStore::Options Limited(const char* setup) {
  SqliteStore::Options o;
  o.extraSetup = setup;
  return o;
}

int AsideCopies(const fs::path& dir) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")) ++n;
  }
  return n;
}
}  // namespace

TEST_F(StoreFile, ABusySaveIsWaitedForAndThenReadWhole) {
  { SqliteStore s(Path()); s.SetInt("caps", 900); }
  OtherProgram other(Path());
  ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET ivalue=ivalue;"));
  // The other program lets go while this one waits within its busy timeout.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Exec("COMMIT;");
    other.Close();
  });
  SqliteStore s(Path(), Waiting(5000));
  release.join();
  EXPECT_EQ(s.health(), StoreHealth::Healthy);
  EXPECT_EQ(s.GetInt("caps"), 900);
  EXPECT_TRUE(s.movedAside().empty());
}

TEST_F(StoreFile, ASaveHeldPastTheTimeoutStaysWhereItIsAndIsNotOverwritten) {
  { SqliteStore s(Path()); s.SetInt("caps", 900); }
  {
    OtherProgram other(Path());
    ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET ivalue=ivalue;"));
    SqliteStore s(Path(), Waiting(100));
    EXPECT_EQ(s.health(), StoreHealth::Busy);
    EXPECT_TRUE(s.movedAside().empty());
    EXPECT_NE(Log::LastLine().find("not being stored"), std::string::npos) << Log::LastLine();
    // The session plays on defaults; nothing of it may replace the real progress.
    s.SetInt("caps", 1);
    EXPECT_EQ(s.GetInt("caps"), 1);
    other.Exec("COMMIT;");
  }
  EXPECT_EQ(AsideCopies(dir), 0);
  SqliteStore again(Path());
  EXPECT_EQ(again.GetInt("caps"), 900);
}

// Read-only (SQLite's own refusal, as a read-only file or folder gives) and full disks (a page
// limit, as a full disk gives) keep the file, keep the session's values in memory, and store them
// once the disk takes them again.
TEST_F(StoreFile, ReadOnlyAndFullSavesKeepTheFileAndCatchUpLater) {
  struct Case {
    const char* what;
    const char* limit;
    const char* lift;
    StoreHealth health;
  } cases[] = {
      {"read-only", "PRAGMA query_only=1;", "PRAGMA query_only=0;", StoreHealth::ReadOnly},
      {"full", "PRAGMA max_page_count=1;", "PRAGMA max_page_count=1000000;", StoreHealth::Full},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    { SqliteStore s(Path()); s.SetInt("caps", 900); }
    const std::string before = Bytes(Path());
    {
      SqliteStore s(Path(), Limited(c.limit));
      ASSERT_TRUE(s.ok()) << c.what;
      EXPECT_EQ(s.GetInt("caps"), 900) << c.what;
      EXPECT_FALSE(s.WriteBatch({{"caps", 1000}, {"big", std::string(20000, 'x')}})) << c.what;
      EXPECT_EQ(s.health(), c.health) << c.what;
      EXPECT_NE(Log::LastLine().find("not being stored"), std::string::npos) << c.what << ": " << Log::LastLine();
      EXPECT_EQ(s.GetInt("caps"), 1000) << c.what;
      EXPECT_TRUE(s.hasUnsaved()) << c.what;
      EXPECT_TRUE(s.movedAside().empty()) << c.what;
    }
    EXPECT_EQ(AsideCopies(dir), 0) << c.what;
    {
      SqliteStore s(Path());
      EXPECT_EQ(s.GetInt("caps"), 900) << c.what << ": the healthy file was given up";
    }
    // The same session, once the disk takes writes again, stores what it could not before.
    SqliteStore s(Path(), Limited(c.limit));
    s.WriteBatch({{"caps", 1000}, {"big", std::string(20000, 'x')}});
    ASSERT_TRUE(s.hasUnsaved()) << c.what;
    ASSERT_EQ(sqlite3_exec(s.connectionForTest(), c.lift, nullptr, nullptr, nullptr), SQLITE_OK) << c.what;
    s.SetFloat("volume", 0.5f);
    EXPECT_EQ(s.health(), StoreHealth::Healthy) << c.what;
    EXPECT_FALSE(s.hasUnsaved()) << c.what;
    SqliteStore reread(Path());
    EXPECT_EQ(reread.GetInt("caps"), 1000) << c.what;
  }
}

TEST_F(StoreFile, ADamagedSaveGoesAsideWithItsWalAndShmAndTwoMovesNeverCollide) {
  auto damage = [&] {
    std::ofstream(Path(), std::ios::binary) << std::string(8192, '\x5a');
    std::ofstream(Path() + "-wal", std::ios::binary) << "commits the main file never saw";
    std::ofstream(Path() + "-shm", std::ios::binary) << std::string(64, '\0');
  };
  damage();
  std::string firstAside;
  {
    SqliteStore first(Path());
    ASSERT_FALSE(first.movedAside().empty());
    EXPECT_EQ(Bytes(first.movedAside() + "-wal"), "commits the main file never saw");
    EXPECT_TRUE(fs::exists(first.movedAside() + "-shm"));
    EXPECT_EQ(first.health(), StoreHealth::Healthy);
    first.SetInt("x", 1);
    firstAside = first.movedAside();
  }
  // A second damaged save within the same second.
  damage();
  SqliteStore second(Path());
  ASSERT_FALSE(second.movedAside().empty());
  EXPECT_NE(second.movedAside(), firstAside);
  EXPECT_EQ(Bytes(firstAside), std::string(8192, '\x5a'));
  EXPECT_EQ(Bytes(second.movedAside()), std::string(8192, '\x5a'));
}

TEST_F(StoreFile, AMoveAsideThatFailsIsSaidAndTheFileIsLeftAlone) {
  // A file name so long that no longer name fits beside it: the rename cannot happen.
  fs::path longName = dir / (std::string(240, 'n') + ".db");
  std::ofstream(longName, std::ios::binary) << std::string(8192, '\x5a');
  SqliteStore s(longName.string());
  EXPECT_TRUE(s.movedAside().empty());
  EXPECT_EQ(s.health(), StoreHealth::Unavailable);
  EXPECT_NE(Log::LastLine().find("could not move"), std::string::npos) << Log::LastLine();
  EXPECT_EQ(Bytes(longName), std::string(8192, '\x5a'));
  s.SetInt("x", 1);
  EXPECT_TRUE(s.hasUnsaved());
  EXPECT_EQ(Bytes(longName), std::string(8192, '\x5a'));
}

TEST_F(StoreFile, StoredNumbersOutsideTheRangeAreClampedWhenRead) {
  { SqliteStore s(Path()); s.SetInt("caps", 1); s.SetFloat("volume", 1); }
  {
    OtherProgram hand(Path());
    ASSERT_TRUE(hand.Exec("UPDATE kv SET ivalue=9000000000 WHERE key='caps';"
                          "UPDATE kv SET fvalue=1e300 WHERE key='volume';"));
  }
  SqliteStore s(Path());
  EXPECT_EQ(s.GetInt("caps"), INT_MAX);
  EXPECT_EQ(s.GetFloat("volume"), FLT_MAX);
}

TEST(StoreTransactionTest, EverythingWrittenInsideReachesTheDiskInOneCommitOrNotAtAll) {
  auto owned = std::make_unique<MemoryStore>();
  MemoryStore& s = *owned;
  Prefs::Set(std::move(owned));
  {
    StoreTransaction outer;
    Prefs::SetInt("a", 1);
    {
      StoreTransaction inner;
      Prefs::SetInt("b", 2);
      Prefs::DeleteKey("gone");
    }
    EXPECT_EQ(s.commits, 0) << "a nested transaction committed early";
    EXPECT_EQ(Prefs::GetInt("b"), 2) << "the session reads its own writes at once";
  }
  EXPECT_EQ(s.commits, 1);
  // A refused commit keeps every key of it waiting, and the next write takes them all.
  s.failWrites = true;
  {
    StoreTransaction run;
    Prefs::SetInt("best", 24);
    Prefs::SetInt("caps", 511);
  }
  EXPECT_TRUE(s.hasUnsaved());
  s.failWrites = false;
  Prefs::SetInt("later", 1);
  EXPECT_FALSE(s.hasUnsaved());
  EXPECT_EQ(s.commits, 2);
  Prefs::Set(nullptr);
}
