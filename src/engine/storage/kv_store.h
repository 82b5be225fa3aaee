#pragma once
// The persistent key-value store of ints, floats and strings. A key holds one type at a time; a
// read of another type gives the default. Writes are durable at once; WriteBatch writes several
// keys in one transaction, so a value and its digest can never be torn apart, and a
// StoreTransaction gathers every write made while it lives into one commit, so that what belongs
// together (the whole credit of a run) reaches the disk whole or not at all.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

// One change to the stored keys: a new value, or the key's removal.
struct StoreChange {
  std::string key;
  std::optional<StoredValue> value;  // empty: the key is deleted
};

// Whether what the session changes reaches the disk. Anything but Healthy keeps the game playing on
// the values in memory; the file itself is never given up for a temporary failure.
enum class StoreHealth {
  Healthy,
  Busy,         // another program holds the save's lock past the busy timeout
  ReadOnly,     // the file or its folder cannot be written
  Full,         // the disk has no room
  Unavailable,  // there is no usable file at all (cannot be created, or a damaged one could not be moved)
};
const char* HealthName(StoreHealth health);

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  bool HasKey(std::string_view key) const;
  // One key at a time. Writing a key again allocates nothing (the game writes some keys while
  // driving), unless a transaction is open or earlier writes still wait for the disk.
  void SetInt(std::string_view key, int v) { WriteOne(key, v); }
  void SetFloat(std::string_view key, float v) { WriteOne(key, v); }
  void SetString(std::string_view key, std::string_view v) { WriteOne(key, v); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // All keys or none on disk; false (and a log line) when the disk write failed. The values read
  // back in this session are the new ones either way, and what the disk refused is tried again
  // with the next write. Inside a transaction the keys wait for its commit (and true is returned).
  bool WriteBatch(const std::vector<std::pair<std::string, StoredValue>>& values);
  const std::map<std::string, StoredValue, std::less<>>& values() const { return values_; }

  // Transactions nest; the outermost end commits everything written since the outermost begin.
  void BeginTransaction();
  bool EndTransaction();
  bool inTransaction() const { return depth_ > 0; }

  StoreHealth health() const { return health_; }
  // Changes held in memory that the disk has not taken yet.
  bool hasUnsaved() const { return unsavedClear_ || !unsaved_.empty(); }

 protected:
  // All of it or nothing: when clearAll, every key is removed first, then the changes in order.
  virtual bool Persist(bool clearAll, const std::vector<StoreChange>& changes) = 0;
  void SetHealth(StoreHealth health);
  std::map<std::string, StoredValue, std::less<>> values_;

 private:
  template <class T>
  bool WriteOne(std::string_view key, T v);
  bool Submit(bool clearAll, std::vector<StoreChange> changes);
  bool KeepUnsaved();
  static void Merge(std::vector<StoreChange>& into, std::vector<StoreChange>&& changes);
  StoreHealth health_ = StoreHealth::Healthy;
  int depth_ = 0;
  bool pendingClear_ = false;
  std::vector<StoreChange> pending_;
  bool unsavedClear_ = false;
  std::vector<StoreChange> unsaved_;
  // The record a single-key write hands to the disk; its key and text keep their buffers.
  std::vector<StoreChange> one_;
};

// For tests and headless runs that must not touch the disk.
class MemoryStore final : public KeyValueStore {
 public:
  // A test can make the next writes fail, to see that nothing is half-written.
  bool failWrites = false;
  // Every commit that reached the "disk", in order, for tests that count them.
  int commits = 0;

 protected:
  bool Persist(bool, const std::vector<StoreChange>&) override {
    if (failWrites) return false;
    ++commits;
    return true;
  }
};

// One SQLite file in WAL mode. Only a file that SQLite reports as damaged (corrupt, or not a
// database) is moved aside, together with its -wal and -shm files, under a name no other move can
// take; a busy, read-only or full save stays where it is and the session plays on without storing.
class SqliteStore final : public KeyValueStore {
 public:
  struct Options {
    // How long an open or a write waits for another program's lock before giving up.
    int busyTimeoutMs = 5000;
    // Statements run on the connection after its set-up; tests stand in for a full disk
    // ("PRAGMA max_page_count=...") or a read-only one ("PRAGMA query_only=1") with them.
    std::string extraSetup;
  };
  explicit SqliteStore(std::string path);
  SqliteStore(std::string path, Options options);
  ~SqliteStore() override;
  bool ok() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Where a damaged file was moved, if it was.
  const std::string& movedAside() const { return movedAside_; }
  // The name a damaged save at `path` would be moved to now: path + ".corrupt-" + the UTC time,
  // with a counter when a file of that name (or its -wal or -shm) exists already.
  static std::string AsideName(const std::string& path);
  // The open connection, for tests that lift a limit they set through Options::extraSetup.
  sqlite3* connectionForTest() { return db_; }

 protected:
  bool Persist(bool clearAll, const std::vector<StoreChange>& changes) override;

 private:
  int Open(bool readOnly);
  int LoadAll();
  void Close();
  bool MoveAside();
  void Fail(int code, std::string_view what);
  std::string path_;
  Options options_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  bool writable_ = false;  // false: the file was not read whole, or cannot be written; nothing is stored
};

// The store the game reads and writes: one per process, set at start-up.
class Prefs {
 public:
  static void Set(std::unique_ptr<KeyValueStore> store);
  static KeyValueStore& Store();  // an in-memory store until one is set
  static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
  static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
  static std::string GetString(std::string_view key, std::string_view def = {}) {
    return Store().GetString(key, def);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
  static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
  static void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool WriteBatch(const std::vector<std::pair<std::string, StoredValue>>& values) {
    return Store().WriteBatch(values);
  }
};

// Every write to the current store while this lives is committed in one transaction when it ends.
class StoreTransaction {
 public:
  StoreTransaction() : store_(Prefs::Store()) { store_.BeginTransaction(); }
  ~StoreTransaction() { store_.EndTransaction(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore& store_;
};

}  // namespace engine
