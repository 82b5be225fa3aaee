/*
 * Supplies the rivals of a run and the rows of the menu's leaderboard, and uploads the player's
 * scores. Downloaded scores are checked and topped up with generated ones, or replaced by them
 * when a download fails, and a run's scores are then filed in buckets by size. A run starts with
 * GetFirstScores, which empties the buckets; GetNextScore then takes rivals out and asks for
 * refills. Refills and uploads have separate time gates: a refill inside its gate is dropped, an
 * upload is held back. Answers arrive on later frames, so their handlers first check that the
 * manager still exists.
 */
#include "online/DatabaseManager.h"

#include <algorithm>
#include <chrono>

#include "catalogue/AvatarsLoader.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ManagerSingleton.h"
#include "catalogue/PlayerManager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "online/DatabaseAPI.h"
#include "online/NetworkDebuger.h"

DatabaseManager* DatabaseManager::Instance = nullptr;
bool DatabaseManager::reseedFromClock = false;

namespace {
// Lower bounds of buckets 0..10; the last bucket is open above.
constexpr std::array<int, 11> kBucketFloor = {50, 150, 300, 1000, 2500, 5000, 8000, 14000, 25000, 50000, 100000};

// How to find the next rival for a player whose score lies in one band: which buckets must be
// stocked, what to request if they are not, and which bucket to pick from.
struct NextRow {
  int below;          // the row holds scores below this
  int checked[2];     // buckets whose fill is checked (-1: none)
  int reference;      // the download when one holds fewer than 3
  ScoreRanges range;
  // Index of the bucket the rival is taken from.
  int pick;
};
// Rows must stay in ascending order of `below`, because NextScore takes the first that fits. A
// score of 400 skips 150 and 350 and stops at 1000: it picks from bucket 2 and checks the stock of
// bucket 3, one ahead, so that the refill arrives before the player gets there. The last row
// catches the rest.
constexpr NextRow kNextRows[] = {
    {150, {0, 1}, 400, ScoreRanges::To100, 0},
    {350, {2, -1}, 1500, ScoreRanges::To100, 1},
    {1000, {3, -1}, 5000, ScoreRanges::To100, 2},
    {2500, {4, -1}, 2500, ScoreRanges::From100To200, 3},
    {5000, {5, -1}, 5000, ScoreRanges::From100To200, 4},
    {8000, {6, -1}, 8000, ScoreRanges::From100To200, 5},
    {14000, {7, -1}, 14000, ScoreRanges::From100To200, 6},
    {25000, {8, -1}, 25000, ScoreRanges::From100To200, 7},
    {50000, {9, -1}, 50000, ScoreRanges::From100To200, 8},
    {100000, {10, -1}, 100000, ScoreRanges::From100To200, 9},
    {0x7fffffff, {10, -1}, 100000, ScoreRanges::From100To200, 10},
};

// What to request when no rival was found in a bucket; `full` lists the buckets that must all be
// well stocked for the request to be skipped, with -1 for none.
struct TopUpRow {
  int full[2];
  int reference;
  ScoreRanges range;
};
// Indexed by the bucket that was picked from, so it needs one row for each bucket from 0 to 10, in
// that order.
constexpr TopUpRow kTopUpRows[] = {
    {{0, 1}, 400, ScoreRanges::To100},           {{0, 1}, 1500, ScoreRanges::To100},
    {{2, -1}, 1500, ScoreRanges::To100},         {{3, -1}, 1250, ScoreRanges::From100To200},
    {{4, -1}, 2500, ScoreRanges::From100To200},  {{5, -1}, 5000, ScoreRanges::From100To200},
    {{6, -1}, 8000, ScoreRanges::From100To200},  {{7, -1}, 14000, ScoreRanges::From100To200},
    {{8, -1}, 25000, ScoreRanges::From100To200}, {{9, -1}, 50000, ScoreRanges::From100To200},
    {{10, -1}, 100000, ScoreRanges::From100To200},
};

constexpr std::pair<float, float> kScoreRanges[] = {
    {49, 150},     {150, 300},     {300, 1000},    {1000, 2500},   {2500, 5000},       {5000, 8000},
    {8000, 14000}, {14000, 25000}, {25000, 50000}, {50000, 100000}, {100000, 9999999},
};

// The bots' own settings: every bot is made with the defaults.
const ScoreGenerator::BotSettings& DefaultBots() {
  static const ScoreGenerator::BotSettings settings;
  return settings;
}

// Falls back to the fixed count while no cars manager exists or it has no cars yet, so that
// downloaded car ids can still be checked.
int CarsCount() {
  if (CarsManager::Instance && CarsManager::Instance->carsCount > 0) return CarsManager::Instance->carsCount;
  return CarNames::kCarCount;
}

// Cuts a UTF-8 text to at most `count` characters, never inside one.
std::string CutCharacters(const std::string& text, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a count of 1, "aé"
    // is cut at the first byte of "é", leaving "a".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars++ == count) return text.substr(0, i);
  }
  return text;
}
}  // namespace

