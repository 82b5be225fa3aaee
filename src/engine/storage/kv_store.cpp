/*
 * Serves reads from a map in memory and sends each write on to the disk as a list of changes. A
 * write updates the map first, then waits in pending_ while a transaction is open, or goes to
 * Persist; what Persist refuses stays in unsaved_ and is taken along by the next write. The SQLite
 * store reads the whole table when it is constructed, moves a damaged file aside, and writes each
 * list of changes as one database transaction. Prefs holds the store in current use and falls back
 * to one in memory.
 */
#include "engine/storage/kv_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {

const char* HealthName(StoreHealth health) {
  switch (health) {
    case StoreHealth::Healthy: return "healthy";
    case StoreHealth::Busy: return "busy";
    case StoreHealth::ReadOnly: return "read-only";
    case StoreHealth::Full: return "full";
    case StoreHealth::Unavailable: return "unavailable";
  }
  return "?";
}

// A value of another type counts as missing and is not converted: after a write of the int 3,
// GetFloat on that key returns its default. The float and string getters follow the same rule.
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

namespace {
// A value put into a stored one, reusing the string's buffer when it held text already.
void AssignValue(StoredValue& to, int v) { to = v; }
void AssignValue(StoredValue& to, float v) { to = v; }
void AssignValue(StoredValue& to, std::string_view v) {
  if (auto* s = std::get_if<std::string>(&to)) s->assign(v);
  else to = std::string(v);
}
}  // namespace

// Writes one key, straight to the disk when nothing else waits. That path reuses the single entry
// in one_, so repeated writes need no new list. The result tells whether the disk took the value;
// inside a transaction it is true as soon as the change is queued.
template <class T>
bool KeyValueStore::WriteOne(std::string_view key, T v) {
  auto it = values_.find(key);
  if (it == values_.end()) it = values_.emplace(std::string(key), StoredValue{}).first;
  AssignValue(it->second, v);
  // A direct write must not overtake waiting changes. If unsaved_ held coins = 5 and coins = 7
  // went straight to the disk, the next flush of unsaved_ would put 5 back.
  if (depth_ > 0 || unsavedClear_ || !unsaved_.empty()) {
    // Merged with what waits: the rare path, allocating as it must.
    std::vector<StoreChange> changes(1);
    changes[0].key = std::string(key);
    changes[0].value.emplace();
    AssignValue(*changes[0].value, v);
    return Submit(false, std::move(changes));
  }
  if (one_.empty()) one_.emplace_back();
  StoreChange& change = one_.front();
  change.key.assign(key);
  if (!change.value) change.value.emplace();
  AssignValue(*change.value, v);
  if (Persist(false, one_)) {
    SetHealth(StoreHealth::Healthy);
    return true;
  }
  // A copy, because one_ is overwritten by the next direct write.
  unsaved_.push_back(change);
  return KeepUnsaved();
}
// The template body lives in this source file, so each type that callers use needs its
// instantiation here; another type would fail to link.
template bool KeyValueStore::WriteOne<int>(std::string_view, int);
template bool KeyValueStore::WriteOne<float>(std::string_view, float);
template bool KeyValueStore::WriteOne<std::string_view>(std::string_view, std::string_view);

bool KeyValueStore::WriteBatch(const std::vector<std::pair<std::string, StoredValue>>& values) {
  // The session goes on with the new values even when the disk refuses them.
  std::vector<StoreChange> changes;
  changes.reserve(values.size());
  for (auto& [k, v] : values) {
    values_[k] = v;
    changes.push_back({k, v});
  }
  // Handed over as one list, so the SQLite store writes the batch whole or not at all. If a key
  // occurs twice, the later value wins in the map and in the list.
  return Submit(false, std::move(changes));
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  std::vector<StoreChange> changes;
  // An empty value marks a deletion, which lets it travel and merge like any other change. It is
  // submitted even when the map does not hold the key.
  changes.push_back({std::string(key), std::nullopt});
  Submit(false, std::move(changes));
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  Submit(true, {});
}

void KeyValueStore::BeginTransaction() { ++depth_; }

