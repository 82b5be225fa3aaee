/*
 * Answers the leaderboard's HTTP requests as JSON, backed by a SQLite file. Open checks the token,
 * prepares the tables and sets up the routes; Bind has to follow before Listen, which blocks until
 * Stop. A routed request passes the bearer check and then a handler, which returns an Answer
 * instead of writing to the response, so it also works without a socket. Handlers that use the
 * database validate their input first, then hold dbMutex_ while they work on the one shared
 * connection.
 */
#include "LeaderboardServer.h"

#include <httplib.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace leaderboard_server {
namespace {

using nlohmann::json;
using Answer = LeaderboardServer::Answer;

// Codes for the "error" field of the body, separate from the HTTP status; clients can tell a bad
// player id from other bad input, though both answer 400.
enum Error { kOk = 0, kBadRequest = 2, kBadPlayer = 3, kStorage = 5, kUnauthorized = 401 };

// Fills in "message" and "error" only where the caller left them out, so Fail's code and Ping's
// "pong" survive. Invalid UTF-8 is replaced while dumping instead of throwing.
Answer Reply(int status, json body) {
  if (!body.contains("message")) body["message"] = status == 200 ? "ok" : "error";
  if (!body.contains("error")) body["error"] = kOk;
  return {status, body.dump(-1, ' ', false, json::error_handler_t::replace)};
}
Answer Fail(int status, int error, const std::string& message) { return Reply(status, json{{"message", message}, {"error", error}}); }

// Accepts only a whole decimal number within [lo, hi]; `out` is left alone on failure.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty() || text.size() > 19) return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // strtoll would skip leading blanks and take a plus sign, so the first character is checked as
  // well. "35x" fails because parsing stops at the x, and a 19-digit number that overflows sets
  // errno.
  if (errno != 0 || *end != '\0' || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

// A field of an uploaded score within its range.
bool IntField(const json& j, const char* name, long long lo, long long hi, long long& out) {
  auto it = j.find(name);
  // JSON text, booleans and fractions such as 100.0 are not integers here and are refused, not
  // converted.
  if (it == j.end() || !it->is_number_integer()) return false;
  const long long v = it->get<long long>();
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

// Each row holds the most scores to return, then the lower and upper edge as fractions of the
// reference. One row's upper edge is the next one's lower, so no score falls into two bands.
constexpr std::array<std::array<float, 3>, 5> kBands = {{
    {10, 0.0f, 0.25f}, {10, 0.25f, 0.5f}, {5, 0.5f, 0.75f}, {5, 0.75f, 1.0f}, {10, 1.0f, 2.0f}}};

// Owns a prepared statement and finalizes it on every return path. After a failed prepare the
// pointer is null, which sqlite3_finalize ignores; check ok() before binding or stepping.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(s_); }
  bool ok() const { return ok_; }
  sqlite3_stmt* get() { return s_; }
  void Bind(int i, long long v) { sqlite3_bind_int64(s_, i, v); }
  // SQLITE_TRANSIENT makes SQLite copy the text, so `v` need not outlive the call. Parameter
  // numbers start at 1.
  void Bind(int i, const std::string& v) { sqlite3_bind_text(s_, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }

 private:
  sqlite3_stmt* s_ = nullptr;
  bool ok_ = false;
};

}  // namespace

// Both letter cases pass, but ids are stored and compared as given, so the same digits in another
// case are another player.
bool LeaderboardServer::IsPlayerId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool LeaderboardServer::IsToken(const std::string& token) {
  static constexpr int kGroups[] = {8, 4, 4, 4, 12};
  // 32 hex digits plus 4 hyphens; with the length fixed here, the reads through `at` below stay
  // inside the string.
  if (token.size() != 36) return false;
  size_t at = 0;
  for (int g = 0; g < 5; ++g) {
    if (g > 0 && token[at++] != '-') return false;
    for (int i = 0; i < kGroups[g]; ++i)
      if (!std::isxdigit(static_cast<unsigned char>(token[at++]))) return false;
  }
  return true;
}

// The order matters: control characters go first so that they cannot shield outer spaces from the
// trim, and the UTF-8 check comes last, on exactly the text that would be stored.
std::string LeaderboardServer::CleanNickname(const std::string& nickname) {
  std::string kept;
  for (char ch : nickname) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up are kept, as they make up multi-byte UTF-8 characters.
    if (c >= 0x20 && c != 0x7f) kept.push_back(ch);
  }
  auto trim = [](std::string& t) {
    size_t b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    t = t.substr(b, e - b);
  };
  trim(kept);
  std::string out;
  size_t chars = 0;
  for (char ch : kept) {
    // Continuation bytes (10xxxxxx) are not counted, so a two-byte letter counts as one and the
    // cut at the 33rd character never splits a sequence.
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80 && ++chars > 32) break;
    out.push_back(ch);
  }
  // The cut may leave a space at the end: 31 letters, a space and more text shrink to 31 letters.
  trim(out);
  // Not valid UTF-8 is not a nickname.
  try {
    (void)json(out).dump();
  } catch (const json::exception&) {
    // Dumping throws on invalid UTF-8. The empty result makes UpdateNickname refuse and an upload
    // keep the nickname already stored.
    return "";
  }
  return out;
}