void DatabaseManager::Awake() {
  // A duplicate that fails the claim stops here and sets nothing up; Start makes the same
  // distinction by comparing Instance.
  if (!singleton::Claim(Instance, this)) return;
  // Both times lie 50 seconds before the clock's zero, so the first download or upload need not
  // wait for a gate of up to that length.
  lastCall = -50;
  lastUpload = -50;
  networkDebugger = GetComponentInChildren<NetworkDebuger>(true);
  leaderboardsData = LeaderboardsData();
  // Room for a full bucket is taken once, here; ClearScores and File are written to keep it.
  for (ScoreSet& bucket : leaderboardsData.currentScoreSets.score_sets) bucket.scores.reserve(kMaxBucketScores);
  leaderboardsData.highScoreSet.scores.reserve(kMaxBucketScores);
  ScoreGenerator* generator = GetComponent<ScoreGenerator>();
  if (!generator) generator = gameObject()->AddComponent<ScoreGenerator>();
  scoreGenerator = generator;
  InitRandom();
  engine::Log::Info("DatabaseManager ready", DatabaseAPI::Online() ? "" : " (offline: rivals are bots)");
}

void DatabaseManager::Start() {
  if (Instance != this) return;
  SetLocalScoreRatio();
  SendNickname();
}

void DatabaseManager::OnDestroy() { singleton::Release(Instance, this); }

// Does nothing unless reseedFromClock is set, so the random sequence is left alone by default. The
// mask keeps the tick part of the packed local time, and the cast its low 32 bits, the ones that
// change fastest.
void DatabaseManager::InitRandom() {
  if (!reseedFromClock) return;
  const auto ticks = packed_date::Pack(std::chrono::system_clock::now(), packed_date::Kind::Local) & packed_date::kTickMask;
  engine::Random::Seed(static_cast<uint32_t>(ticks));
}

// Unscaled time, so the gates also run down while the game's time scale is zero.
double DatabaseManager::Now() const { return engine::Time::unscaledTime(); }

// Looks the generator up again or adds one if the reference is empty, so callers can use the
// result without a check.
ScoreGenerator& DatabaseManager::Generator() {
  if (!scoreGenerator) {
    ScoreGenerator* generator = GetComponent<ScoreGenerator>();
    scoreGenerator = generator ? generator : gameObject()->AddComponent<ScoreGenerator>();
  }
  return *scoreGenerator.Get();
}

void DatabaseManager::RefreshPlayerId() {
  // A cloud merge can change the profile's id, so it is read at every request.
  if (PlayerManager::Instance) leaderboardsData.playerID = PlayerManager::Instance->GetPlayerId();
}

// Scans from the highest floor down and returns the first one reached: 299 gives 1, 300 gives 2,
// and 100000 or more gives 10. Scores under 50 belong to no bucket and give -1, which callers must
// test before filing.
int DatabaseManager::BucketOf(int score) {
  if (score < kBucketFloor[0]) return -1;
  for (int b = kHighBucket; b > 0; --b)
    if (score >= kBucketFloor[static_cast<size_t>(b)]) return b;
  return 0;
}

// The top bucket lives apart from the others, in highScoreSet, and this hides the difference.
// Indexes are clamped, so a negative one gives bucket 0 and one past the end gives the top bucket.
ScoreSet& DatabaseManager::Bucket(int index) {
  if (index >= kHighBucket) return leaderboardsData.highScoreSet;
  return leaderboardsData.currentScoreSets.score_sets[static_cast<size_t>(std::max(0, index))];
}

std::pair<float, float> DatabaseManager::GetScoreRange(int index) {
  if (index < 0 || index > kHighBucket) return {0.0f, 0.0f};
  return kScoreRanges[index];
}

void DatabaseManager::ClearScores() {
  // Emptied, not made anew: the buckets keep their room for the next run's scores.
  auto& buckets = leaderboardsData.currentScoreSets.score_sets;
  // Makes sure that each index Bucket can ask for exists, whatever was done to the list before.
  buckets.resize(LeaderboardsData::kBuckets);
  for (ScoreSet& bucket : buckets) bucket.scores.clear();
  leaderboardsData.highScoreSet.scores.clear();
}

