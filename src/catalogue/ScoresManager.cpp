/*
 * Keeps currencies, records and lifetime statistics in memory and writes changes to them through
 * to the preference store. LoadSaved has to run before the rest, because it sizes the per-car and
 * per-track vectors that later methods index. Balance changes go through one writer that renews
 * their digest, while a finished run feeds its score and its statistics in separately. For the
 * cloud, the vectors become text and are merged back by keeping the larger value, after which the
 * merged lists are stored whole.
 */
#include "catalogue/ScoresManager.h"

#include <algorithm>
#include <cmath>

#include "car/CarMovement.h"
#include "catalogue/AnalyticsEvents.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ManagerSingleton.h"
#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/kv_store.h"
#include "menu/MenuAnimController.h"
#include "online/GPG.h"
#include "online/RemoteConfigManager.h"
#include "run/IngameController.h"
#include "run/LevelingManager.h"

ScoresManager* ScoresManager::Instance = nullptr;
bool ScoresManager::isZenMode = false;

namespace {
// Each of these prefixes is followed by a car or track index to make the stored key. Changing one,
// or the order of cars or tracks, would detach the statistics already saved.
constexpr std::string_view kCarDistance = "totalCarDistance";
constexpr std::string_view kCarDrives = "totalCarDrives";
constexpr std::string_view kCarPoints = "totalCarPoints";
constexpr std::string_view kTrackDistance = "totalTrackDistance";
constexpr std::string_view kTrackDrives = "totalTrackDrives";
// Location scenes follow the boot and the menu scenes in track order.
constexpr int kFirstLocationScene = 2;
// Seasonal scenes stand after the run scenes and count for their location's track.
struct SeasonalScene {
  std::string_view scene;
  int track;
};
constexpr SeasonalScene kSeasonalScenes[] = {{"scene_japan_hanami", 3}};

// The name is tried first because a seasonal scene's build index says nothing about its track.
// Build index 2 gives track 0, and scene_japan_hanami gives 3, the place of japan_01 in
// trackNames. Build indexes 0 and 1 give -2 and -1, which ValidTrack turns down.
int TrackOfScene(const engine::Scene& scene) {
  for (const SeasonalScene& s : kSeasonalScenes)
    if (s.scene == scene.name) return s.track;
  return scene.buildIndex - kFirstLocationScene;
}

using Batch = std::vector<std::pair<std::string, engine::StoredValue>>;

// Counts and totals never run below zero; a hand-edited negative one reads as zero.
int Count(std::string_view key, int stored) {
  if (stored >= 0) return stored;
  engine::Log::Warning("save: '", engine::Printable(key), "' holds ", stored, ", below zero; read as 0");
  return 0;
}
int StoredCount(const std::string& key) { return Count(key, engine::Prefs::GetInt(key, 0)); }

// Cloud merge of one list: each present entry raises the local one; a longer list, or an empty
// one, is ignored, and an entry that is not a number leaves its local value.
template <class T>
void MergeLarger(std::string_view text, std::vector<T>& local) {
  if (text.empty()) return;
  auto entries = savetext::Split(text, ';');
  // More entries than local holds would run past its end; fewer leave the remaining values alone.
  // Local values 5, 7, 0 merged with "9;x" become 9, 7, 0.
  if (entries.size() > local.size()) return;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Point totals are 64-bit: ParseInt would find no number in an entry beyond the range of int,
    // and the merge would pass over it.
    if constexpr (std::is_same_v<T, int64_t>) {
      if (auto v = savetext::ParseInt64(entries[i])) local[i] = std::max(local[i], *v);
    } else {
      if (auto v = savetext::ParseInt(entries[i])) local[i] = std::max(local[i], *v);
    }
  }
}
}  // namespace

void ScoresManager::Awake() {
  // Only the instance that wins the claim loads the save, so a refused one neither reads nor
  // rewrites the balances.
  if (!singleton::Claim(Instance, this)) return;
  LoadSaved();
  engine::Log::Info("ScoresManager ready: ", currentMoney, " caps, ", currentPostcards, " postcards");
}

void ScoresManager::OnDestroy() { singleton::Release(Instance, this); }