// Has to succeed before the handlers that use the database are called. The token is checked first,
// so a bad one creates no database file.
bool LeaderboardServer::Open(const std::string& dbPath, const std::string& token, std::string& error) {
  if (!IsToken(token)) {
    error = "the token file does not hold a token (a UUID)";
    return false;
  }
  token_ = token;
  if (sqlite3_open(dbPath.c_str(), &db_) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it carries the message and is
    // closed by the destructor.
    error = "cannot open the database " + dbPath + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    return false;
  }
  // Every CREATE tolerates an existing object, so a restart keeps the stored data. The index
  // matches the download query: one map, then a range of scores.
  const char* schema =
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
      " user_level INTEGER NOT NULL, user_avatar_id INTEGER NOT NULL, user_score INTEGER NOT NULL,"
      " score_date INTEGER NOT NULL, map_id INTEGER NOT NULL, car_id INTEGER NOT NULL,"
      " car_color_id INTEGER NOT NULL, car_cool_on INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS scores_by_map ON scores(map_id, user_score);"
      "CREATE TABLE IF NOT EXISTS players (user_id TEXT PRIMARY KEY, nickname TEXT NOT NULL);";
  char* message = nullptr;
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = std::string("cannot prepare the database: ") + (message ? message : "");
    sqlite3_free(message);
    return false;
  }
  // Created only once the database is ready, so after a failed first Open both Bind and Listen
  // report failure.
  http_ = std::make_unique<httplib::Server>();
  Routes();
  return true;
}

// Defined here, not in the header, because destroying the unique_ptr needs the full
// httplib::Server type.
LeaderboardServer::LeaderboardServer() = default;

LeaderboardServer::~LeaderboardServer() {
  if (http_) http_->stop();
  if (db_) sqlite3_close(db_);
}

bool LeaderboardServer::Authorized(const std::string& header) const {
  const std::string expected = "Bearer " + token_;
  if (header.size() != expected.size()) return false;
  unsigned char diff = 0;  // the same time for every wrong token of this length
  // Gathers the differing bits of all bytes without leaving early; the result is 0 only when every
  // byte matches.
  for (size_t i = 0; i < header.size(); ++i) diff |= static_cast<unsigned char>(header[i] ^ expected[i]);
  return diff == 0;
}

// bind_to_any_port returns the port it chose, while bind_to_port only tells success, hence the
// mapping to the port or -1.
int LeaderboardServer::Bind(int port) {
  if (!http_) return -1;
  if (port == 0) return http_->bind_to_any_port("127.0.0.1");
  return http_->bind_to_port("127.0.0.1", port) ? port : -1;
}

bool LeaderboardServer::Listen() { return http_ && http_->listen_after_bind(); }
// Has to come from another thread than Listen, which is blocked while serving.
void LeaderboardServer::Stop() {
  if (http_) http_->stop();
}

void LeaderboardServer::Routes() {
  httplib::Server& s = *http_;
  s.set_payload_max_length(16 * 1024);
  // A stop waits for open connections; the game polls seldom, so a short keep-alive is enough.
  s.set_keep_alive_timeout(1);
  auto send = [](httplib::Response& res, const Answer& a) {
    res.status = a.status;
    res.set_content(a.body, "application/json");
  };
  // Wraps a handler so that it runs only after the bearer check. The lambdas capture by value
  // because they are called long after Routes has returned.
  auto guarded = [this, send](auto handler) {
    return [this, send, handler](const httplib::Request& req, httplib::Response& res) {
      if (!Authorized(req.get_header_value("Authorization"))) {
        send(res, Fail(401, kUnauthorized, "unauthorized"));
        return;
      }
      send(res, handler(req));
    };
  };
  s.Post("/app/api/upload_score", guarded([this](const httplib::Request& req) { return UploadScore(req.body); }));
  s.Get("/app/api/download_scores", guarded([this](const httplib::Request& req) {
          // A missing parameter arrives as an empty string, which ParseInt and IsPlayerId refuse,
          // so it ends as a 400.
          return DownloadScores(req.get_param_value("score_ratio"), req.get_param_value("score_range"),
                                req.get_param_value("map_id"), req.get_param_value("user_id"));
        }));
  s.Get("/app/api/update_nickname", guarded([this](const httplib::Request& req) {
          return UpdateNickname(req.get_param_value("user_id"), req.get_param_value("new_nickname"));
        }));
  s.Get("/app/api/get_score_ratio", guarded([this](const httplib::Request&) { return GetScoreRatio(); }));
  s.Get("/app/api/ping", guarded([this](const httplib::Request&) { return Ping(); }));
  s.set_error_handler([send](const httplib::Request&, httplib::Response& res) {
    // This also runs for errors the handlers answered themselves; the check keeps their bodies. An
    // unknown path has none and gets JSON with "error" 404.
    if (res.body.empty()) send(res, Fail(res.status, res.status, "no such request"));
  });
}