// Makes a download fit this game's own tables before use. Records with a negative score or an
// unknown car are removed, since nothing sensible can replace those; a bad avatar, paint or
// nickname is replaced and the record kept. Returns the number removed.
int DatabaseManager::CheckDownloaded(ScoreSets& sets) {
  const int cars = CarsCount();
  const int avatars = AvatarsLoader::AvatarsAmount() > 0 ? AvatarsLoader::AvatarsAmount() : PlayerManager::kAvatarCount;
  int dropped = 0;
  for (ScoreSet& set : sets.score_sets) {
    auto& scores = set.scores;
    const auto before = scores.size();
    scores.erase(std::remove_if(scores.begin(), scores.end(),
                                [cars](const ScoreData& s) { return s.user_score < 0 || s.car_id < 0 || s.car_id >= cars; }),
                 scores.end());
    dropped += static_cast<int>(before - scores.size());
    for (ScoreData& s : scores) {
      if (s.user_avatar_id < 0 || s.user_avatar_id >= avatars) s.user_avatar_id = 0;
      if (CarColorManager::Instance && s.car_id < CarColorManager::Instance->carsCount) {
        const std::vector<int>& colors = CarColorManager::Instance->GetCarColors(s.car_id);
        // A paint the car does not have becomes the first of its list; a car without a list keeps
        // the paint it came with.
        if (!colors.empty() && std::find(colors.begin(), colors.end(), s.car_color_id) == colors.end())
          s.car_color_id = colors.front();
      } else if (s.car_color_id < 0) {
        s.car_color_id = 0;
      }
      std::string name = PlayerManager::CleanName(s.user_nickname);
      // Angle brackets go before the cut, so they do not use up the permitted length, and before
      // the empty test, so a name made of nothing else gets the default.
      name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '<' || c == '>'; }), name.end());
      name = CutCharacters(name, kMaxNicknameLength);
      s.user_nickname = name.empty() ? std::string(PlayerManager::DEFAULT_NAME) : name;
    }
  }
  if (dropped > 0) engine::Log::Warning("Leaderboard: ", dropped, " downloaded score(s) with a negative score or an unknown car dropped");
  return dropped;
}

// Returns a reference either to the bots passed in or to the member downloaded_, which the next
// call overwrites; callers therefore read the result at once and do not keep it.
const ScoreSets& DatabaseManager::Source(bool ok, const std::optional<ScoreSets>& downloaded, const ScoreSets& bots) {
  if (!ok || localDatabaseTest || !downloaded) return bots;
  ScoreSets& own = downloaded_;
  // Copied because the answer is const, while checking and topping up change the sets.
  own = *downloaded;
  CheckDownloaded(own);
  // An answer with fewer sets than bands (none at all, say) is still topped up to the band count.
  if (own.score_sets.size() < bots.score_sets.size()) own.score_sets.resize(bots.score_sets.size());
  own.Combine(bots);
  return own;
}

// Each of the two score ranges has its own kept set, refilled by each call, so the result holds
// until the next call with the same range. A reference of 400 gives map settings of 0, 400 and
// 4000.
const ScoreSets& DatabaseManager::Bots(int reference, ScoreRanges scoreRange) {
  ScoreSets& bots = scoreRange == ScoreRanges::From100To200 ? topBandBots_ : allBandBots_;
  const ScoreGenerator::MapSettings map{0, reference, reference * 10};
  Generator().GenerateScoresSet(reference, map, DefaultBots(), scoreRange, bots);
  return bots;
}

// Expects candidates_ to be non-empty and to hold indexes into this very bucket, gathered since
// its last change. The record leaves the bucket before the callback runs, so the same entry is not
// handed out twice.
void DatabaseManager::PickCandidate(ScoreSet& bucket, const ScoreCallback& callback) {
  const size_t at = candidates_[static_cast<size_t>(engine::Random::R(0, static_cast<int>(candidates_.size())))];
  // Moved out, not copied: the bucket gives the record up anyway.
  const ScoreData picked = std::move(bucket.scores[at]);
  bucket.scores.erase(bucket.scores.begin() + static_cast<std::ptrdiff_t>(at));
  if (callback) callback(picked);
}

