/*
 * Tests car ownership, upgrade levels, prices and the current car, both in memory and as they come
 * back from the key-value store. Start destroys the spawned managers and creates CarsManager again
 * on the same store, so what is read after it has been through the store. Tests prepare stored
 * data either through the manager's own methods or by writing to the store directly, with a
 * matching digest where the value is guarded. The cloud tests merge text into a running manager
 * and then start again to see what was kept.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/SaveKeys.h"
#include "catalogue/SaveText.h"
#include "catalogue/catalogue_fixture.h"
#include "engine/core/time.h"

namespace {
using catalogue_testing::CatalogueTest;

class CarsManagerTest : public CatalogueTest {
 protected:
  // Pointers from an earlier Start are dead after this call, so callers must take the new one.
  CarsManager* Start() {
    DestroyManagers();
    return Spawn<CarsManager>("Main/CarsManager");
  }
  // Writes the digest along with the text. Without a match the manager would go back to the
  // default levels, and the parsing of the text would never be tested.
  void StoreUpgrades(const std::string& text) {
    savetext::WriteGuarded({"carUpgrades", savekeys::kUpgradesDigestKey, savekeys::kUpgradesAddon}, text);
  }
  // Puts the given group in front of total - 1 groups of zeros: Groups("1;2", 3) gives
  // "1;2#0;0;0;0#0;0;0;0".
  static std::string Groups(const std::string& first, int total) {
    std::string out = first;
    for (int i = 1; i < total; ++i) out += "#0;0;0;0";
    return out;
  }
};

TEST_F(CarsManagerTest, TablesHaveOneEntryPerCarInTheSameOrder) {
  CarsManager* cars = Start();
  EXPECT_EQ(cars->GetCarsCount(), 153);
  EXPECT_EQ(CarNames::carName.size(), cars->carPrice.size());
  EXPECT_EQ(CarNames::carObjNames.size(), cars->carPrice.size());
  EXPECT_EQ(CarNames::carName[88], "1431 THE RIFFIC");
  EXPECT_EQ(CarNames::carObjNames[88], "Coffin");
  EXPECT_EQ(cars->GetCarPrice(88), 50000);
  EXPECT_EQ(CarNames::carObjNames[152], "Tanuki");
  EXPECT_EQ(cars->GetCarPrice(110), 80000);
  EXPECT_EQ(CarNames::coolSuffix, " Cool");
  for (int n : {0, 1, 2, 56, 299}) EXPECT_GE(CarNames::keyTypes[static_cast<size_t>(n)], 0);
  EXPECT_EQ((std::vector<int>(CarNames::keyTypes.begin(), CarNames::keyTypes.begin() + 10)),
            (std::vector<int>{0, 1, 6, 5, 3, 2, 0, 3, 4, 1}));
  EXPECT_EQ(*std::max_element(CarNames::keyTypes.begin(), CarNames::keyTypes.end()), 6);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(CarsManagerTest, UpgradesStepWithinZeroToFiveAndPricesFollowTheLevel) {
  CarsManager* cars = Start();
  std::vector<int> prices;
  // Prices are read before the step, so level 0 quotes 200 for the step to 1 and level 4 quotes
  // 1000 for the step to 5. UpgradeCar returns true only for the step that reaches the top.
  for (int level = 0; level < 5; ++level) {
    prices.push_back(cars->GetUpgradePrice(7, 1));
    EXPECT_EQ(cars->GetDowngradePrice(7, 1), cars->upgradePrice[static_cast<size_t>(level)]);
    EXPECT_EQ(cars->UpgradeCar(7, 1), level == 4);
  }
  EXPECT_EQ(prices, (std::vector<int>{200, 400, 600, 800, 1000}));
  EXPECT_EQ(cars->GetUpgradePrice(7, 1), 0);
  EXPECT_TRUE(cars->UpgradeCar(7, 1)) << "at 5 it stays at 5 and still reports the top";
  EXPECT_EQ(cars->GetUpgradeLevel(7, 1), 5);
  EXPECT_EQ(cars->GetDowngradePrice(7, 1), 1000);
  EXPECT_FALSE(cars->DowngradeCar(7, 1));
  EXPECT_EQ(cars->GetUpgradeLevel(7, 1), 4);
  EXPECT_TRUE(cars->DowngradeCar(7, 2)) << "at 0 it stays at 0 and reports the bottom";
  EXPECT_EQ(cars->GetUpgradeLevel(7, 2), 0);
  // Coolness is the fourth level and has no steps in between: one call takes it from 0 to 5.
  cars->UpgradeCoolness(7);
  EXPECT_EQ(cars->GetCarUpgrades(7), (std::array<int, 4>{0, 4, 0, 5}));
  // In the stored text '#' separates cars and ';' separates the four levels of a car, so this
  // reads level 1 of car 7.
  EXPECT_EQ(savetext::Split(savetext::Split(store().GetString("carUpgrades"), '#')[7], ';')[1], "4");
  // Out-of-range indexes are refused with a safe answer.
  EXPECT_EQ(cars->GetUpgradeLevel(153, 0), 0);
  EXPECT_EQ(cars->GetUpgradeLevel(0, 4), 0);
  EXPECT_FALSE(cars->UpgradeCar(-1, 0));
  // An unknown upgrade kind counts as level 0, which is why the price is that of the first step.
  EXPECT_EQ(cars->GetUpgradePrice(0, 9), 200);
}

TEST_F(CarsManagerTest, StoredLevelsAreClampedAndCoolnessIsZeroOrFive) {
  struct Case {
    const char* group;
    std::array<int, 4> levels;
  };
  // Levels are clamped to 0..5, so 9 gives 5 and -4 gives 0, while a positive coolness such as 2
  // becomes 5. Text that is no number, an empty field and a missing field read as 0, and a fifth
  // field is ignored. The last row uses both ends of the int range.
  const Case cases[] = {
      {"3;1;0;2", {3, 1, 0, 5}},  {"9;-4;5;7", {5, 0, 5, 5}},  {"x;2;;1", {0, 2, 0, 5}},
      {"1;2", {1, 2, 0, 0}},      {"0;0;0;0;4", {0, 0, 0, 0}}, {"2147483647;0;0;-2147483648", {5, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    StoreUpgrades(Groups(c.group, 153));
    CarsManager* cars = Start();
    EXPECT_EQ(cars->GetCarUpgrades(0), c.levels) << c.group;
    EXPECT_GE(cars->GetDowngradePrice(0, 0), 0);
  }
}

TEST_F(CarsManagerTest, CurrentCarFallsBackToCarZeroWhenNotOwnedOrUnknown) {
  // Car 5 exists but is not owned, 153 is one past the last car, and 28 is owned from the start.
  for (int stored : {5, 153, -1, 28}) {
    store().SetInt("currentCar", stored);
    CarsManager* cars = Start();
    EXPECT_EQ(cars->currentCarIndex, stored == 28 ? 28 : 0) << stored;
  }
  CarsManager* cars = Start();
  // The car must be owned before it is chosen, or the next Start would fall back to car 0.
  cars->UnlockCar(5);
  cars->ChangeCar(5);
  EXPECT_EQ(store().GetInt("currentCar"), 5);
  EXPECT_EQ(Start()->currentCarIndex, 5);
}

TEST_F(CarsManagerTest, OwnershipCountsAndValue) {
  CarsManager* cars = Start();
  EXPECT_EQ(cars->GetCarValue(), 4000 + 2000);
  EXPECT_EQ(cars->GetPUCount(), 0);
  for (int car : {4, 17, 30}) cars->UnlockCar(car);
  // GetPUCount takes in only two of these three cars. The other two counts include the free cars:
  // 2 + 3 = 5.
  EXPECT_EQ(cars->GetPUCount(), 2);
  EXPECT_EQ(cars->GetCUCount(), 5);
  EXPECT_EQ(cars->GetUnlockCount(), 5);
  // Some of these cars are owned already. The total must still hold each price just once.
  for (int car = 0; car < 153; ++car) cars->UnlockCar(car);
  EXPECT_EQ(cars->GetCarValue(), std::accumulate(cars->carPrice.begin(), cars->carPrice.end(), 0));
}

TEST_F(CarsManagerTest, CloudUnlocksMergeAsAUnionAndResetKeepsTheTwoFreeCars) {
  CarsManager* cars = Start();
  cars->UnlockCar(6);
  std::vector<std::string> cloud(153, "0");
  cloud[5] = "1";
  // Zeros for the free cars show that a merge can add cars but not take them away.
  cloud[0] = cloud[28] = "0";
  cars->CarsSaveParse(savetext::Join(cloud, ';'));
  EXPECT_TRUE(cars->CarUnlocked(5));
  EXPECT_TRUE(cars->CarUnlocked(6));
  EXPECT_TRUE(cars->CarUnlocked(0));
  EXPECT_TRUE(cars->CarUnlocked(28));
  cars->CarsSaveParse("0;0;1");  // a shorter list merges what it has
  EXPECT_TRUE(cars->CarUnlocked(2));
  // 154 entries for 153 cars: the list is refused as a whole, not cut to length, so car 100 stays
  // locked.
  cars->CarsSaveParse(std::string(savetext::Join(std::vector<std::string>(154, "1"), ';')));  // longer: nothing
  EXPECT_FALSE(cars->CarUnlocked(100));
  // The five are cars 0, 2, 5, 6 and 28.
  EXPECT_EQ(Start()->GetCUCount(), 5) << "the merge is stored with its digest";

  cars = Start();
  cars->ChangeCar(5);
  std::string reset = cars->CarsReset();
  EXPECT_EQ(reset, CarsManager::DefaultUnlockText());
  EXPECT_EQ(cars->currentCarIndex, 5) << "the reset leaves the current car alone";
  EXPECT_EQ(Start()->GetCUCount(), 2);
}

TEST_F(CarsManagerTest, CloudUpgradesKeepTheHigherLevelAndSurviveARestartOnceTheCloudTextIsBuilt) {
  CarsManager* cars = Start();
  cars->UpgradeCar(1, 0);
  cars->UpgradeCar(1, 0);
  cars->UpgradeCar(1, 1);
  // Car 1 holds 2;1;0;0 and the cloud brings 1;3;9;2. The higher of each pair wins after clamping,
  // so 9 counts as 5 and coolness 2 as 5, which gives 2;3;5;5.
  std::string cloud = "0;0;0;0#1;3;9;2";
  for (int i = 2; i < 153; ++i) cloud += i == 2 ? "#4;0;0;0" : "#0;0;0;0";
  cars->UpgradeSaveParse(cloud);
  EXPECT_EQ(cars->GetCarUpgrades(1), (std::array<int, 4>{2, 3, 5, 5}));
  EXPECT_EQ(cars->GetCarUpgrades(2), (std::array<int, 4>{4, 0, 0, 0}));
  // Must come before the restart: the merged levels are expected in the store only once this text
  // has been built.
  std::string built = cars->UpgradeSaveGet();
  cars = Start();
  EXPECT_EQ(cars->GetCarUpgrades(1), (std::array<int, 4>{2, 3, 5, 5}));
  EXPECT_EQ(cars->UpgradeText(), built);

  cars->UpgradeSaveParse("5;5;5;5");  // one group: merged and stored at once
  EXPECT_EQ(Start()->GetCarUpgrades(0), (std::array<int, 4>{5, 5, 5, 5}));
  cars = Start();
  cars->UpgradeSaveParse(Groups("0;0;0;0", 154).replace(0, 7, "1;1;1;1"));  // longer: nothing
  EXPECT_EQ(cars->GetCarUpgrades(0), (std::array<int, 4>{5, 5, 5, 5}));

  EXPECT_EQ(cars->UpgradeReset(), CarsManager::DefaultUpgradeText());
  EXPECT_EQ(Start()->GetCarUpgrades(1), (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
