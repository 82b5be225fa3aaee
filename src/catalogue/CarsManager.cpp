/*
 * Keeps which cars are owned, which one is current and how far each is upgraded, all by car index.
 * LoadSaved starts from the defaults and lays the stored texts over them; from then on each change
 * is made in memory and its whole list is written back at once. The length of carPrice decides how
 * many cars exist, so it must be filled before Awake. Unlocks and upgrades go through guarded
 * texts, the current car through a plain integer. Cloud text is merged so that it can add cars and
 * levels but not take them away.
 */
#include "catalogue/CarsManager.h"

#include <algorithm>

#include "catalogue/ManagerSingleton.h"
#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/kv_store.h"

CarsManager* CarsManager::Instance = nullptr;

namespace {
constexpr savetext::Guard kUnlockGuard{CarsManager::kUnlockKey, savekeys::kCarsDigestKey, savekeys::kCarsAddon};
constexpr savetext::Guard kUpgradeGuard{CarsManager::kUpgradesKey, savekeys::kUpgradesDigestKey,
                                        savekeys::kUpgradesAddon};
// Stands in for an unknown car's levels, since GetCarUpgrades returns a reference.
const std::array<int, 4> kNoUpgrades{};
}  // namespace

// Car prices in caps by car index.
std::array<int, CarNames::kCarCount> CarsManager::DefaultPrices() {
  // Follows the order of CarNames: the fifth price, 20000, belongs to car 4. A forgotten entry
  // would still compile, leaving the last car free and the prices after the gap on the wrong cars.
  return {
    4000, 3000, 5500, 13000, 20000, 3000, 2000, 13000, 5500, 13000,
    8500, 4500, 4500, 13000, 8500, 8500, 20000, 20000, 3000, 45500,
    28500, 5500, 500, 16500, 10000, 4500, 10000, 15000, 2000, 10000,
    5500, 3000, 16500, 13000, 33000, 20000, 8500, 7000, 20000, 20000,
    20000, 20000, 20000, 2500, 1000, 3000, 20000, 20500, 10000, 16500,
    18500, 10000, 1500, 13000, 60000, 16500, 13000, 4500, 20000, 2000,
    4500, 22000, 10000, 22000, 18500, 33000, 13000, 10000, 3000, 5500,
    10000, 4500, 5500, 18500, 33000, 60000, 22000, 4500, 5500, 2000,
    1000, 16500, 13000, 18500, 20000, 16500, 15000, 4500, 50000, 10000,
    2000, 24500, 20500, 45500, 26500, 20500, 5500, 3000, 16500, 28500,
    15000, 2000, 2000, 2000, 3000, 20000, 20500, 28500, 3000, 16500,
    80000, 6000, 16500, 4500, 1500, 15000, 2000, 60000, 24500, 16500,
    5500, 22000, 22000, 30000, 15000, 16500, 5500, 20000, 20500, 5500,
    22000, 7000, 15000, 10000, 22000, 20500, 22000, 2000, 3000, 28500,
    13000, 10000, 1500, 10000, 24500, 12000, 15000, 11000, 4500, 33000,
    4000, 4000, 16500,
  };
}

void CarsManager::Awake() {
  // Only the instance that wins the claim sets the frame rate and loads the save.
  if (!singleton::Claim(Instance, this)) return;
  engine::Time::SetTargetFrameRate(60);
  LoadSaved();
  engine::Log::Info("CarsManager ready: ", GetCUCount(), " of ", carsCount, " cars owned, car ", currentCarIndex,
                    " current");
}

void CarsManager::OnDestroy() { singleton::Release(Instance, this); }

// Covers all 153 cars whatever carsCount is. If carPrice is shorter, LoadSaved finds the text too
// long and stays with ResetOwnership.
std::string CarsManager::DefaultUnlockText() {
  std::vector<bool> flags(CarNames::kCarCount, false);
  flags[kAlwaysOwnedA] = flags[kAlwaysOwnedB] = true;
  return savetext::Join(flags, ';');
}

std::string CarsManager::DefaultUpgradeText() {
  std::string out;
  for (int i = 0; i < CarNames::kCarCount; ++i) {
    if (i) out += '#';
    out += "0;0;0;0";
  }
  return out;
}

// The two cars owned from the start are tested against the count first, because carPrice may hold
// too few cars to include them.
void CarsManager::ResetOwnership() {
  carsUnlocked.assign(static_cast<size_t>(carsCount), false);
  if (carsCount > kAlwaysOwnedA) carsUnlocked[kAlwaysOwnedA] = true;
  if (carsCount > kAlwaysOwnedB) carsUnlocked[kAlwaysOwnedB] = true;
}

// Coolness is all or nothing: any level above 0 becomes kMaxLevel. Other slots are only clamped,
// so -3 becomes 0.
int CarsManager::NormalizeLevel(int slot, int level) {
  level = std::clamp(level, 0, kMaxLevel);
  if (slot == kCoolnessSlot && level > 0) level = kMaxLevel;
  return level;
}

