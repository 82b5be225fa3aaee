/*
 * Plays the part of an online games service with JSON files in one folder. Achievements and saved
 * games are keyed by player and then by name, leaderboards by board and then by player. Work on
 * player data starts with IsSignedIn, which also refreshes account_, so the id used as a key
 * afterwards is current. A change reads the whole file, edits the tree and writes it back. Answers
 * leave through the callback queue, and a request that cannot be met still gets an empty or failed
 * one.
 */
#include "services/FolderGamesService.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/AtomicFile.h"
#include "services/CallbackQueue.h"

namespace services {
namespace {
using nlohmann::json;

constexpr const char* kAccountFile = "account.json";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kLeaderboardsFile = "leaderboards.json";
constexpr const char* kSavedGamesFile = "savedgames.json";

// Player ids, achievement ids, leaderboard ids and slot names are keys inside our files, never
// parts of a path; still, only plain names are taken.
bool PlainName(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  // The ranges are spelled out so that the result does not depend on the locale, as isalnum would.
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

// A missing file is an empty object; an unreadable one is set aside (so it is not lost by the
// next write) and read as empty.
json ReadJson(const std::filesystem::path& path) {
  auto text = ReadWholeFile(path);
  if (!text) return json::object();
  // With exceptions off, a failed parse returns a discarded value. Valid JSON that is not an
  // object, such as [1], is handled the same way.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    std::error_code ec;
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::filesystem::rename(path, aside, ec);
    engine::Log::Warning("games service: ", path.string(), " is not readable JSON; set aside as ", aside.string());
    return json::object();
  }
  return j;
}

bool WriteJson(const std::filesystem::path& path, const json& j) {
  std::string error;
  if (WriteFileAtomically(path, j.dump(2, ' ', false, json::error_handler_t::replace), error)) return true;
  engine::Log::Warning("games service: ", error);
  return false;
}

// Returns a reference into the parent, so what callers assign lands in the tree they write
// afterwards. A missing key, or a value of another kind, becomes an empty object; use it only on
// trees about to be changed.
json& Child(json& parent, const std::string& key) {
  json& c = parent[key];
  if (!c.is_object()) c = json::object();
  return c;
}

// Text or a number with a decimal point gives the default: both "12" and 12.0 count as no integer.
int64_t IntOr(const json& j, const char* key, int64_t def) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : def;
}
}  // namespace

FolderGamesService::FolderGamesService(std::filesystem::path folder)
    : folder_(std::move(folder)), accountPath_(folder_ / kAccountFile) {}

void FolderGamesService::Activate(const GamesServiceConfig& config) {
  savedGames_ = config.savedGames;
  steps_.clear();
  // At least one step each, because LoadAchievements divides by this number. The table is rebuilt
  // on each call, so definitions from an earlier configuration do not linger.
  for (const AchievementDefinition& a : config.achievements) steps_[a.id] = std::max(1, a.steps);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) engine::Log::Warning("games service: cannot make the folder ", folder_.string(), ": ", ec.message());
  engine::Log::Info("games service: the local one in ", folder_.string());
}

// present stays false for a missing file, broken JSON or an unusable id, so callers need only that
// flag to know whether an account was found.
FolderGamesService::Account FolderGamesService::ReadAccount() const {
  Account a;
  auto text = ReadWholeFile(accountPath_);
  if (!text) return a;
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Warning("games service: ", accountPath_.string(), " is not readable JSON; nobody is signed in");
    return a;
  }
  a.refused = j.value("refused", false);
  a.id = j.value("id", std::string());
  a.name = j.value("name", std::string());
  // A refused account counts as present even without a valid id; SignIn needs that to answer
  // Refused and not Unavailable.
  if (!a.refused && !PlainName(a.id)) {
    engine::Log::Warning("games service: the account id must be 1 to 64 letters, digits, '_', '-' or '.'");
    return a;
  }
  a.present = true;
  return a;
}

void FolderGamesService::RefreshAccount() const {
  struct stat st {};
  // Without the file the account is emptied at once. Size -1 matches no real file, so an account
  // that comes back is read again.
  if (::stat(accountPath_.c_str(), &st) != 0) {
    account_ = Account();
    accountKnown_ = true;
    accountSize_ = -1;
    return;
  }
  // An unchanged size and modification time mean the cached account still holds, which keeps the
  // frequent IsSignedIn calls down to one stat.
  if (accountKnown_ && st.st_size == accountSize_ && st.st_mtim.tv_sec == accountTime_.tv_sec &&
      st.st_mtim.tv_nsec == accountTime_.tv_nsec)
    return;
  account_ = ReadAccount();
  accountKnown_ = true;
  // These values were taken before the file was read. If it changed in between, the next stat
  // differs from them and the account is read again.
  accountSize_ = st.st_size;
  accountTime_ = st.st_mtim;
}

