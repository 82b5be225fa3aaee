#include "engine/storage/kv_store.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

int KeyValueStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool KeyValueStore::WriteBatch(const std::vector<std::pair<std::string, StoredValue>>& values) {
  // The session goes on with the new values even when the disk refuses them.
  for (auto& [k, v] : values) values_[k] = v;
  if (Persist(values)) return true;
  Log::Error("store: write of ", values.size(), " key(s) failed", values.empty() ? "" : ", first '",
             values.empty() ? "" : values.front().first, values.empty() ? "" : "'");
  return false;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (!PersistDelete(key)) Log::Error("store: delete of '", key, "' failed");
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  if (!PersistDeleteAll()) Log::Error("store: delete of all keys failed");
}

// ---- SQLite ----

namespace {
constexpr int kTypeInt = 0, kTypeFloat = 1, kTypeString = 2;
}

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
  if (Open() && LoadAll()) return;
  // The file cannot be used: keep it for inspection and start from nothing.
  Close();
  std::error_code ec;
  if (std::filesystem::exists(path_, ec)) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    movedAside_ = path_ + ".corrupt-" + std::to_string(stamp);
    std::filesystem::rename(path_, movedAside_, ec);
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ec);
    Log::Error("store: '", path_, "' is unreadable; moved to '", movedAside_, "', starting from defaults");
  }
  values_.clear();
  if (!Open() || !LoadAll()) {
    Log::Error("store: cannot create '", path_, "'; progress of this session will not be kept");
    Close();
  }
}

SqliteStore::~SqliteStore() { Close(); }

void SqliteStore::Close() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (remove_) sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteStore::Open() {
  std::error_code ec;
  auto parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Log::Error("store: open '", path_, "': ", db_ ? sqlite3_errmsg(db_) : "out of memory");
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
      " ivalue INTEGER, fvalue REAL, svalue TEXT);";
  char* err = nullptr;
  if (sqlite3_exec(db_, setup, nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error("store: set-up of '", path_, "': ", err ? err : "?");
    sqlite3_free(err);
    return false;
  }
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO kv(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)"
                         " ON CONFLICT(key) DO UPDATE SET type=?2, ivalue=?3, fvalue=?4, svalue=?5",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key=?1", -1, &remove_, nullptr) != SQLITE_OK) {
    Log::Error("store: prepare: ", sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

bool SqliteStore::LoadAll() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK) return false;
  bool healthy = sqlite3_step(q) == SQLITE_ROW &&
                 std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
  sqlite3_finalize(q);
  if (!healthy) return false;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, fvalue, svalue FROM kv", -1, &q, nullptr) != SQLITE_OK)
    return false;
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    switch (sqlite3_column_int(q, 1)) {
      case kTypeInt: values_[key] = static_cast<int>(sqlite3_column_int64(q, 2)); break;
      case kTypeFloat: values_[key] = static_cast<float>(sqlite3_column_double(q, 3)); break;
      default: {
        auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
        values_[key] = std::string(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(q, 4)));
      }
    }
  }
  sqlite3_finalize(q);
  return rc == SQLITE_DONE;
}

bool SqliteStore::Persist(const std::vector<std::pair<std::string, StoredValue>>& values) {
  if (!db_) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (auto& [key, value] : values) {
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeInt);
      sqlite3_bind_int64(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeFloat);
      sqlite3_bind_double(upsert_, 4, static_cast<double>(*f));
    } else {
      auto& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kTypeString);
      sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
      Log::Error("store: write '", key, "': ", sqlite3_errmsg(db_));
      sqlite3_reset(upsert_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  sqlite3_reset(upsert_);
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

bool SqliteStore::PersistDelete(std::string_view key) {
  if (!db_) return false;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool ok = sqlite3_step(remove_) == SQLITE_DONE;
  sqlite3_reset(remove_);
  return ok;
}

bool SqliteStore::PersistDeleteAll() {
  return db_ && sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ---- Prefs ----

namespace {
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}
}  // namespace

void Prefs::Set(std::unique_ptr<KeyValueStore> store) {
  Current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}
KeyValueStore& Prefs::Store() { return *Current(); }

}  // namespace engine
