#pragma once
// The score store, long-lived from boot: the currencies (caps and postcards guarded together by
// one digest, doughnuts, robots, coffins), the counters of the current run, the best scores per
// track and per track and car, the postcards per track, and the lifetime statistics per car and
// per track. It also owns the list of track map ids and the zen-mode flag.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SaveKeys.h"
#include "engine/core/component.h"
#include "engine/storage/kv_store.h"

class ScoresManager : public engine::Component {
 public:
  static ScoresManager* Instance;
  static bool isZenMode;

  static constexpr int kDefaultMoney = 500;
  static constexpr int kDefaultPostcards = 5;
  static constexpr int kCoffinCar = 88;
  static constexpr int kCoffinsForCar = 14;
  static constexpr std::string_view kZenModeKey = "isZenModeOn";
  static constexpr std::string_view kCoffinBanner = "THE RIFFIC CAR UNLOCKED!";
  static constexpr std::string_view kRobotAchievement = "achievement_beep_beep";

  std::string scoreName = "bestScoreTestV09";
  std::string postsName = "bestPostsTestV09";
  static constexpr std::string_view moneyKey = savekeys::kMoneyKey;
  static constexpr std::string_view postcardKey = savekeys::kPostcardKey;
  static constexpr std::string_view donutKey = savekeys::kDonutKey;
  static constexpr std::string_view hashKey = savekeys::kCurrencyDigestKey;
  static constexpr std::string_view robotKey = savekeys::kRobotKey;
  static constexpr std::string_view coffinKey = savekeys::kCoffinKey;

  int currentMoney = kDefaultMoney;
  int currentPostcards = kDefaultPostcards;
  int currentDonuts = 0, currentRobots = 0, currentCoffins = 0;
  int coinsCollected = 0, donutsCollected = 0, fuelCollected = 0, serviceCollected = 0;
  int carsCount = 0;
  std::vector<int> totalCarDistance, totalCarDrives;
  std::vector<int64_t> totalCarPoints;
  std::vector<int> totalTrackDistance, totalTrackDrives;
  std::vector<int> recordValues, postsValues;
  std::vector<std::string> trackNames = {"desert_01", "snow_01",   "forest_01", "japan_01",  "vietnam_01",
                                         "france_01", "mars_01",   "poland_01", "mexico_01", "ukraine_01"};
  int TracksCount = 10;

  void Awake() override;
  void OnDestroy() override;

  // Currencies.
  int AddMoney(int amount);
  int AddPostcards(int amount);
  int AddPostcards(int amount, const std::string& mapId);
  void ResetPostcards();
  int ResetMoney();
  void NoMoney();
  int GetMoney() const { return currentMoney; }
  int GetPostcards() const { return currentPostcards; }
  int AddDonuts(int n);
  int AddDonut() { return AddDonuts(1); }
  void ResetDonuts();
  int GetDonuts() const { return currentDonuts; }
  int AddRobots(int n);
  void ResetRobots();
  int GetRobots() const { return currentRobots; }
  void AddCoffin(int n);
  void AddDevCurrency() {}

  // Counters of the current run.
  void ResetCoins();
  void AddCoins(int n) { coinsCollected += n; }
  void AddDonutColl() { ++donutsCollected; }
  void AddFuelColl() { ++fuelCollected; }
  void AddServiceColl() { ++serviceCollected; }
  int GetCoins() const { return coinsCollected; }
  int GetDonutColl() const { return donutsCollected; }
  int GetFuelColl() const { return fuelCollected; }
  int GetServiceColl() const { return serviceCollected; }

  // Records and statistics.
  bool SaveScore(int score, const std::string& carSetupName, const std::string& mapId, float runTime);
  void SaveStats(float distanceKm, float points, int carIndex);
  bool HalfRecord(int score, const std::string& mapId) const;
  int GetRecord(const std::string& mapId) const;
  int GetRecord(int track) const;
  int GetTrackPosts(int track) const;
  void GPGLoadedRecords(int track, int score);
  std::string GetTrackID(int track) const;
  float GetCarTotalDistance(int car) const;
  float GetTrackTotalDistance(int track) const;
  int GetCarTotalDrives(int car) const;
  int GetTrackTotalDrives(int track) const;
  int64_t GetCarTotalPoints(int car) const;
  int GetTotalDrives() const;
  float GetTotalDistance() const;

  // Cloud pieces.
  std::string StatsSaveGet() const;
  void StatsSaveParse(std::string_view carDistances, std::string_view carDrives, std::string_view carPoints,
                      std::string_view trackDistances, std::string_view trackDrives);
  std::string StatsReset();
  std::string TrackStatsSaveGet() const;
  void TrackStatsSaveParse(std::string_view records, std::string_view postcards);
  std::string TrackStatsReset();

  // Loads the saved state; run when the store wakes.
  void LoadSaved();
  // Md5Sum of caps, "--", postcards and the addon.
  static std::string CurrencyDigest(int caps, int postcards);
  static std::string CarStatKey(std::string_view prefix, int index);
  int TrackIndexOf(std::string_view mapId) const;

 private:
  mutable std::string recordKey_;  // GetRecord's key, kept between calls
  bool ValidCar(int car) const { return car >= 0 && car < carsCount; }
  bool ValidTrack(int track) const { return track >= 0 && track < TracksCount; }
  void WriteCurrencies(std::vector<std::pair<std::string, engine::StoredValue>> alsoWrite = {});
  void WriteAllStats();
  void WriteTrackStats();
};