// For 500 caps and 5 postcards the digested text is "500--5" and then the addon. Without the
// dashes, 12 and 3 would give the same text as 1 and 23. Any change to this form makes every
// stored digest mismatch and resets the balances.
std::string ScoresManager::CurrencyDigest(int caps, int postcards) {
  return savetext::Digest(std::to_string(caps) + "--" + std::to_string(postcards), savekeys::kCurrencyAddon);
}

// Prefix "totalCarDrives" and index 7 give "totalCarDrives7".
std::string ScoresManager::CarStatKey(std::string_view prefix, int index) {
  std::string key(prefix);
  key += std::to_string(index);
  return key;
}

// Returns -1 for a map id that is not in the list, so callers must test the result before using it
// as an index.
int ScoresManager::TrackIndexOf(std::string_view mapId) const {
  for (size_t i = 0; i < trackNames.size(); ++i)
    if (trackNames[i] == mapId) return static_cast<int>(i);
  return -1;
}

void ScoresManager::LoadSaved() {
  auto& store = engine::Prefs::Store();
  // Taken from the list itself, so that ValidTrack and the vectors sized below agree with
  // trackNames.
  TracksCount = static_cast<int>(trackNames.size());
  isZenMode = store.GetInt(kZenModeKey, 0) == 1;

  currentMoney = store.GetInt(moneyKey, kDefaultMoney);
  currentPostcards = store.GetInt(postcardKey, kDefaultPostcards);
  // The digest is compared with the numbers exactly as read, defaults standing in for missing
  // ones. Correcting a value before this test would make the digest fail.
  if (store.GetString(hashKey) != CurrencyDigest(currentMoney, currentPostcards)) {
    // With neither balance stored, as on a first start, the defaults are written without a
    // warning.
    if (store.HasKey(moneyKey) || store.HasKey(postcardKey))
      savetext::ReportMismatch(moneyKey, hashKey, "the caps and postcards start again from 500 and 5");
    currentMoney = kDefaultMoney;
    currentPostcards = kDefaultPostcards;
    WriteCurrencies();
  }
  // These three counts have no digest; the one check on them is that they are not below zero.
  currentDonuts = Count(donutKey, store.GetInt(donutKey, 0));
  currentRobots = Count(robotKey, store.GetInt(robotKey, 0));
  currentCoffins = Count(coffinKey, store.GetInt(coffinKey, 0));

  // The car list may not be there yet at this point, in which case the fixed number of cars is
  // used. carsCount then bounds ValidCar and the vectors alike.
  carsCount = CarsManager::Instance ? CarsManager::Instance->GetCarsCount() : CarNames::kCarCount;
  auto cars = static_cast<size_t>(carsCount), tracks = static_cast<size_t>(TracksCount);
  // assign replaces old contents as well as setting the size, so a repeated LoadSaved starts from
  // clean vectors.
  totalCarDistance.assign(cars, 0);
  totalCarDrives.assign(cars, 0);
  totalCarPoints.assign(cars, 0);
  for (int i = 0; i < carsCount; ++i) {
    auto at = static_cast<size_t>(i);
    totalCarDistance[at] = StoredCount(CarStatKey(kCarDistance, i));
    totalCarDrives[at] = StoredCount(CarStatKey(kCarDrives, i));
    std::string pointsKey = CarStatKey(kCarPoints, i);
    // Points are stored as text and parsed to 64 bits. Text that is no number, or a negative one,
    // reads as 0, here without the warning that Count logs.
    totalCarPoints[at] = std::max<int64_t>(0, savetext::ParseInt64(store.GetString(pointsKey, "0")).value_or(0));
  }
  totalTrackDistance.assign(tracks, 0);
  totalTrackDrives.assign(tracks, 0);
  recordValues.assign(tracks, 0);
  postsValues.assign(tracks, 0);
  for (int i = 0; i < TracksCount; ++i) {
    auto at = static_cast<size_t>(i);
    totalTrackDistance[at] = StoredCount(CarStatKey(kTrackDistance, i));
    totalTrackDrives[at] = StoredCount(CarStatKey(kTrackDrives, i));
    // Records and postcards are keyed by map id, not by index as the statistics are, so their keys
    // do not depend on the order of the tracks.
    recordValues[at] = StoredCount(scoreName + trackNames[at]);
    postsValues[at] = StoredCount(postsName + trackNames[at]);
  }
}