Answer LeaderboardServer::UploadScore(const std::string& body) {
  // With exceptions off, broken JSON yields a discarded value instead of throwing.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return Fail(400, kBadRequest, "the body is not a score");
  auto id = j.find("user_id");
  if (id == j.end() || !id->is_string() || !IsPlayerId(id->get<std::string>())) return Fail(400, kBadPlayer, "invalid user_id");
  long long level = 0, avatar = 0, score = 0, date = 0, map = 0, car = 0, color = 0;
  auto cool = j.find("car_cool_on");
  auto nick = j.find("user_nickname");
  // The date may be any 64-bit integer, so only its type matters; the other numbers have real
  // limits, such as maps 0 to 9.
  if (!IntField(j, "user_level", 0, 1000, level) || !IntField(j, "user_avatar_id", 0, 1000, avatar) ||
      !IntField(j, "user_score", 0, 100'000'000, score) ||
      !IntField(j, "score_date", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), date) ||
      !IntField(j, "map_id", 0, 9, map) || !IntField(j, "car_id", 0, 999, car) || !IntField(j, "car_color_id", 0, 999, color) ||
      cool == j.end() || !cool->is_boolean() || nick == j.end() || !nick->is_string())
    return Fail(400, kBadRequest, "invalid score fields");
  const std::string nickname = CleanNickname(nick->get<std::string>());
  const std::string userId = id->get<std::string>();
  // Held from BEGIN to COMMIT or ROLLBACK, since the transaction and the last row id belong to the
  // shared connection.
  std::lock_guard lock(dbMutex_);
  // The score and the nickname it came with are stored together or not at all.
  sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
  // A separate method so that its statements are finalized before the transaction ends; any status
  // but 200 rolls it back.
  Answer answer = StoreUpload(userId, nickname, level, avatar, score, date, map, car, color, cool->get<bool>());
  sqlite3_exec(db_, answer.status == 200 ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
  return answer;
}

// Expects the caller to hold dbMutex_ and to have begun the transaction; locking here again would
// deadlock.
Answer LeaderboardServer::StoreUpload(const std::string& userId, const std::string& nickname, long long level,
                                      long long avatar, long long score, long long date, long long map, long long car,
                                      long long color, bool cool) {
  Statement insert(db_,
                   "INSERT INTO scores (user_id, user_level, user_avatar_id, user_score, score_date, map_id, car_id,"
                   " car_color_id, car_cool_on) VALUES (?,?,?,?,?,?,?,?,?)");
  if (!insert.ok()) return Fail(500, kStorage, "storage");
  insert.Bind(1, userId);
  insert.Bind(2, level);
  insert.Bind(3, avatar);
  insert.Bind(4, score);
  insert.Bind(5, date);
  insert.Bind(6, map);
  insert.Bind(7, car);
  insert.Bind(8, color);
  insert.Bind(9, cool ? 1 : 0);
  if (sqlite3_step(insert.get()) != SQLITE_DONE) return Fail(500, kStorage, "storage");
  // Read before the nickname is written, as an insert into players would change the last row id.
  const long long scoreId = sqlite3_last_insert_rowid(db_);
  // An upload whose nickname cleans to nothing still counts, and the player's earlier nickname
  // stays.
  if (!nickname.empty()) {
    Statement player(db_, "INSERT INTO players (user_id, nickname) VALUES (?,?) ON CONFLICT(user_id) DO UPDATE SET nickname=excluded.nickname");
    if (!player.ok()) return Fail(500, kStorage, "storage");
    player.Bind(1, userId);
    player.Bind(2, nickname);
    if (sqlite3_step(player.get()) != SQLITE_DONE) return Fail(500, kStorage, "storage");
  }
  return Reply(200, json{{"score_id", scoreId}});
}