// Only the outermost end writes: after two begins, the first end lowers depth_ to 1 and returns
// true, and the second reaches 0 and submits. A failed write does not undo the values in memory;
// its changes move on to unsaved_.
bool KeyValueStore::EndTransaction() {
  if (depth_ == 0) {
    Log::Warning("store: a transaction ended that never began");
    return false;
  }
  if (--depth_ > 0) return true;
  // The queue is emptied before Submit, and depth_ is already 0, so Submit goes on to the disk
  // instead of queuing the changes again.
  bool clear = pendingClear_;
  pendingClear_ = false;
  std::vector<StoreChange> changes = std::move(pending_);
  pending_.clear();
  if (!clear && changes.empty()) return true;
  return Submit(clear, std::move(changes));
}

// Later changes of a key replace earlier ones, so a save that stays unwritable for a long session
// holds one entry per key, not one per write.
void KeyValueStore::Merge(std::vector<StoreChange>& into, std::vector<StoreChange>&& changes) {
  // A replaced entry keeps its place in the list: merging a = 3 into a = 1, b = 2 gives a = 3, b =
  // 2. A deletion replaces an earlier value in the same way, and a later value replaces a
  // deletion.
  for (auto& c : changes) {
    auto same = std::find_if(into.begin(), into.end(), [&](const StoreChange& o) { return o.key == c.key; });
    if (same != into.end()) *same = std::move(c);
    else into.push_back(std::move(c));
  }
}

// Routes changes to the open transaction or to the disk. A clear makes earlier queued changes
// pointless, so they are dropped and only a flag stays; changes after it are kept and written
// after the clear. Setting a, deleting all and then setting b in one transaction leaves the flag
// and b.
bool KeyValueStore::Submit(bool clearAll, std::vector<StoreChange> changes) {
  if (depth_ > 0) {
    if (clearAll) {
      pendingClear_ = true;
      pending_.clear();
    }
    Merge(pending_, std::move(changes));
    return true;
  }
  // What an earlier write could not store goes first, so the disk catches up whole when it can.
  if (clearAll) {
    unsavedClear_ = true;
    unsaved_.clear();
  }
  // Merged before the attempt, so on failure the changes are already where the next write will
  // find them.
  Merge(unsaved_, std::move(changes));
  if (Persist(unsavedClear_, unsaved_)) {
    unsavedClear_ = false;
    unsaved_.clear();
    SetHealth(StoreHealth::Healthy);
    return true;
  }
  return KeepUnsaved();
}

// A write the disk refused: the changes stay in unsaved_ for the next write to take along.
bool KeyValueStore::KeepUnsaved() {
  // Persist may already have recorded a more exact cause, which must not be overwritten.
  // Unavailable is for a refusal that left the health untouched, such as one without an open
  // database.
  if (health_ == StoreHealth::Healthy) SetHealth(StoreHealth::Unavailable);
  Log::Debug("store: ", unsaved_.size(), " change(s) wait for the disk (", HealthName(health_), ")");
  return false;
}

void KeyValueStore::SetHealth(StoreHealth health) {
  // Logs on a change only, so a disk that stays full does not repeat this message with each write.
  if (health == health_) return;
  StoreHealth was = health_;
  health_ = health;
  switch (health) {
    case StoreHealth::Healthy:
      Log::Info("store: the save is being written again (it was ", HealthName(was), ")");
      break;
    case StoreHealth::Busy:
      Log::Error("store: the save is held by another program; progress of this session is not being stored");
      break;
    case StoreHealth::ReadOnly:
      Log::Error("store: the save cannot be written (read-only); progress of this session is not being stored");
      break;
    case StoreHealth::Full:
      Log::Error("store: the disk is full; progress of this session is not being stored until there is room");
      break;
    case StoreHealth::Unavailable:
      Log::Error("store: there is no usable save file; progress of this session is not being stored");
      break;
  }
}

// ---- SQLite ----