// An entry that is missing or not a number leaves its level as the caller set it, and entries past
// the fourth are ignored. "1;;1" thus sets slots 0 and 2 at most and leaves slot 3 alone.
void CarsManager::ReadGroup(std::string_view group, std::array<int, 4>& levels) {
  auto entries = savetext::Split(group, ';');
  for (size_t k = 0; k < levels.size() && k < entries.size(); ++k)
    if (auto v = savetext::ParseInt(entries[k])) levels[k] = NormalizeLevel(static_cast<int>(k), *v);
}

void CarsManager::LoadSaved() {
  carsCount = static_cast<int>(carPrice.size());
  // Defaults go in before the save is read, because the reading below only switches cars on; a
  // flag of 0 cannot take away a car owned from the start.
  ResetOwnership();
  carUpgrade.assign(static_cast<size_t>(carsCount), CarUpgrade());

  std::string text = savetext::LoadGuarded(kUnlockGuard, DefaultUnlockText());
  auto entries = savetext::Split(text, ';');
  // A longer list than there are cars is not applied even in part. A shorter one fills the first
  // cars and is then written back at full length.
  if (entries.size() <= static_cast<size_t>(carsCount)) {
    for (size_t j = 0; j < entries.size(); ++j)
      if (savetext::FlagSet(entries[j])) carsUnlocked[j] = true;
    if (entries.size() < static_cast<size_t>(carsCount)) WriteUnlocks();
  }

  int stored = engine::Prefs::GetInt(kCurrentCarKey, 0);
  // Needs the unlocks loaded above. A stored car that is out of range or not owned falls back to
  // car 0, in memory only.
  currentCarIndex = ValidCar(stored) && carsUnlocked[static_cast<size_t>(stored)] ? stored : 0;

  std::string upgrades = savetext::LoadGuarded(kUpgradeGuard, DefaultUpgradeText());
  auto groups = savetext::Split(upgrades, '#');
  if (groups.size() <= static_cast<size_t>(carsCount)) {
    for (size_t j = 0; j < groups.size(); ++j) ReadGroup(groups[j], carUpgrade[j].level);
    if (groups.size() < static_cast<size_t>(carsCount)) WriteUpgrades();
  }
}

std::string CarsManager::UnlockText() const { return savetext::Join(carsUnlocked, ';'); }

std::string CarsManager::UpgradeText() const {
  std::string out;
  for (size_t i = 0; i < carUpgrade.size(); ++i) {
    if (i) out += '#';
    out += savetext::Join(carUpgrade[i].level, ';');
  }
  return out;
}

void CarsManager::WriteUnlocks() { savetext::WriteGuarded(kUnlockGuard, UnlockText()); }
void CarsManager::WriteUpgrades() { savetext::WriteGuarded(kUpgradeGuard, UpgradeText()); }

// Logs and answers false for an unknown index, so the caller cannot tell it from a locked car.
bool CarsManager::CarUnlocked(int index) const {
  if (!ValidCar(index)) {
    engine::Log::Warning("CarUnlocked: no car ", index);
    return false;
  }
  return carsUnlocked[static_cast<size_t>(index)];
}

void CarsManager::UnlockCar(int index) {
  if (!ValidCar(index)) {
    engine::Log::Warning("UnlockCar: no car ", index);
    return;
  }
  carsUnlocked[static_cast<size_t>(index)] = true;
  WriteUnlocks();
}

int CarsManager::GetCarPrice(int index) const {
  if (!ValidCar(index)) {
    engine::Log::Warning("GetCarPrice: no car ", index);
    return 0;
  }
  return carPrice[static_cast<size_t>(index)];
}

int CarsManager::GetCUCount() const {
  return static_cast<int>(std::count(carsUnlocked.begin(), carsUnlocked.end(), true));
}

// Looks at three fixed indexes, whose asset names are "Police Dodge", "Golf Police" and "UK
// Police", so the result runs from 0 to 3. Reordering the car tables would change what is counted.
int CarsManager::GetPUCount() const {
  int n = 0;
  for (int car : {4, 16, 17})
    if (ValidCar(car) && carsUnlocked[static_cast<size_t>(car)]) ++n;
  return n;
}

// Adds list prices only; upgrades do not count. With the default prices the sum stays below 153 *
// 80000 = 12,240,000, well within an int.
int CarsManager::GetCarValue() const {
  int sum = 0;
  for (int i = 0; i < carsCount; ++i)
    if (carsUnlocked[static_cast<size_t>(i)]) sum += carPrice[static_cast<size_t>(i)];
  return sum;
}

// Takes the index as given, so the caller passes a valid, owned car; those checks are made only
// when the save is loaded.
void CarsManager::ChangeCar(int index) {
  currentCarIndex = index;
  engine::Prefs::SetInt(kCurrentCarKey, index);
}

const std::array<int, 4>& CarsManager::GetCarUpgrades(int index) const {
  if (!ValidCar(index) || static_cast<size_t>(index) >= carUpgrade.size()) {
    engine::Log::Warning("GetCarUpgrades: no car ", index);
    return kNoUpgrades;
  }
  return carUpgrade[static_cast<size_t>(index)].level;
}