// Adds a score to a bucket of limited size, oldest first. When [a, b, c] is full, the rotation
// makes it [b, c, a], and the new score then overwrites a.
void DatabaseManager::File(int index, const ScoreData& score) {
  std::vector<ScoreData>& scores = Bucket(index).scores;
  if (scores.size() < kMaxBucketScores) {
    scores.push_back(score);
    return;
  }
  // The oldest goes; its record takes the new score in place, keeping its strings' room.
  std::rotate(scores.begin(), scores.begin() + 1, scores.end());
  scores.back() = score;
}

// ---- uploads ----------------------------------------------------------------------------------

void DatabaseManager::UploadScore(const ScoreData& score) {
  if (score.user_score < kMinUploadScore) return;
  if (Now() - lastUpload < kUploadGate) {
    // Held back, not dropped: the best unsent record of each map goes when the gate opens.
    auto it = pendingUploads_.find(score.map_id);
    // One record is held for each map, and a lower or equal score does not displace it: after 900,
    // an 800 is ignored and a 1200 replaces it.
    if (it == pendingUploads_.end() || score.user_score > it->second.user_score) pendingUploads_[score.map_id] = score;
    return;
  }
  // The gate closes when a request is sent, not when it succeeds, so a failing server is not asked
  // more often.
  lastUpload = Now();
  Send(score);
}

// Does not look at the gate; callers set lastUpload themselves. The player id is read again here
// because a record may have waited since the run.
void DatabaseManager::Send(const ScoreData& score) {
  ScoreData record = score;
  if (PlayerManager::Instance) record.user_id = PlayerManager::Instance->GetPlayerId();
  // A newer run of the same map supersedes what was held back for it.
  auto it = pendingUploads_.find(record.map_id);
  // A held record with a higher score than this one stays and is sent later.
  if (it != pendingUploads_.end() && it->second.user_score <= record.user_score) pendingUploads_.erase(it);
  // Just the number is captured for the log line. A failed upload is logged and not put back in
  // the queue.
  DatabaseAPI::UploadScore(record, [score = record.user_score](bool ok) {
    if (!ok) engine::Log::Info("Leaderboard: the score ", score, " was not uploaded");
  });
}

// Sends at most one held record each time the gate opens, so several maps go out one after the
// other.
void DatabaseManager::Update() {
  if (pendingUploads_.empty() || Now() - lastUpload < kUploadGate) return;
  // Copied first, because erasing the entry destroys the original.
  const ScoreData next = pendingUploads_.begin()->second;
  pendingUploads_.erase(pendingUploads_.begin());
  lastUpload = Now();
  Send(next);
}

// Empties the queue at once without waiting for the gate. Each pass removes its entry before
// sending, so the loop ends even if the uploads fail.
void DatabaseManager::SendPendingUploads() {
  while (!pendingUploads_.empty()) {
    const ScoreData next = pendingUploads_.begin()->second;
    pendingUploads_.erase(pendingUploads_.begin());
    lastUpload = Now();
    Send(next);
  }
}

// ---- the first rival of a run -----------------------------------------------------------------

void DatabaseManager::GetFirstScores(int mapID, ScoreCallback callback) {
  // Scores left from the previous run would otherwise be offered as rivals in this one.
  ClearScores();
  RefreshPlayerId();
  engine::Ref<DatabaseManager> self(this);
  // The callback waits in a kept slot; what the request holds is small enough to allocate nothing.
  const uint32_t pending = firstPicks_.Park(std::move(callback));
  DatabaseAPI::DownloadScores(leaderboardsData.playerID, mapID, kFirstReference, ScoreRanges::To100,
                              [self, pending](bool ok, const std::optional<ScoreSets>& sets) {
                                DatabaseManager* m = self.Get();
                                // With the manager gone, its parked callback is gone too, and
                                // nobody is called.
                                if (!m) return;
                                const ScoreCallback callback = m->firstPicks_.Take(pending);
                                m->FirstScores(ok, sets, callback);
                              });
}