namespace {
// These numbers are stored in the type column; changing one would make existing saves read back
// with the wrong type.
constexpr int kTypeInt = 0, kTypeFloat = 1, kTypeString = 2;

enum class Failure { None, Damaged, Busy, ReadOnly, Full, Other };

// Extended SQLite codes keep the primary code in the low byte, so the mask folds them together:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. A file that cannot be opened
// counts as read-only, which lets the constructor still try to read it.
Failure Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_OK: case SQLITE_DONE: case SQLITE_ROW: return Failure::None;
    case SQLITE_CORRUPT: case SQLITE_NOTADB: return Failure::Damaged;
    case SQLITE_BUSY: case SQLITE_LOCKED: return Failure::Busy;
    case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_CANTOPEN: return Failure::ReadOnly;
    case SQLITE_FULL: return Failure::Full;
    default: return Failure::Other;
  }
}

// Meant for real failures: anything without a health of its own, Failure::None included, comes out
// as Unavailable.
StoreHealth HealthOf(Failure f) {
  switch (f) {
    case Failure::Busy: return StoreHealth::Busy;
    case Failure::ReadOnly: return StoreHealth::ReadOnly;
    case Failure::Full: return StoreHealth::Full;
    default: return StoreHealth::Unavailable;
  }
}

// Test hook for the kill test: with KALVERO_TEST_KILL_AT_WRITE=N the process kills itself at its
// Nth write step (each key written, each commit) without any chance to clean up, as a power cut or
// a killed process would; N = 0 only counts the steps, which the store reports when it closes.
struct KillHook {
  long at = -1;
  long steps = 0;
  KillHook() {
    if (const char* env = std::getenv("KALVERO_TEST_KILL_AT_WRITE")) {
      char* end = nullptr;
      long n = std::strtol(env, &end, 10);
      // Accepts a whole, non-negative number only; "12x", "-3" or an empty value leave the hook
      // off at -1.
      if (end != env && *end == '\0' && n >= 0) at = n;
    }
  }
  void Step() {
    if (at < 0) return;
    // steps is raised before the comparison, so it is at least 1 here and never matches an `at` of
    // 0.
    if (++steps == at) std::raise(SIGKILL);
  }
};
KillHook& Hook() {
  static KillHook hook;
  return hook;
}

// SQLite integers have 64 bits, so a file can hold more than an int does: 3000000000 becomes
// 2147483647 instead of wrapping to a negative number.
int ClampToInt(sqlite3_int64 v, const std::string& key) {
  if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  Log::Warning("store: the value of '", key, "' (", v, ") is outside the range of a whole number; clamped");
  return v < 0 ? INT_MIN : INT_MAX;
}

// Stored as a double, so 1e39 is possible in the file and becomes FLT_MAX; an infinity is clamped
// in the same way.
float ClampToFloat(double v, const std::string& key) {
  if (v >= -FLT_MAX && v <= FLT_MAX) return static_cast<float>(v);
  Log::Warning("store: the value of '", key, "' (", v, ") is outside the range of a number; clamped");
  return v < 0 ? -FLT_MAX : FLT_MAX;
}
}  // namespace

SqliteStore::SqliteStore(std::string path) : SqliteStore(std::move(path), Options{}) {}

// Tries a normal open and a full load first. Damage leads to moving the file aside and starting a
// new one; any other failure leaves the file in place and, unless it is busy, tries to read it
// without writing. On the paths that end with the database closed, the store still works from
// memory and Persist refuses each write.
SqliteStore::SqliteStore(std::string path, Options options) : path_(std::move(path)), options_(std::move(options)) {
  int rc = Open(false);
  if (rc == SQLITE_OK) rc = LoadAll();
  if (rc == SQLITE_OK) {
    // SQLite may open a write-protected file read-only even when asked for read and write, so the
    // open succeeding does not prove that the save can be written.
    writable_ = sqlite3_db_readonly(db_, "main") == 0;
    if (!writable_) SetHealth(StoreHealth::ReadOnly);
    return;
  }
  // Copied before Close, because the message belongs to the connection.
  std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  Close();
  // LoadAll may have stored some rows before it failed.
  values_.clear();
  Failure failure = Classify(rc);
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  if (failure == Failure::Damaged && exists) {
    Log::Error("store: '", path_, "' is damaged: ", reason);
    if (!MoveAside()) return;
    rc = Open(false);
    if (rc == SQLITE_OK) rc = LoadAll();
    if (rc == SQLITE_OK) {
      writable_ = true;
      return;
    }
    Fail(rc, "create a new save");
    values_.clear();
    Close();
    return;
  }
  // A temporary failure: the file stays where it is and nothing of this session overwrites it.
  Log::Error("store: cannot use '", path_, "' (", reason, ")");
  SetHealth(HealthOf(failure));
  if (exists && failure != Failure::Busy) {
    // A read-only or full save can still be read, so the player keeps what was stored.
    if (Open(true) == SQLITE_OK && LoadAll() == SQLITE_OK) {
      Log::Info("store: read ", values_.size(), " stored value(s) from '", path_, "' without writing to it");
      return;
    }
    values_.clear();
    Close();
  }
}