void FolderGamesService::SignIn(std::function<void(SignInStatus)> done) {
  // Forces a fresh read, even if an edit left the size and time as they were.
  accountKnown_ = false;
  RefreshAccount();
  SignInStatus status = SignInStatus::Unavailable;
  if (account_.present && account_.refused) {
    status = SignInStatus::Refused;
  } else if (account_.present) {
    status = SignInStatus::Success;
  } else {
    engine::Log::Info("games service: no account in ", folder_.string(), " (write ", kAccountFile,
                      " with an \"id\" and a \"name\" to sign in)");
  }
  // Takes effect at once, while the callback hears the status only when the queue delivers it.
  signedIn_ = status == SignInStatus::Success;
  CallbackQueue::Post([done = std::move(done), status] { done(status); });
}

// Needs both an earlier successful SignIn and a usable account file now. Removing the file signs
// the player out; since signedIn_ stays set, putting a usable one back restores the session
// without another SignIn.
bool FolderGamesService::IsSignedIn() const {
  if (!signedIn_) return false;
  RefreshAccount();
  return account_.present && !account_.refused;
}

// IsSignedIn runs before the id is read, so the refreshed account is the one returned.
std::string FolderGamesService::LocalUserId() const { return IsSignedIn() ? account_.id : std::string(); }
std::string FolderGamesService::LocalUserName() const { return IsSignedIn() ? account_.name : std::string(); }

int FolderGamesService::StepsOf(const std::string& id) const {
  auto it = steps_.find(id);
  // An achievement missing from the configuration counts as having a single step.
  return it == steps_.end() ? 1 : it->second;
}

void FolderGamesService::LoadAchievements(std::function<void(std::vector<AchievementState>)> done) {
  std::vector<AchievementState> out;
  if (IsSignedIn()) {
    json all = ReadJson(folder_ / kAchievementsFile);
    const json mine = all.value(account_.id, json::object());
    if (mine.is_object()) {
      for (auto it = mine.begin(); it != mine.end(); ++it) {
        if (!it.value().is_object()) continue;
        const int total = StepsOf(it.key());
        // A negative stored count reads as 0. With 4 steps in total, 3 done gives 75 percent and
        // not completed; 5 done gives completed, with the percentage held at 100.
        const int64_t done_ = std::max<int64_t>(0, IntOr(it.value(), "steps", 0));
        AchievementState s;
        s.id = it.key();
        s.completed = done_ >= total;
        s.percent = std::min(100.0, 100.0 * static_cast<double>(done_) / total);
        out.push_back(std::move(s));
      }
    }
  }
  // The lambda is mutable because a captured list could not otherwise be moved into the callback.
  CallbackQueue::Post([done = std::move(done), out = std::move(out)]() mutable { done(std::move(out)); });
}

void FolderGamesService::ChangeSteps(const std::string& id, int steps, bool add) {
  if (!IsSignedIn() || !PlainName(id)) return;
  const std::filesystem::path path = folder_ / kAchievementsFile;
  json all = ReadJson(path);
  json& entry = Child(Child(all, account_.id), id);
  const int64_t before = IntOr(entry, "steps", 0);
  // Progress never goes back. With 3 steps stored, setting 2 keeps 3 and adding -1 keeps 3, while
  // setting 4 or adding 1 gives 4.
  const int64_t after = add ? before + std::max(0, steps) : std::max<int64_t>(before, steps);
  // An unchanged count saves a write, except for a new entry: its first report of 0 is stored, so
  // LoadAchievements then lists it.
  if (after == before && entry.contains("steps")) return;
  entry["steps"] = after;
  WriteJson(path, all);
}

void FolderGamesService::ReportProgress(const std::string& id, double percent) {
  const int total = StepsOf(id);
  // Converts the percentage to whole steps, rounding to the nearest: for 4 steps, 60 percent is
  // 2.4 and becomes 2, and 70 percent is 2.8 and becomes 3.
  ChangeSteps(id, static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0) * total / 100.0)), false);
}

void FolderGamesService::IncrementAchievement(const std::string& id, int steps) { ChangeSteps(id, steps, true); }

void FolderGamesService::ReportScore(const std::string& leaderboard, int64_t score) {
  if (!IsSignedIn() || !PlainName(leaderboard)) return;
  const std::filesystem::path path = folder_ / kLeaderboardsFile;
  json all = ReadJson(path);
  json& entry = Child(Child(all, leaderboard), account_.id);
  // The contains test lets a first score of 0 or below be stored; compared with the default 0
  // alone, it would be turned away.
  if (entry.contains("score") && IntOr(entry, "score", 0) >= score) return;  // a leaderboard keeps the best
  entry["score"] = score;
  // Stored beside the score because the account file knows only the local player, and LoadScores
  // has to name the others as well.
  entry["name"] = account_.name;
  WriteJson(path, all);
}