// ---- currencies -----------------------------------------------------------------------------

// Both balances and their digest always go together, the digest made of exactly the two numbers
// written beside it: a digest of one fresh balance and one stale one would reset both at the next
// start.
void ScoresManager::WriteCurrencies(std::vector<std::pair<std::string, engine::StoredValue>> alsoWrite) {
  // alsoWrite is this call's own vector, so the balances can be appended to the caller's entries
  // and stored in the same batch.
  alsoWrite.emplace_back(std::string(moneyKey), currentMoney);
  alsoWrite.emplace_back(std::string(postcardKey), currentPostcards);
  alsoWrite.emplace_back(std::string(hashKey), CurrencyDigest(currentMoney, currentPostcards));
  engine::Prefs::WriteBatch(alsoWrite);
  // The menu is told last, once the new balances are in memory and handed to the store.
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
}

// A negative amount takes caps away. The sum saturates instead of wrapping round, and the returned
// value is the new balance.
int ScoresManager::AddMoney(int amount) {
  currentMoney = engine::SaturatingAdd(currentMoney, amount);
  WriteCurrencies();
  return currentMoney;
}

int ScoresManager::AddPostcards(int amount) {
  currentPostcards = engine::SaturatingAdd(currentPostcards, amount);
  WriteCurrencies();
  return currentPostcards;
}

int ScoresManager::AddPostcards(int amount, const std::string& mapId) {
  currentPostcards = engine::SaturatingAdd(currentPostcards, amount);
  std::string trackKey = postsName + mapId;
  // The track's total is built from the stored number, so a map id missing from trackNames still
  // gets its total saved; just the in-memory list has no place for it.
  int trackTotal = engine::SaturatingAdd(engine::Prefs::GetInt(trackKey, 0), amount);
  if (int track = TrackIndexOf(mapId); track >= 0) postsValues[static_cast<size_t>(track)] = trackTotal;
  // The track total travels with the balance and its digest, so the postcards owned and those
  // credited to the track are stored together.
  WriteCurrencies({{trackKey, trackTotal}});
  return currentPostcards;
}

void ScoresManager::ResetPostcards() {
  currentPostcards = 0;
  WriteCurrencies();
}

// Replaces the caps with half the car value, ties going to the even number: 501 gives 250.5 and so
// 250, 503 gives 251.5 and so 252. Without a CarsManager the balance ends at 0.
int ScoresManager::ResetMoney() {
  int value = CarsManager::Instance ? CarsManager::Instance->GetCarValue() : 0;
  // Cleared in memory only; AddMoney then stores the final balance, so the zero is not written on
  // its own way there.
  currentMoney = 0;
  return AddMoney(static_cast<int>(engine::RoundHalfEven(value * 0.5)));
}

void ScoresManager::NoMoney() {
  currentMoney = 0;
  // Adding 0 is what stores the cleared balance. Caps and postcards are written in two steps, each
  // with a digest that fits the pair at that moment.
  AddMoney(0);
  currentPostcards = 0;
  AddPostcards(0);
}

// Stored at once under its own key; doughnuts are not part of the currency digest, so
// WriteCurrencies is not needed.
int ScoresManager::AddDonuts(int n) {
  currentDonuts = engine::SaturatingAdd(currentDonuts, n);
  engine::Prefs::SetInt(donutKey, currentDonuts);
  return currentDonuts;
}

void ScoresManager::ResetDonuts() {
  currentDonuts = 0;
  engine::Prefs::SetInt(donutKey, currentDonuts);
}

int ScoresManager::AddRobots(int n) {
  currentRobots = engine::SaturatingAdd(currentRobots, n);
  engine::Prefs::SetInt(robotKey, currentRobots);
  // The achievement moves on only when a single robot is added; larger or negative amounts change
  // the count alone.
  if (n == 1 && GPG::Instance) GPG::Instance->IncrementAch(std::string(kRobotAchievement), 1);
  return currentRobots;
}

void ScoresManager::ResetRobots() {
  currentRobots = 0;
  engine::Prefs::SetInt(robotKey, currentRobots);
}