void DatabaseManager::FirstScores(bool ok, const std::optional<ScoreSets>& downloaded, const ScoreCallback& callback) {
  // The bots are generated even for a good answer, because Source also uses them to top it up.
  const ScoreSets& source = Source(ok, downloaded, Bots(kFirstReference, ScoreRanges::To100));
  for (const ScoreSet& set : source.score_sets)
    for (const ScoreData& s : set.scores) {
      // These bounds differ from BucketOf: 320 goes to bucket 1 here, where BucketOf gives 2.
      // Scores under 50 or from 350 up are left out.
      if (s.user_score >= 50 && s.user_score < 150) File(0, s);
      else if (s.user_score >= 150 && s.user_score < 350) File(1, s);
    }
  candidates_.clear();
  const auto& first = Bucket(0).scores;
  for (size_t i = 0; i < first.size(); ++i) {
    // Makes low scores likelier as the first rival: 90 is under any cap, while 140 qualifies only
    // when the cap drawn for it is higher.
    const int cap = engine::Random::R(100, 150);  // drawn anew for each score
    if (first[i].user_score >= 50 && first[i].user_score < cap) candidates_.push_back(i);
  }
  if (candidates_.empty()) {
    // An empty record tells the caller that there is no rival; the callback is still made.
    if (callback) callback(ScoreData::Empty());
    return;
  }
  PickCandidate(Bucket(0), callback);
}

// ---- the next rival ---------------------------------------------------------------------------

void DatabaseManager::GetNextScore(int mapID, int score, int scoreMax, ScoreCallback callback) {
  NextScore(mapID, score, scoreMax, callback);
}

// Works with what the buckets hold now. A download started here is answered on a later frame, so
// it serves later calls and not this one.
void DatabaseManager::NextScore(int mapID, int score, int scoreMax, const ScoreCallback& callback) {
  const NextRow* row = &kNextRows[0];
  for (const NextRow& r : kNextRows)
    if (score < r.below) {
      row = &r;
      break;
    }
  bool low = false;
  for (int b : row->checked)
    if (b >= 0 && Bucket(b).scores.size() < 3) low = true;
  if (low) DownloadMapScores(mapID, row->reference, row->range);

  candidates_.clear();
  const auto& scores = Bucket(row->pick).scores;
  // Both bounds are exclusive: with a score of 400 and a maximum of 900, a rival at 400 or 900 is
  // passed over.
  for (size_t i = 0; i < scores.size(); ++i)
    if (scores[i].user_score > score && scores[i].user_score < scoreMax) candidates_.push_back(i);
  if (candidates_.empty()) {
    if (callback) callback(ScoreData::Empty());
    // The caller already has its empty answer; this fills the bucket for its next try.
    DownloadWhileWaiting(mapID, row->pick);
    return;
  }
  PickCandidate(Bucket(row->pick), callback);
}

// A bucket counts as full from 11 records on. After a miss in bucket 3, ten records there still
// lead to a request with reference 1250. The download gate may drop that request.
void DatabaseManager::DownloadWhileWaiting(int mapID, int bucket) {
  if (bucket < 0 || bucket > kHighBucket) return;
  const TopUpRow& row = kTopUpRows[bucket];
  bool full = true;
  for (int b : row.full)
    if (b >= 0 && Bucket(b).scores.size() <= 10) full = false;
  if (!full) DownloadMapScores(mapID, row.reference, row.range);
}

// ---- the throttled download -------------------------------------------------------------------

void DatabaseManager::DownloadMapScores(int mapID, int score, ScoreRanges scoreRange, DataCallback callback) {
  DownloadScores(mapID, score, scoreRange, std::move(callback));
}

void DatabaseManager::DownloadScores(int mapID, int score, ScoreRanges scoreRange, DataCallback callback) {
  RefreshPlayerId();
  // Callers must not rely on the callback: within the gate it is destroyed without being called.
  if (Now() - lastCall < kDownloadGate) return;  // dropped: nothing sent, no callback
  lastCall = Now();
  engine::Ref<DatabaseManager> self(this);
  // Reference and range are parked with the callback because OnDownloaded needs them to generate
  // matching bots.
  const uint32_t pending = downloads_.Park(PendingDownload{score, scoreRange, std::move(callback)});
  DatabaseAPI::DownloadScores(leaderboardsData.playerID, mapID, score, scoreRange,
                              [self, pending](bool ok, const std::optional<ScoreSets>& sets) {
                                if (DatabaseManager* m = self.Get()) m->OnDownloaded(pending, ok, sets);
                              });
}

// Files the answer by BucketOf, dropping scores under 50, and then passes on the whole leaderboard
// data, not just what is new.
void DatabaseManager::OnDownloaded(uint32_t pending, bool ok, const std::optional<ScoreSets>& downloaded) {
  const PendingDownload request = downloads_.Take(pending);
  const ScoreSets& source = Source(ok, downloaded, Bots(request.score, request.scoreRange));
  for (const ScoreSet& set : source.score_sets)
    for (const ScoreData& s : set.scores)
      if (const int b = BucketOf(s.user_score); b >= 0) File(b, s);
  if (request.callback) request.callback(leaderboardsData);
}