SqliteStore::~SqliteStore() {
  if (Hook().at >= 0) Log::Info("store: ", Hook().steps, " write step(s) this session");
  // A save that was read and written whole folds its -wal into the main file as it closes.
  if (db_ && writable_ && health() == StoreHealth::Healthy)
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Close();
}

// Statements go before the connection: sqlite3_close refuses to close while one is still
// unfinalized. The pointers are nulled, so a second call, as from the destructor after a failed
// open, does nothing.
void SqliteStore::Close() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (remove_) sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteStore::Fail(int rc, std::string_view what) {
  Log::Error("store: cannot ", what, " in '", path_, "': ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
  SetHealth(HealthOf(Classify(rc)));
}

// Opens the file and prepares the two write statements. On failure db_ may be left set so that the
// caller can read its error message; the caller must then call Close.
int SqliteStore::Open(bool readOnly) {
  std::error_code ec;
  auto parent = std::filesystem::path(path_).parent_path();
  // An error here is not looked at, since the open that follows fails and reports it.
  if (!parent.empty() && !readOnly) std::filesystem::create_directories(parent, ec);
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return rc;
  // Until the file has been read whole, closing must not checkpoint: that would fold the -wal
  // into a file that may be damaged and delete it, losing the commits it holds.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Set before the setup statements, which can already meet another program's lock.
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  std::string setup = readOnly ? std::string()
                               : "PRAGMA journal_mode=WAL;"
                                 "PRAGMA synchronous=NORMAL;"
                                 "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                                 " ivalue INTEGER, fvalue REAL, svalue TEXT);";
  // Runs after the built-in setup, so it can rely on the table, and also when opening read-only.
  setup += options_.extraSetup;
  if (!setup.empty() && (rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
  if ((rc = sqlite3_prepare_v2(db_,
                               "INSERT INTO kv(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)"
                               " ON CONFLICT(key) DO UPDATE SET type=?2, ivalue=?3, fvalue=?4, svalue=?5",
                               -1, &upsert_, nullptr)) != SQLITE_OK)
    return rc;
  return sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key=?1", -1, &remove_, nullptr);
}

// Checks the file first, then fills values_ row by row. A failure part way leaves the rows read so
// far, which the caller has to clear.
int SqliteStore::LoadAll() {
  sqlite3_stmt* q = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(q);
  if (rc == SQLITE_ROW) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    // quick_check reports damage as rows of text, not as an error code, so any answer but "ok" is
    // turned into SQLITE_CORRUPT for Classify.
    rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }
  sqlite3_finalize(q);
  if (rc != SQLITE_OK) return rc;
  if ((rc = sqlite3_prepare_v2(db_, "SELECT key, type, ivalue, fvalue, svalue FROM kv", -1, &q, nullptr)) != SQLITE_OK)
    return rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    // Built from the byte count, so a key with a zero byte inside comes back whole. The text is
    // fetched before its length, as SQLite may convert the column on the way.
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    switch (sqlite3_column_int(q, 1)) {
      case kTypeInt: values_[key] = ClampToInt(sqlite3_column_int64(q, 2), key); break;
      case kTypeFloat: values_[key] = ClampToFloat(sqlite3_column_double(q, 3), key); break;
      // A type number not known here is read as text, and a NULL text becomes an empty string.
      default: {
        auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q, 4));
        values_[key] = std::string(s ? s : "", static_cast<size_t>(sqlite3_column_bytes(q, 4)));
      }
    }
  }
  sqlite3_finalize(q);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Finds a free name from the path and the UTC time to the second; if it is taken, -2, -3 and so on