void ScoresManager::AddCoffin(int n) {
  currentCoffins = engine::SaturatingAdd(currentCoffins, n);
  engine::Prefs::SetInt(coffinKey, currentCoffins);
  CarsManager* cars = CarsManager::Instance;
  // The fourteenth coffin unlocks the car: 13 plus 1 passes this test. A car already unlocked
  // stops here, so the banner is not shown again, and if the car list is absent a later call makes
  // up for it.
  if (currentCoffins < kCoffinsForCar || !cars || cars->CarUnlocked(kCoffinCar)) return;
  cars->UnlockCar(kCoffinCar);
  if (IngameController::Instance) IngameController::Instance->ShowAchievement(std::string(kCoffinBanner));
}

// Clears the run's counters in memory only; the saved balances and doughnuts stay as they are.
void ScoresManager::ResetCoins() { coinsCollected = donutsCollected = fuelCollected = serviceCollected = 0; }

// ---- records and statistics -----------------------------------------------------------------

bool ScoresManager::SaveScore(int score, const std::string& carSetupName, const std::string& mapId, float runTime) {
  auto& store = engine::Prefs::Store();
  // Two bests are kept: one under scoreName and map id, one under the same key with the car setup
  // name added.
  std::string trackKey = scoreName + mapId;
  std::string carKey = trackKey + carSetupName;
  int best = store.GetInt(trackKey, 0);
  int carBest = store.GetInt(carKey, 0);
  int track = TrackIndexOf(mapId);
  AnalyticsEvents::Data data = {
      {"points", score},
      {"difficulty", CarMovement::Instance ? CarMovement::Instance->roadDiff : -1},
      {"time", static_cast<int>(engine::RoundHalfEven(runTime))},
      {"car", carSetupName},
  };
  // A zen run is reported under its own event name and leaves before any record is stored or sent
  // on, so it cannot return true.
  if (isZenMode) {
    AnalyticsEvents::Send(mapId + "_zen", data);
    return false;
  }
  // Equalling the best is no record. The result speaks of the track's best alone, not of the car's
  // best below.
  bool record = score > best;
  if (record) {
    store.SetInt(trackKey, score);
    // Keeps the list that goes to the cloud in step with the stored record; an unknown map id has
    // no place in it.
    if (track >= 0) recordValues[static_cast<size_t>(track)] = score;
  }
  if (score > carBest) store.SetInt(carKey, score);
  // Every score outside zen mode is passed on, whether or not it beat the local best.
  if (GPG::Instance) GPG::Instance->SaveScore(score);
  AnalyticsEvents::Send(mapId, data);
  return record;
}

void ScoresManager::SaveStats(float distanceKm, float points, int carIndex) {
  int track = TrackOfScene(engine::SceneManager::GetActiveScene());
  // Leaves silently, since a scene that is no track, such as the menu, has no statistics to add
  // to.
  if (!ValidTrack(track)) return;
  if (!ValidCar(carIndex)) {
    engine::Log::Warning("SaveStats: no car ", carIndex, "; nothing recorded");
    return;
  }
  // A distance that is no number, or below zero, credits nothing rather than taking away.
  int tenths = std::max(0, engine::RoundToInt(static_cast<double>(distanceKm) * 10.0));
  if (LevelingManager::Instance) {
    // Challenges get the rounded distance, 13 tenths as 1.3 km, so they advance by the same amount
    // as the totals below.
    LevelingManager::Instance->ReportProgress(ChallengeType::Drive, static_cast<float>(tenths) * 0.1f, true);
    // The run's challenge progress is kept with its statistics, not only when a level panel shows.
    LevelingManager::Instance->SaveProgress();
  }
  auto car = static_cast<size_t>(carIndex), at = static_cast<size_t>(track);
  totalCarDistance[car] = engine::SaturatingAdd(totalCarDistance[car], tenths);
  totalCarDrives[car] = engine::SaturatingAdd(totalCarDrives[car], 1);
  totalCarPoints[car] = engine::SaturatingAdd(static_cast<long long>(totalCarPoints[car]), engine::RoundHalfEven(points));
  totalTrackDistance[at] = engine::SaturatingAdd(totalTrackDistance[at], tenths);
  totalTrackDrives[at] = engine::SaturatingAdd(totalTrackDrives[at], 1);
  // One batch for all five values, so that the car's and the track's totals for this run are
  // stored together.
  engine::Prefs::WriteBatch({
      {CarStatKey(kCarDistance, carIndex), totalCarDistance[car]},
      {CarStatKey(kCarDrives, carIndex), totalCarDrives[car]},
      {CarStatKey(kCarPoints, carIndex), std::to_string(totalCarPoints[car])},
      {CarStatKey(kTrackDistance, track), totalTrackDistance[at]},
      {CarStatKey(kTrackDrives, track), totalTrackDrives[at]},
  });
}

