#pragma once
// The car catalogue, long-lived from boot: which of the 153 cars the player owns, their prices,
// each car's four upgrade levels and the current car. It keeps "carsUnlocked", "currentCar" and
// "carUpgrades" in the store, the two lists guarded by digests, and supplies their cloud pieces.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/CarNames.h"
#include "catalogue/CarSetup.h"
#include "catalogue/SaveKeys.h"
#include "engine/core/component.h"

class CarsManager : public engine::Component {
 public:
  static CarsManager* Instance;

  static constexpr int kAlwaysOwnedA = 0;
  static constexpr int kAlwaysOwnedB = 28;
  static constexpr int kMaxLevel = 5;
  static constexpr int kCoolnessSlot = 3;
  static constexpr std::string_view kUnlockKey = "carsUnlocked";
  static constexpr std::string_view kCurrentCarKey = "currentCar";
  static constexpr std::string_view kUpgradesKey = "carUpgrades";
  static constexpr std::string_view hashKey = savekeys::kCarsDigestKey;
  static constexpr std::string_view upgradeKey = savekeys::kUpgradesDigestKey;

  int currentCarIndex = 0;
  int currentCarColor = 0;
  std::vector<CarUpgrade> carUpgrade;
  std::vector<bool> carsUnlocked;
  int carsCount = CarNames::kCarCount;
  std::array<int, CarNames::kCarCount> carPrice = DefaultPrices();
  std::array<int, 6> upgradePrice = {0, 200, 400, 600, 800, 1000};

  void Awake() override;
  void OnDestroy() override;

  bool CarUnlocked(int index) const;
  void UnlockCar(int index);
  int GetCarPrice(int index) const;
  int GetCUCount() const;
  int GetUnlockCount() const { return GetCUCount(); }
  // How many of the police cars 4, 16 and 17 are owned.
  int GetPUCount() const;
  // The sum of the prices of all owned cars.
  int GetCarValue() const;
  void ChangeCar(int index);
  int GetCar() const { return currentCarIndex; }
  int GetCurrentCarIndex() const { return currentCarIndex; }
  void ChangeCarColor(int index) { currentCarColor = index; }
  int GetCurrentCarColor() const { return currentCarColor; }
  int GetCarsCount() const { return carsCount; }

  // The car's live levels: speed, grip, acceleration, coolness.
  const std::array<int, 4>& GetCarUpgrades(int index) const;
  int GetUpgradeLevel(int car, int slot) const;
  // The price of the next level of the slot; 0 when it is at the top.
  int GetUpgradePrice(int car, int slot) const;
  // The price that was paid for the slot's current level.
  int GetDowngradePrice(int car, int slot) const;
  // True when the slot is then at 5 / at 0.
  bool UpgradeCar(int car, int slot);
  bool DowngradeCar(int car, int slot);
  void UpgradeCoolness(int car);

  // Cloud pieces.
  std::string CarsSaveGet() const;
  void CarsSaveParse(std::string_view text);
  std::string CarsReset();
  std::string UpgradeSaveGet();
  void UpgradeSaveParse(std::string_view text);
  std::string UpgradeReset();

  // Loads the saved state; run when the catalogue wakes.
  void LoadSaved();
  std::string UnlockText() const;
  std::string UpgradeText() const;
  static std::string DefaultUnlockText();
  static std::string DefaultUpgradeText();

 private:
  static std::array<int, CarNames::kCarCount> DefaultPrices();
  bool ValidCar(int index) const { return index >= 0 && index < carsCount; }
  static bool ValidSlot(int slot) { return slot >= 0 && slot < 4; }
  void ResetOwnership();
  void WriteUnlocks();
  void WriteUpgrades();
  // Reads one group "s;g;a;c" into levels, clamped to 0..5 with coolness 0 or 5; entries that are
  // missing or not numbers keep `levels` as given.
  static void ReadGroup(std::string_view group, std::array<int, 4>& levels);
  static int NormalizeLevel(int slot, int level);
};
