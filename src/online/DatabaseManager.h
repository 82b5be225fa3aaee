#pragma once
// The leaderboard client, long-lived from boot. It uploads finished runs' scores, downloads other
// players' scores around the distance being driven, files them with generated bots in eleven
// buckets by score, and hands the next-player tracker one rival at a time just ahead of the
// player. Offline, without consent, or when a request fails, the buckets fill with bots alone:
// the tracker only ever sees a rival or the empty pick, never an error.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "online/LeaderboardRecords.h"
#include "online/ParkedCallbacks.h"
#include "online/ScoreGenerator.h"

class NetworkDebuger;

class DatabaseManager : public engine::Component {
 public:
  static DatabaseManager* Instance;
  // Set by the program when no --seed was given: the shared generator is then reseeded from the
  // clock when the manager is created. With a seed, the bots stay repeatable.
  static bool reseedFromClock;

  static constexpr int kMinUploadScore = 50;
  static constexpr double kUploadGate = 30;    // seconds of real time between uploads
  static constexpr double kDownloadGate = 10;  // seconds of real time between throttled downloads
  static constexpr int kFirstReference = 350;
  static constexpr int kHighBucket = 10;
  // Downloaded nicknames are cut to this many characters.
  static constexpr size_t kMaxNicknameLength = 24;
  // A bucket holds at most this many scores (a download's worth): the buckets are emptied only at
  // the game's first run, and the scores of the bands the player does not reach were otherwise
  // kept for good, a few more after every download. A full bucket lets its oldest score go.
  static constexpr size_t kMaxBucketScores = 40;

  using ScoreCallback = std::function<void(const ScoreData&)>;
  using DataCallback = std::function<void(const LeaderboardsData&)>;
  using BoardCallback = std::function<void(const ScoreSet&)>;

  engine::Ref<ScoreGenerator> scoreGenerator;
  engine::Ref<NetworkDebuger> networkDebugger;
  LeaderboardsData leaderboardsData;
  bool localDatabaseTest = false;  // downloaded scores are ignored in favour of bots
  double lastCall = -50;
  double lastUpload = -50;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void UploadScore(const ScoreData& score);
  void GetFirstScores(int mapID, ScoreCallback callback);
  void GetNextScore(int mapID, int score, int scoreMax, ScoreCallback callback);
  void DownloadMapScores(int mapID, int score, ScoreRanges scoreRange, DataCallback callback = nullptr);
  // One map's leaderboard for the menu's screen: the download around `reference` (at least the
  // first run's reference), topped up with bots, or bots alone when it fails, best first. The
  // callback comes once, at the latest when the request's time-out has passed; a later answer is
  // dropped. It leaves the run's buckets and its download gate alone.
  void GetLeaderboard(int mapID, int reference, BoardCallback callback);
  void UpdadeNickname(const std::string& newNickname, std::function<void(bool)> callback = nullptr, const std::string& userID = "");
  // Sends the player's nickname when it is waiting for the server, and clears the wait once the
  // server confirms it; a refused or failed request leaves it waiting for the next start.
  void SendNickname();
  void CheckIfConnected(std::function<void(bool)> callback);
  void SetLocalScoreRatio();
  void ClearScores();
  static std::pair<float, float> GetScoreRange(int index);

  // The bucket a score is filed in (10 the high set), or -1 below 50.
  static int BucketOf(int score);
  ScoreSet& Bucket(int index);
  // Records held back by the upload gate, the best per map; sent when the gate opens, or at exit.
  const std::map<int, ScoreData>& PendingUploads() const { return pendingUploads_; }
  // Sends what the gate holds back at once; the program calls it before it exits.
  void SendPendingUploads();
  // Makes downloaded records safe to show and to place: a car outside the catalogue or a negative
  // score drops the record; an avatar or colour out of range becomes a valid one; the nickname is
  // cleaned and cut. Returns how many records were dropped.
  static int CheckDownloaded(ScoreSets& sets);

 private:
  void InitRandom();
  void RefreshPlayerId();
  void FirstScores(bool ok, const std::optional<ScoreSets>& downloaded, const ScoreCallback& callback);
  void NextScore(int mapID, int score, int scoreMax, const ScoreCallback& callback);
  void DownloadWhileWaiting(int mapID, int bucket);
  void DownloadScores(int mapID, int score, ScoreRanges scoreRange, DataCallback callback);
  // A throttled download waiting for its answer.
  struct PendingDownload {
    int score = 0;
    ScoreRanges scoreRange = ScoreRanges::To100;
    DataCallback callback;
  };
  void OnDownloaded(uint32_t pending, bool ok, const std::optional<ScoreSets>& downloaded);
  // One of `bucket`'s scores picked with the seeded generator from those `candidates_` holds,
  // taken out of the bucket and handed to `callback`.
  void PickCandidate(ScoreSet& bucket, const ScoreCallback& callback);
  // Files `score` in bucket `index`, within kMaxBucketScores.
  void File(int index, const ScoreData& score);
  void OnScoreRatioRetrieved(bool ok, int ratio);
  struct PendingBoard;
  ScoreSet Board(bool ok, const std::optional<ScoreSets>& downloaded, int reference);
  engine::Sequence BoardDeadline(std::shared_ptr<PendingBoard> pending);
  // The source of a download: the bots alone after a failure or with the test switch on, else
  // the downloaded sets (checked, and as many as the bots) topped up with the bots.
  const ScoreSets& Source(bool ok, const std::optional<ScoreSets>& downloaded, const ScoreSets& bots);
  // The bots of a download of `scoreRange` around `reference`, made over the records kept for
  // that range, so the rivals' downloads allocate nothing once those are at size.
  const ScoreSets& Bots(int reference, ScoreRanges scoreRange);
  void Send(const ScoreData& score);
  double Now() const;
  ScoreGenerator& Generator();

  std::map<int, ScoreData> pendingUploads_;
  // Kept between requests: the answers waited for, the bots of each range, the checked download
  // and the indices of the scores a pick chooses from.
  ParkedCallbacks<ScoreCallback> firstPicks_;
  ParkedCallbacks<PendingDownload> downloads_;
  ScoreSets allBandBots_;
  ScoreSets topBandBots_;
  ScoreSets downloaded_;
  std::vector<size_t> candidates_;
};