// ---- the menu's leaderboard ------------------------------------------------------------------

struct DatabaseManager::PendingBoard {
  int reference = 0;
  BoardCallback callback;
  // Set by whichever comes first, the answer or the deadline; the other then does nothing, so the
  // callback runs once.
  bool done = false;
};

// Joins all sets into one list, highest score first. The run's buckets are not touched, so the
// menu can ask for a board without disturbing them.
ScoreSet DatabaseManager::Board(bool ok, const std::optional<ScoreSets>& downloaded, int reference) {
  const ScoreSets& source = Source(ok, downloaded, Bots(reference, ScoreRanges::To100));
  ScoreSet board;
  for (const ScoreSet& set : source.score_sets) board.scores.insert(board.scores.end(), set.scores.begin(), set.scores.end());
  board.SortDescending();
  return board;
}

void DatabaseManager::GetLeaderboard(int mapID, int reference, BoardCallback callback) {
  RefreshPlayerId();
  auto pending = std::make_shared<PendingBoard>();
  // A small or zero best score is raised to the first reference, which is then used for the
  // request and the bots alike.
  pending->reference = std::max(reference, kFirstReference);
  pending->callback = std::move(callback);
  engine::Ref<DatabaseManager> self(this);
  DatabaseAPI::DownloadScores(leaderboardsData.playerID, mapID, pending->reference, ScoreRanges::To100,
                              [self, pending](bool ok, const std::optional<ScoreSets>& sets) {
                                DatabaseManager* m = self.Get();
                                if (!m || pending->done) return;
                                pending->done = true;
                                if (pending->callback) pending->callback(m->Board(ok, sets, pending->reference));
                              });
  // Whatever the transport does, the screen never waits past the request's time-out: then it
  // gets the bots.
  if (!pending->done) StartSequence(BoardDeadline(pending));
}

// Takes the shared pointer by value so that the coroutine keeps the record alive while it waits.
// Real seconds are used because a paused game would otherwise never reach the deadline.
engine::Sequence DatabaseManager::BoardDeadline(std::shared_ptr<PendingBoard> pending) {
  co_await engine::WaitRealSeconds(DatabaseAPI::requestTimeoutSeconds);
  if (pending->done) co_return;
  pending->done = true;
  engine::Log::Info("Leaderboard: no answer within ", DatabaseAPI::requestTimeoutSeconds, " s; the board is bots");
  // Passing a failed download makes Source return bots alone.
  if (pending->callback) pending->callback(Board(false, std::nullopt, pending->reference));
}

// ---- nickname, availability, ratio ------------------------------------------------------------

void DatabaseManager::UpdadeNickname(const std::string& newNickname, std::function<void(bool)> callback, const std::string& userID) {
  // An empty userID means the current player, whose id is read again from the profile first.
  std::string id = userID;
  if (id.empty()) {
    RefreshPlayerId();
    id = leaderboardsData.playerID;
  }
  DatabaseAPI::UpdateNickname(id, newNickname, [callback = std::move(callback)](bool ok) {
    if (callback) callback(ok);
  });
}

// Sends a changed name that the server has not yet confirmed. On failure the pending flag stays
// set, so a later call tries again.
void DatabaseManager::SendNickname() {
  PlayerManager* player = PlayerManager::Instance;
  if (!player || !player->NicknamePending()) return;
  const std::string sent = player->playerName;
  UpdadeNickname(sent, [sent](bool ok) {
    // A name changed again meanwhile stays pending for its own request.
    if (ok && PlayerManager::Instance && PlayerManager::Instance->playerName == sent)
      PlayerManager::Instance->SetNicknamePending(false);
  });
}

// Reports whether the leaderboard answers its ping, not whether the machine has a network.
void DatabaseManager::CheckIfConnected(std::function<void(bool)> callback) {
  DatabaseAPI::CheckAPIAvailability([callback = std::move(callback)](bool ok) {
    if (callback) callback(ok);
  });
}

void DatabaseManager::SetLocalScoreRatio() {
  engine::Ref<DatabaseManager> self(this);
  DatabaseAPI::GetScoreRatio([self](bool ok, int ratio) {
    if (DatabaseManager* m = self.Get()) m->OnScoreRatioRetrieved(ok, ratio);
  });
}

// Without an answer the ratio becomes 100, replacing the 0 that a failed request delivers.
void DatabaseManager::OnScoreRatioRetrieved(bool ok, int ratio) { leaderboardsData.localScoreRatio = ok ? ratio : 100; }