// are tried. The side files count as well, so that a leftover -wal is neither overwritten nor
// paired with the wrong save.
std::string SqliteStore::AsideName(const std::string& path) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + ".corrupt-" + stamp;
  auto taken = [](const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec) ||
           std::filesystem::exists(name + "-shm", ec);
  };
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Needs the database closed. The main file moves first, so a failure there leaves everything in
// place; true means that the old path is free for a new save.
bool SqliteStore::MoveAside() {
  const std::string to = AsideName(path_);
  std::error_code ec;
  std::filesystem::rename(path_, to, ec);
  if (ec) {
    SetHealth(StoreHealth::Unavailable);
    Log::Error("store: could not move '", path_, "' to '", to, "': ", ec.message(),
               "; it is left as it is, and progress of this session is not being stored");
    return false;
  }
  // The -wal may hold commits that never reached the main file: it goes with it, never deleted.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string from = path_ + suffix;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, to + suffix, ec);
    if (ec) {
      // A new save beside the old -wal would have it replayed into the new file: start none.
      SetHealth(StoreHealth::Unavailable);
      Log::Error("store: moved '", path_, "' to '", to, "' but could not move '", from, "': ", ec.message(),
                 "; progress of this session is not being stored");
      return false;
    }
  }
  movedAside_ = to;
  Log::Error("store: moved the damaged save to '", to, "' (with its -wal and -shm files); starting from defaults");
  return true;
}

// Writes the clear and then the changes in one transaction, so the file holds either the whole
// list or none of it. Without a writable database it returns false and leaves the health to
// KeepUnsaved.
bool SqliteStore::Persist(bool clearAll, const std::vector<StoreChange>& changes) {
  if (!db_ || !writable_) return false;
  // IMMEDIATE takes the write lock up front, so another writer shows up here and not half way
  // through the changes.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    Fail(rc, "begin a write");
    return false;
  }
  auto rollback = [&](int code, std::string_view what) {
    // Reported first, because the calls below would replace the connection's error message. The
    // resets end both statements before the transaction is rolled back.
    Fail(code, what);
    sqlite3_reset(upsert_);
    sqlite3_reset(remove_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (clearAll) {
    Hook().Step();
    if ((rc = sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return rollback(rc, "delete all keys");
  }
  for (const StoreChange& change : changes) {
    Hook().Step();
    const std::string& key = change.key;
    sqlite3_stmt* st = change.value ? upsert_ : remove_;
    sqlite3_reset(st);
    // A reset keeps old bindings. Without this, an int written after a string would carry that
    // string along in svalue; cleared parameters are stored as NULL.
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (change.value) {
      const StoredValue& value = *change.value;
      if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st, 2, kTypeInt);
        sqlite3_bind_int64(st, 3, *i);
      } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(st, 2, kTypeFloat);
        sqlite3_bind_double(st, 4, static_cast<double>(*f));
      } else {
        auto& s = std::get<std::string>(value);
        sqlite3_bind_int(st, 2, kTypeString);
        sqlite3_bind_text(st, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    // Deleting a key that has no row also ends in SQLITE_DONE, so it is no failure.
    if ((rc = sqlite3_step(st)) != SQLITE_DONE) return rollback(rc, "write '" + key + "'");
    sqlite3_reset(st);
  }
  // One step on each side of the commit lets a test die just before it, with the changes lost, or
  // just after it, with them committed. A list of two keys without a clear takes four steps.
  Hook().Step();
  if ((rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return rollback(rc, "commit");
  Hook().Step();
  return true;
}

// ---- Prefs ----

namespace {
// Starts with a memory store, so Prefs works before Set has been called.
std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}
}  // namespace

// A null store selects a fresh memory store. The old store is destroyed here, so a reference taken
// from Store() must not be kept across this call.
void Prefs::Set(std::unique_ptr<KeyValueStore> store) {
  Current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}
KeyValueStore& Prefs::Store() { return *Current(); }

}  // namespace engine