void FolderGamesService::LoadScores(const std::string& leaderboard, ScoreStart start, int rows,
                                    std::function<void(LeaderboardPage)> done) {
  LeaderboardPage page;
  if (IsSignedIn() && PlainName(leaderboard)) {
    json all = ReadJson(folder_ / kLeaderboardsFile);
    const json board = all.value(leaderboard, json::object());
    std::vector<LeaderboardScore> ranked;
    if (board.is_object()) {
      for (auto it = board.begin(); it != board.end(); ++it) {
        if (!it.value().is_object() || !it.value().contains("score")) continue;
        LeaderboardScore s;
        s.playerId = it.key();
        s.playerName = it.value().value("name", std::string());
        s.value = IntOr(it.value(), "score", 0);
        ranked.push_back(std::move(s));
      }
    }
    // Equal scores keep the order of their player ids, in which the JSON object is walked. They
    // still get separate ranks: 90, 80, 80 become 1, 2, 3.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    // The list's size stands for "the player has no score here"; the tests below rely on it.
    size_t mine = ranked.size();
    for (size_t i = 0; i < ranked.size(); ++i) {
      ranked[i].rank = static_cast<int>(i) + 1;
      if (ranked[i].playerId == account_.id) mine = i;
    }
    // Filled in even when the player's row falls outside the requested page.
    if (mine < ranked.size()) page.playerScore = ranked[mine];
    // A negative row count becomes 0 before the cast, which would otherwise make it enormous.
    const size_t count = static_cast<size_t>(std::max(0, rows));
    size_t first = 0;
    // Puts about half the rows above the player. At index 9 with 5 rows, first is 7 and the page
    // shows ranks 8 to 12. Near the top it starts at 0; near the end the page is just shorter.
    // Without a score of their own, the player gets the page from the top.
    if (start == ScoreStart::PlayerCentered && mine < ranked.size()) first = mine > count / 2 ? mine - count / 2 : 0;
    for (size_t i = first; i < ranked.size() && page.scores.size() < count; ++i) page.scores.push_back(ranked[i]);
  }
  CallbackQueue::Post([done = std::move(done), page = std::move(page)]() mutable { done(std::move(page)); });
}

void FolderGamesService::ShowLeaderboard(const std::string& leaderboard) {
  engine::Log::Info("games service: the local service has no screens; leaderboard ",
                    leaderboard.empty() ? std::string("(all)") : leaderboard, " is in ",
                    (folder_ / kLeaderboardsFile).string());
}

void FolderGamesService::ShowAchievements() {
  engine::Log::Info("games service: the local service has no screens; achievements are in ",
                    (folder_ / kAchievementsFile).string());
}

void FolderGamesService::OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGameMetadata>)> done) {
  std::optional<SavedGameMetadata> meta;
  if (IsSignedIn() && savedGames_ && PlainName(name)) {
    json all = ReadJson(folder_ / kSavedGamesFile);
    const json slot = all.value(account_.id, json::object()).value(name, json::object());
    SavedGameMetadata m;
    m.name = name;
    // A slot that was never written still opens, with no description and no played time. Only a
    // missing sign-in, saved games switched off or a bad name gives nothing.
    if (slot.is_object()) {
      m.description = slot.value("description", std::string());
      m.totalPlayedMs = std::max<int64_t>(0, IntOr(slot, "playedMs", 0));
    }
    // ReadSavedGame and CommitSavedGame refuse a slot without this mark.
    m.open = true;
    meta = std::move(m);
  }
  CallbackQueue::Post([done = std::move(done), meta = std::move(meta)]() mutable { done(std::move(meta)); });
}

void FolderGamesService::ReadSavedGame(const SavedGameMetadata& slotMeta, std::function<void(std::optional<std::string>)> done) {
  std::optional<std::string> bytes;
  if (IsSignedIn() && slotMeta.open && PlainName(slotMeta.name)) {
    json all = ReadJson(folder_ / kSavedGamesFile);
    const json slot = all.value(account_.id, json::object()).value(slotMeta.name, json::object());
    if (slot.is_object() && slot.contains("data") && slot["data"].is_string()) {
      std::string data = slot["data"].get<std::string>();
      // An empty save is answered like a missing one, so the caller receives either bytes to load
      // or nothing.
      if (!data.empty()) bytes = std::move(data);
    }
  }
  CallbackQueue::Post([done = std::move(done), bytes = std::move(bytes)]() mutable { done(std::move(bytes)); });
}

void FolderGamesService::CommitSavedGame(SavedGameMetadata& slotMeta, std::string bytes, const std::string& description,
                                         int64_t totalPlayedMs, std::function<void(bool)> done) {
  bool ok = false;
  if (IsSignedIn() && slotMeta.open && PlainName(slotMeta.name)) {
    const std::filesystem::path path = folder_ / kSavedGamesFile;
    json all = ReadJson(path);
    json& slot = Child(Child(all, account_.id), slotMeta.name);
    slot["data"] = std::move(bytes);
    slot["description"] = description;
    slot["playedMs"] = totalPlayedMs;
    ok = WriteJson(path, all);
    // The caller's metadata changes only after the file is written, so a failed commit leaves the
    // old description and time in it.
    if (ok) {
      slotMeta.description = description;
      slotMeta.totalPlayedMs = totalPlayedMs;
    }
  }
  // The slot closes whether the commit worked or not; another commit needs a new OpenSavedGame.
  slotMeta.open = false;
  CallbackQueue::Post([done = std::move(done), ok] { done(ok); });
}

}  // namespace services