bool ScoresManager::HalfRecord(int score, const std::string& mapId) const {
  // Strictly more than half: with a record of 101, a score of 51 passes and 50 does not. With no
  // record yet, any score above 0 passes.
  return GetRecord(mapId) * 0.5 < score;
}

int ScoresManager::GetRecord(const std::string& mapId) const {
  // Asked at every run's end: the key is put together in a kept buffer.
  recordKey_.assign(scoreName).append(mapId);
  return engine::Prefs::GetInt(recordKey_, 0);
}

int ScoresManager::GetRecord(int track) const {
  // Track 0 is a valid index, and an index out of range reads as a record of 0.
  if (!ValidTrack(track)) return 0;
  return GetRecord(trackNames[static_cast<size_t>(track)]);
}

int ScoresManager::GetTrackPosts(int track) const {
  if (!ValidTrack(track)) return 0;
  return engine::Prefs::GetInt(postsName + trackNames[static_cast<size_t>(track)], 0);
}

void ScoresManager::GPGLoadedRecords(int track, int score) {
  if (!ValidTrack(track)) {
    engine::Log::Warning("GPGLoadedRecords: no track ", track);
    return;
  }
  std::string key = scoreName + trackNames[static_cast<size_t>(track)];
  // A loaded score can only raise the local one; an equal or lower score changes nothing.
  if (engine::Prefs::GetInt(key, 0) >= score) return;
  engine::Prefs::SetInt(key, score);
  recordValues[static_cast<size_t>(track)] = score;
}

std::string ScoresManager::GetTrackID(int track) const {
  if (!ValidTrack(track)) {
    engine::Log::Warning("GetTrackID: no track ", track);
    return {};
  }
  const std::string& mapId = trackNames[static_cast<size_t>(track)];
  // The remote configuration may put another id in place of the map id. Records are still kept
  // under the plain map id from trackNames.
  if (auto* config = RemoteConfigs::RemoteConfigManager::Instance) return config->GetCurrentKeyIDOverride(mapId);
  return mapId;
}

float ScoresManager::GetCarTotalDistance(int car) const {
  // Turns the stored tenths back into kilometres: 13 gives 1.3. An unknown car reads as 0.
  return ValidCar(car) ? static_cast<float>(totalCarDistance[static_cast<size_t>(car)]) * 0.1f : 0.0f;
}
float ScoresManager::GetTrackTotalDistance(int track) const {
  return ValidTrack(track) ? static_cast<float>(totalTrackDistance[static_cast<size_t>(track)]) * 0.1f : 0.0f;
}
int ScoresManager::GetCarTotalDrives(int car) const {
  return ValidCar(car) ? totalCarDrives[static_cast<size_t>(car)] : 0;
}
int ScoresManager::GetTrackTotalDrives(int track) const {
  return ValidTrack(track) ? totalTrackDrives[static_cast<size_t>(track)] : 0;
}
int64_t ScoresManager::GetCarTotalPoints(int car) const {
  return ValidCar(car) ? totalCarPoints[static_cast<size_t>(car)] : 0;
}
// Sums over the tracks alone, since SaveStats credits each drive to both a car and a track and
// adding both lists would count it twice.
int ScoresManager::GetTotalDrives() const {
  int sum = 0;
  for (int d : totalTrackDrives) sum = engine::SaturatingAdd(sum, d);
  return sum;
}
float ScoresManager::GetTotalDistance() const {
  // Summed in a wider integer so that several large track totals cannot overflow, and turned into
  // kilometres only once at the end.
  long long sum = 0;
  for (int d : totalTrackDistance) sum += d;
  return static_cast<float>(sum) * 0.1f;
}

// ---- cloud pieces ---------------------------------------------------------------------------

