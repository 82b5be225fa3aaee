#pragma once
// The persistent key-value store of ints, floats and strings. A key holds one type at a time; a
// read of another type gives the default. Writes are durable at once; WriteBatch writes several
// keys in one transaction, so a value and its digest can never be torn apart.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValue = std::variant<int, float, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int v) { WriteBatch({{std::string(key), v}}); }
  void SetFloat(std::string_view key, float v) { WriteBatch({{std::string(key), v}}); }
  void SetString(std::string_view key, std::string_view v) { WriteBatch({{std::string(key), std::string(v)}}); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // All keys or none on disk; false (and a log line) when the disk write failed. The values read
  // back in this session are the new ones either way.
  bool WriteBatch(const std::vector<std::pair<std::string, StoredValue>>& values);
  const std::map<std::string, StoredValue, std::less<>>& values() const { return values_; }

 protected:
  virtual bool Persist(const std::vector<std::pair<std::string, StoredValue>>& values) = 0;
  virtual bool PersistDelete(std::string_view key) = 0;
  virtual bool PersistDeleteAll() = 0;
  std::map<std::string, StoredValue, std::less<>> values_;
};

// For tests and headless runs that must not touch the disk.
class MemoryStore final : public KeyValueStore {
 public:
  // A test can make the next writes fail, to see that nothing is half-written.
  bool failWrites = false;

 protected:
  bool Persist(const std::vector<std::pair<std::string, StoredValue>>&) override { return !failWrites; }
  bool PersistDelete(std::string_view) override { return !failWrites; }
  bool PersistDeleteAll() override { return !failWrites; }
};

// One SQLite file. A file that is corrupt or unreadable is moved aside and the store starts empty.
class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(std::string path);
  ~SqliteStore() override;
  bool ok() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Where a corrupt file was moved, if it was.
  const std::string& movedAside() const { return movedAside_; }

 protected:
  bool Persist(const std::vector<std::pair<std::string, StoredValue>>& values) override;
  bool PersistDelete(std::string_view key) override;
  bool PersistDeleteAll() override;

 private:
  bool Open();
  bool LoadAll();
  void Close();
  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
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

}  // namespace engine