// Picks random scores of one map around the reference `ratio`. Range 5 gives one set, 0 to 4 all
// give the five of kBands.
Answer LeaderboardServer::DownloadScores(const std::string& ratioText, const std::string& rangeText, const std::string& mapText,
                                         const std::string& userId) {
  long long ratio = 0, range = 0, map = 0;
  if (!ParseInt(ratioText, 0, 10'000'000, ratio) || !ParseInt(rangeText, 0, 5, range) || !ParseInt(mapText, -1, 9, map))
    return Fail(400, kBadRequest, "invalid query");
  if (!IsPlayerId(userId)) return Fail(400, kBadPlayer, "invalid user_id");
  std::vector<std::pair<long long, long long>> bounds;
  std::vector<int> counts;
  if (range == 5) {
    bounds.emplace_back(ratio, 2 * ratio);
    counts.push_back(10);
  } else {
    for (const auto& b : kBands) {
      // Edges are truncated: reference 350 gives 0, 87, 175, 262, 350 and 700. Neighbours compute
      // their shared edge alike, so there is no gap.
      bounds.emplace_back(static_cast<long long>(static_cast<float>(ratio) * b[1]), static_cast<long long>(static_cast<float>(ratio) * b[2]));
      counts.push_back(static_cast<int>(b[0]));
    }
  }
  std::lock_guard lock(dbMutex_);
  // The left join keeps scores of players without a nickname, shown as empty. Random order before
  // the limit makes a crowded band return a varying sample.
  Statement q(db_,
              "SELECT s.user_id, COALESCE(p.nickname, ''), s.user_level, s.user_avatar_id, s.user_score, s.score_date, s.map_id,"
              " s.car_id, s.car_color_id, s.car_cool_on FROM scores s LEFT JOIN players p ON p.user_id = s.user_id"
              " WHERE s.map_id = ? AND s.user_score >= ? AND s.user_score < ? ORDER BY RANDOM() LIMIT ?");
  if (!q.ok()) return Fail(500, kStorage, "storage");
  json sets = json::array();
  for (size_t i = 0; i < bounds.size(); ++i) {
    // The statement is reused for each band, and SQLite refuses new bindings until it is reset.
    sqlite3_reset(q.get());
    q.Bind(1, map);
    q.Bind(2, bounds[i].first);
    q.Bind(3, bounds[i].second);
    q.Bind(4, counts[i]);
    json scores = json::array();
    while (sqlite3_step(q.get()) == SQLITE_ROW) {
      // Neither text column can be NULL: user_id is declared NOT NULL and the nickname goes
      // through COALESCE.
      auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), c))); };
      const std::string owner = text(0);
      nlohmann::ordered_json s;
      s["user_id"] = owner == userId ? owner : std::string();  // other players' ids stay on the server
      s["user_nickname"] = text(1);
      s["user_level"] = sqlite3_column_int64(q.get(), 2);
      s["user_avatar_id"] = sqlite3_column_int64(q.get(), 3);
      s["user_score"] = sqlite3_column_int64(q.get(), 4);
      s["score_date"] = sqlite3_column_int64(q.get(), 5);
      s["map_id"] = sqlite3_column_int64(q.get(), 6);
      s["car_id"] = sqlite3_column_int64(q.get(), 7);
      s["car_color_id"] = sqlite3_column_int64(q.get(), 8);
      s["car_cool_on"] = sqlite3_column_int64(q.get(), 9) != 0;
      scores.push_back(json::parse(s.dump()));
    }
    // A band without scores still adds an empty set, so a set's position tells its band.
    sets.push_back(json{{"scores", scores}});
  }
  return Reply(200, json{{"score_sets", sets}});
}

// Unlike an upload, this refuses a nickname that cleans to nothing. The single statement commits
// by itself, so no BEGIN is needed.
Answer LeaderboardServer::UpdateNickname(const std::string& userId, const std::string& nickname) {
  if (!IsPlayerId(userId)) return Fail(400, kBadPlayer, "invalid user_id");
  const std::string clean = CleanNickname(nickname);
  if (clean.empty()) return Fail(400, kBadRequest, "invalid nickname");
  std::lock_guard lock(dbMutex_);
  Statement player(db_, "INSERT INTO players (user_id, nickname) VALUES (?,?) ON CONFLICT(user_id) DO UPDATE SET nickname=excluded.nickname");
  if (!player.ok()) return Fail(500, kStorage, "storage");
  player.Bind(1, userId);
  player.Bind(2, clean);
  if (sqlite3_step(player.get()) != SQLITE_DONE) return Fail(500, kStorage, "storage");
  // Sends back the cleaned form, which may differ from what was asked for.
  return Reply(200, json{{"nickname", clean}});
}

// A fixed value, so neither the database nor the lock is needed.
Answer LeaderboardServer::GetScoreRatio() { return Reply(200, json{{"local_score_ratio", 100}}); }
Answer LeaderboardServer::Ping() { return Reply(200, json{{"message", "pong"}}); }

}  // namespace leaderboard_server