std::string ScoresManager::StatsSaveGet() const {
  // Five lists parted by "$", in the same order as the parameters of StatsSaveParse. Two cars with
  // 13 and 0 tenths start the text with "13;0$". The order has to stay, as the lists carry no
  // names.
  return savetext::Join(totalCarDistance, ';') + "$" + savetext::Join(totalCarDrives, ';') + "$" +
         savetext::Join(totalCarPoints, ';') + "$" + savetext::Join(totalTrackDistance, ';') + "$" +
         savetext::Join(totalTrackDrives, ';');
}

void ScoresManager::StatsSaveParse(std::string_view carDistances, std::string_view carDrives,
                                   std::string_view carPoints, std::string_view trackDistances,
                                   std::string_view trackDrives) {
  // Taking the larger value makes a repeated merge harmless: the same text applied twice gives the
  // same totals.
  MergeLarger(carDistances, totalCarDistance);
  MergeLarger(carDrives, totalCarDrives);
  MergeLarger(carPoints, totalCarPoints);
  MergeLarger(trackDistances, totalTrackDistance);
  MergeLarger(trackDrives, totalTrackDrives);
  WriteAllStats();
}

void ScoresManager::WriteAllStats() {
  Batch batch;
  // Three entries per car and two per track.
  batch.reserve(static_cast<size_t>(carsCount) * 3 + static_cast<size_t>(TracksCount) * 2);
  for (int i = 0; i < carsCount; ++i) {
    auto at = static_cast<size_t>(i);
    batch.emplace_back(CarStatKey(kCarDistance, i), totalCarDistance[at]);
    batch.emplace_back(CarStatKey(kCarDrives, i), totalCarDrives[at]);
    // Written as text because LoadSaved reads the points with GetString; the other statistics are
    // read as ints.
    batch.emplace_back(CarStatKey(kCarPoints, i), std::to_string(totalCarPoints[at]));
  }
  for (int i = 0; i < TracksCount; ++i) {
    auto at = static_cast<size_t>(i);
    batch.emplace_back(CarStatKey(kTrackDistance, i), totalTrackDistance[at]);
    batch.emplace_back(CarStatKey(kTrackDrives, i), totalTrackDrives[at]);
  }
  engine::Prefs::WriteBatch(batch);
}

std::string ScoresManager::StatsReset() {
  // The vectors are filled with zeros, not emptied, so their sizes still match carsCount and
  // TracksCount for the write that follows.
  std::fill(totalCarDistance.begin(), totalCarDistance.end(), 0);
  std::fill(totalCarDrives.begin(), totalCarDrives.end(), 0);
  std::fill(totalCarPoints.begin(), totalCarPoints.end(), 0);
  std::fill(totalTrackDistance.begin(), totalTrackDistance.end(), 0);
  std::fill(totalTrackDrives.begin(), totalTrackDrives.end(), 0);
  WriteAllStats();
  // Returns the cleared state in cloud form, so the caller can pass it on directly.
  return StatsSaveGet();
}

std::string ScoresManager::TrackStatsSaveGet() const {
  // Records first, then postcards, parted by "$" as TrackStatsSaveParse takes them.
  return savetext::Join(recordValues, ';') + "$" + savetext::Join(postsValues, ';');
}

void ScoresManager::TrackStatsSaveParse(std::string_view records, std::string_view postcards) {
  MergeLarger(records, recordValues);
  MergeLarger(postcards, postsValues);
  // Stores the merged lists under the map id keys, where GetRecord and GetTrackPosts read them
  // straight from the store.
  WriteTrackStats();
}

void ScoresManager::WriteTrackStats() {
  Batch batch;
  for (int i = 0; i < TracksCount; ++i) {
    auto at = static_cast<size_t>(i);
    batch.emplace_back(scoreName + trackNames[at], recordValues[at]);
    batch.emplace_back(postsName + trackNames[at], postsValues[at]);
  }
  engine::Prefs::WriteBatch(batch);
}

std::string ScoresManager::TrackStatsReset() {
  // Clears the postcards per track; the records keep their values and are written again unchanged,
  // and the currency balance is not touched.
  std::fill(postsValues.begin(), postsValues.end(), 0);
  WriteTrackStats();
  return TrackStatsSaveGet();
}