int CarsManager::GetUpgradeLevel(int car, int slot) const {
  if (!ValidSlot(slot)) {
    engine::Log::Warning("GetUpgradeLevel: no upgrade slot ", slot);
    return 0;
  }
  return GetCarUpgrades(car)[static_cast<size_t>(slot)];
}

int CarsManager::GetUpgradePrice(int car, int slot) const {
  int level = GetUpgradeLevel(car, slot);
  // upgradePrice is indexed by the level being reached: going from level 0 to 1 costs
  // upgradePrice[1]. At the top there is no next entry to read, hence the 0.
  return level >= kMaxLevel ? 0 : upgradePrice[static_cast<size_t>(level + 1)];
}

int CarsManager::GetDowngradePrice(int car, int slot) const {
  // Uses the entry of the level being given up, the same one GetUpgradePrice read to reach it.
  return upgradePrice[static_cast<size_t>(GetUpgradeLevel(car, slot))];
}

// Moves up one level and returns true when the slot is then at the top, also if it was there
// before. False can mean either more levels to go or a car or slot that does not exist. No price
// is charged here.
bool CarsManager::UpgradeCar(int car, int slot) {
  if (!ValidCar(car) || !ValidSlot(slot)) {
    engine::Log::Warning("UpgradeCar: no car ", car, " slot ", slot);
    return false;
  }
  int& level = carUpgrade[static_cast<size_t>(car)].level[static_cast<size_t>(slot)];
  level = std::clamp(level + 1, 0, kMaxLevel);
  WriteUpgrades();
  return level == kMaxLevel;
}

// Mirrors UpgradeCar: true means the slot is now at 0, and a level already at 0 stays there.
bool CarsManager::DowngradeCar(int car, int slot) {
  if (!ValidCar(car) || !ValidSlot(slot)) {
    engine::Log::Warning("DowngradeCar: no car ", car, " slot ", slot);
    return false;
  }
  int& level = carUpgrade[static_cast<size_t>(car)].level[static_cast<size_t>(slot)];
  level = std::clamp(level - 1, 0, kMaxLevel);
  WriteUpgrades();
  return level == 0;
}

// Jumps straight to the top, in line with NormalizeLevel, which allows nothing between 0 and
// kMaxLevel for this slot.
void CarsManager::UpgradeCoolness(int car) {
  if (!ValidCar(car)) {
    engine::Log::Warning("UpgradeCoolness: no car ", car);
    return;
  }
  carUpgrade[static_cast<size_t>(car)].level[kCoolnessSlot] = kMaxLevel;
  WriteUpgrades();
}

std::string CarsManager::CarsSaveGet() const { return UnlockText(); }

// Only sets flags, so cars owned on either side stay owned: local "1;0;0" with cloud "0;0;1" gives
// "1;0;1". A list that is too long adds nothing, but the local unlocks are still saved.
void CarsManager::CarsSaveParse(std::string_view text) {
  auto entries = savetext::Split(text, ';');
  if (entries.size() <= static_cast<size_t>(carsCount))
    for (size_t j = 0; j < entries.size(); ++j)
      if (savetext::FlagSet(entries[j])) carsUnlocked[j] = true;
  carsUnlocked[kAlwaysOwnedA] = carsUnlocked[kAlwaysOwnedB] = true;
  WriteUnlocks();
}

std::string CarsManager::CarsReset() {
  ResetOwnership();
  WriteUnlocks();
  return UnlockText();
}

std::string CarsManager::UpgradeSaveGet() {
  WriteUpgrades();
  return UpgradeText();
}

void CarsManager::UpgradeSaveParse(std::string_view text) {
  auto groups = savetext::Split(text, '#');
  if (groups.size() > static_cast<size_t>(carsCount)) return;
  for (size_t j = 0; j < groups.size(); ++j) {
    // Starts at zero, so a slot the cloud text lacks loses to the local level in the max below.
    // Local "1;0;0;0" with cloud "0;1" gives "1;1;0;0".
    std::array<int, 4> cloud{};
    ReadGroup(groups[j], cloud);
    auto& local = carUpgrade[j].level;
    for (size_t k = 0; k < local.size(); ++k) local[k] = std::max(local[k], cloud[k]);
  }
  // Runs over all cars, not just the merged ones, so that each coolness level is 0 or kMaxLevel
  // before it is stored.
  for (auto& up : carUpgrade) up.level[kCoolnessSlot] = NormalizeLevel(kCoolnessSlot, up.level[kCoolnessSlot]);
  // Stored at once, full list or not: a merged level must survive a quit before the next save.
  WriteUpgrades();
}

// Puts every slot of every car back to 0 and returns the stored form, as CarsReset does for
// ownership; the two resets are independent of each other.
std::string CarsManager::UpgradeReset() {
  carUpgrade.assign(static_cast<size_t>(carsCount), CarUpgrade());
  WriteUpgrades();
  return UpgradeText();
}
