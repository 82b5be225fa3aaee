// The car picker and the garage's purchases on the menu's own scene: the six shelves, the moves
// over them, the action buttons by the selected car's state, and every purchase with its price,
// its re-check on confirm and what it stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "menu/BuyCarBox.h"
#include "menu/ColorButton.h"
#include "menu/CoolnessButton.h"
#include "menu/DowngradeCarBox.h"
#include "menu/LowMoneyBox.h"
#include "menu/StatsLabel.h"
#include "menu/UpgradeCarBox.h"
#include "menu_fixture.h"
#include "online/GPG.h"
#include "online/GPGSIds.h"
#include "run/LevelingManager.h"

namespace {
using menu_testing::MenuTest;

class CarPickerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    gpg = Spawn<GPG>("Main/GPG");
    levels = Spawn<LevelingManager>("Main/LevelingManager");
    GPG::carsUnlocked = 0;
    GPG::policeUnlocked = 0;
  }
  void Open() {
    OpenMenu(false);
    picker = CarTweener::Instance;
    ASSERT_NE(picker, nullptr);
  }
  // Selects a car as a jump of the picker does, and waits out the move's lock.
  void Select(int car) {
    const int position = picker->GridPositionOf(car);
    ASSERT_GE(position, 0) << car;
    picker->SetCar(position);
    StepSeconds(0.25);
  }
  static bool On(const CarTweener::ObjectRef& o) { return o.Get() && o->activeSelf(); }
  static std::string Text(const CarTweener::TextRef& t) { return t.Get() ? t->text() : "<none>"; }
  // The one action button shown, by its field.
  std::string ShownAction() const {
    std::string shown;
    const std::pair<const char*, const CarTweener::ObjectRef*> buttons[] = {
        {"next", &picker->nextBtn},     {"locked", &picker->lockedBtn}, {"cool", &picker->coolBtn},
        {"police", &picker->policeBtn}, {"level", &picker->levelBtn},   {"robots", &picker->robotsBtn}};
    for (const auto& [name, ref] : buttons)
      if (On(*ref)) shown += shown.empty() ? name : std::string("+") + name;
    return shown;
  }
  bool LowMoneyShown() const { return picker->noMoneyBox->gameObject()->activeSelf(); }

  GPG* gpg = nullptr;
  LevelingManager* levels = nullptr;
  CarTweener* picker = nullptr;
};

TEST_F(CarPickerTest, TheShelvesHoldEveryCarOnceAndCar88OnlyWhenOwned) {
  Open();
  ASSERT_EQ(picker->carIds.size(), 152u);
  EXPECT_EQ(std::count(picker->carIds.begin(), picker->carIds.end(), CarTweener::kCoffinCar), 0);
  const size_t lengths[6] = {21, 26, 19, 20, 31, 35};
  for (size_t j = 0; j < 6; ++j) EXPECT_EQ(picker->carGridIds[j].size(), lengths[j]) << j;
  // Each model stands on its shelf place inside the assembly.
  engine::GameObject* model = picker->carsObjs[129].Get();  // row 1, column 13
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->transform().localPosition(), engine::Vec3(-52, -2, 0));

  cars->UnlockCar(CarTweener::kCoffinCar);
  OpenMenu(false);
  picker = CarTweener::Instance;
  ASSERT_EQ(picker->carIds.size(), 153u);
  std::set<int> all(picker->carIds.begin(), picker->carIds.end());
  EXPECT_EQ(all.size(), 153u) << "every car index once";
  const auto& row = picker->carGridIds[4];
  auto at = std::find(row.begin(), row.end(), CarTweener::kCoffinCar);
  ASSERT_NE(at, row.end());
  EXPECT_EQ(*(at - 1), 61);
  EXPECT_EQ(*(at + 1), 4);
}

TEST_F(CarPickerTest, MovesWrapOverTheRowsAndClampTheColumn) {
  Open();
  EXPECT_EQ(picker->GetCarID(), 0) << "a new save's car";
  EXPECT_EQ(TextOf("CarNumber"), "#001");
  const struct {
    int from;
    const char* move;
    int to;
  } cases[] = {
      {20, "next", 21},  {151, "next", 0},   {0, "prev", 151},  {21, "prev", 20},
      {46, "up", 20},    {151, "down", 20},  {0, "up", 117},    {30, "row3", 66},
  };
  for (const auto& c : cases) {
    picker->SetCar(c.from);
    StepSeconds(0.25);
    const std::string move = c.move;
    if (move == "next") picker->NextCar();
    else if (move == "prev") picker->PrevCar();
    else if (move == "up") picker->UpCar();
    else if (move == "down") picker->DownCar();
    else picker->ChangeRow(3);
    EXPECT_EQ(picker->currentCar, c.to) << c.from << " " << c.move;
    EXPECT_EQ(cars->GetCurrentCarIndex(), picker->carIds[static_cast<size_t>(c.to)]) << "stored as the current car";
    StepSeconds(0.25);
  }
  // A move within 0.18 s of the last is dropped; so is every move once the car is picked.
  picker->SetCar(0);
  StepSeconds(0.25);
  picker->NextCar();
  picker->NextCar();
  EXPECT_EQ(picker->currentCar, 1);
  StepSeconds(0.2);
  picker->CarIsPicked();
  picker->NextCar();
  EXPECT_EQ(picker->currentCar, 1);
  EXPECT_EQ(CarTweener::CarNumber(152), "#153");
  EXPECT_EQ(engine::Prefs::GetInt("currentCar", -1), picker->GetCarID());
}

TEST_F(CarPickerTest, AStoredCarOffTheShelvesFallsBackToTheLastRunsCarOrCarZero) {
  // Car 88 chosen, then lost: the car of the last run when owned, else car 0; stored either way.
  const struct {
    int lastRidden;
    bool owned;
    int shown;
  } cases[] = {{28, true, 28}, {40, false, 0}};
  for (const auto& c : cases) {
    if (c.owned) cars->UnlockCar(c.lastRidden);
    engine::Prefs::SetInt("lastRiddenCar", c.lastRidden);
    cars->ChangeCar(CarTweener::kCoffinCar);
    Open();
    EXPECT_EQ(picker->GetCarID(), c.shown) << c.lastRidden;
    EXPECT_EQ(engine::Prefs::GetInt("currentCar", -1), c.shown);
  }
}

TEST_F(CarPickerTest, TheActionButtonsFollowTheSelectedCarsState) {
  Open();
  const int locked = 22;  // a regular car not owned
  Select(0);
  EXPECT_EQ(ShownAction(), "next");
  EXPECT_TRUE(On(picker->garageBtn));
  Select(locked);
  EXPECT_EQ(ShownAction(), "locked");
  EXPECT_EQ(Text(picker->lockedBtnText), std::to_string(cars->GetCarPrice(locked)));
  EXPECT_TRUE(On(picker->garageOffBtn));
  EXPECT_FALSE(On(picker->garageBtn));

  // A police car below its treats, then with them: the goal writes the unlock flag once shown.
  Select(17);
  EXPECT_EQ(ShownAction(), "police");
  EXPECT_EQ(Text(picker->policeBtnText), "0/200");
  EXPECT_EQ(Text(picker->policeInfoText), "You need to collect\nat least 200 treats\nto unlock this car.");
  scores->AddDonuts(200);
  Select(17);
  EXPECT_EQ(ShownAction(), "next");
  EXPECT_TRUE(cars->CarUnlocked(17));
  EXPECT_EQ(GPG::policeUnlocked, 1);
  EXPECT_TRUE(gpg->AchievementUnlocked(GPGSIds::achievement_the_outlaw));

  // A van below its level; the robot car with its robots but a locked paint picked.
  Select(40);
  EXPECT_EQ(ShownAction(), "level");
  EXPECT_EQ(Text(picker->levelPriceText), "0/6");
  EXPECT_EQ(Text(picker->levelInfoText), "You need to reach\nLEVEL 6 \nto unlock this car.");
  Select(56);
  EXPECT_EQ(ShownAction(), "robots");
  EXPECT_EQ(Text(picker->robotsInfoText),
            "You need to destroy\n 100 mailbox robots in Dodidire\nto unlock this vehicle.");
  scores->AddRobots(100);
  Select(56);
  EXPECT_EQ(ShownAction(), "next");
  if (CarColorManager::Instance->CarHasColor(56, 1)) {
    picker->colorBtns[1]->ChangeCarColor(1);
    EXPECT_EQ(ShownAction(), "locked");
    EXPECT_EQ(Text(picker->lockedBtnText), "400");
  }

  // The cool look tried on: the coolness purchase until the car is fully cool.
  Select(0);
  picker->coolToggle[0]->Toggle(true);
  EXPECT_EQ(ShownAction(), "cool");
  EXPECT_EQ(Text(picker->coolBtnText), std::to_string(CarTweener::CoolnessPrice(0)));
  cars->UpgradeCoolness(0);
  picker->ChangeCar(false, false);
  EXPECT_EQ(ShownAction(), "next") << "never the cool button at coolness 5";
}

TEST_F(CarPickerTest, BuyingACarTakesItsPriceOnceAndReChecksOnConfirm) {
  Open();
  const int car = 22;
  const int price = cars->GetCarPrice(car);
  Select(car);
  // One cap short: the note with what is held and what is asked, nothing bought.
  scores->AddMoney(price - 1 - scores->currentMoney);
  picker->UnlockCarPaint();
  ASSERT_TRUE(LowMoneyShown());
  EXPECT_EQ(picker->noMoneyBox->moneyOwned->text(), std::to_string(price - 1));
  EXPECT_EQ(picker->noMoneyBox->priceToPay->text(), std::to_string(price));
  EXPECT_FALSE(picker->buyCarBox->gameObject()->activeSelf());
  picker->noMoneyBox->gameObject()->SetActive(false);

  // Exactly the price: the dialog asks, the confirm buys.
  scores->AddMoney(1);
  picker->UnlockCarPaint();
  ASSERT_TRUE(picker->buyCarBox->gameObject()->activeSelf());
  EXPECT_EQ(picker->buyCarBox->buyQuestion->text(), "Do you want to buy this\ncar for " + std::to_string(price) + " caps?");
  picker->BuySelectedCar();
  EXPECT_TRUE(cars->CarUnlocked(car));
  EXPECT_EQ(scores->currentMoney, 0);
  EXPECT_FALSE(picker->buyCarBox->gameObject()->activeSelf());
  EXPECT_EQ(ShownAction(), "next");
  EXPECT_EQ(TextOf("MoneyText"), "0");
  EXPECT_EQ(GPG::carsUnlocked, cars->GetCUCount());

  // A second confirm of an owned car, or one the caps no longer cover, only closes the dialog.
  scores->AddMoney(10 * price);
  picker->BuySelectedCar();
  EXPECT_EQ(scores->currentMoney, 10 * price);
  Select(80);
  scores->AddMoney(cars->GetCarPrice(80));
  picker->UnlockCarPaint();
  ASSERT_TRUE(picker->buyCarBox->gameObject()->activeSelf());
  scores->AddMoney(-scores->currentMoney);
  picker->BuySelectedCar();
  EXPECT_FALSE(cars->CarUnlocked(80));
  EXPECT_FALSE(picker->buyCarBox->gameObject()->activeSelf());
  // A challenge car is never sold for caps.
  scores->AddMoney(100000);
  Select(4);
  picker->BuySelectedCar();
  EXPECT_FALSE(cars->CarUnlocked(4));
  EXPECT_EQ(scores->currentMoney, 100000);
}

TEST_F(CarPickerTest, AnUnboughtPaintIsShownButNeverStoredAndIsSoldOnce) {
  Open();
  ASSERT_TRUE(CarColorManager::Instance->CarHasColor(0, 1));
  CarColorManager* colors = CarColorManager::Instance;
  ASSERT_TRUE(colors->CarColorLocked(0, 1));
  Select(0);
  picker->colorBtns[1]->ChangeCarColor(1);
  EXPECT_EQ(picker->ShownColor(0), 1) << "previewed";
  EXPECT_EQ(colors->GetCarColorIndex(0), 0) << "the stored paint stays the bought one";
  EXPECT_EQ(ShownAction(), "locked");
  EXPECT_EQ(Text(picker->lockedBtnText), "400");

  picker->UnlockCarPaint();
  ASSERT_TRUE(picker->buyPaintBox->activeSelf());
  picker->BuySelectedColor();
  EXPECT_EQ(scores->currentMoney, 100);
  EXPECT_FALSE(colors->CarColorLocked(0, 1));
  EXPECT_EQ(colors->GetCarColorIndex(0), 1) << "bought, it is the car's paint";
  EXPECT_EQ(ShownAction(), "next");
  // The same slot again sells nothing.
  scores->AddMoney(900);
  picker->BuySelectedColor();
  EXPECT_EQ(scores->currentMoney, 1000);
}

TEST_F(CarPickerTest, UpgradesCostTheirLevelsPriceAndDowngradesPayHalfBack) {
  Open();
  Select(0);
  UpgradeCarBox* up = picker->upgradeCarBox.Get();
  DowngradeCarBox* down = picker->downgradeCarBox.Get();
  // Exactly the price of level 1 leaves no caps; one cap short shows the note and closes the dialog.
  scores->AddMoney(200 - scores->currentMoney);
  up->SetType(0);
  up->gameObject()->SetActive(true);
  EXPECT_EQ(up->priceTxt->text(), "200");
  picker->UpgradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(0, 0), 1);
  EXPECT_EQ(scores->currentMoney, 0);
  EXPECT_TRUE(up->gameObject()->activeSelf()) << "the dialog offers the next level";
  EXPECT_EQ(up->priceTxt->text(), "400");
  scores->AddMoney(399);
  picker->UpgradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(0, 0), 1);
  EXPECT_TRUE(LowMoneyShown());
  EXPECT_FALSE(up->gameObject()->activeSelf());
  picker->noMoneyBox->gameObject()->SetActive(false);

  // At level 5 the upgrade does nothing; downgrades pay back half the level's price.
  scores->AddMoney(100000);
  up->gameObject()->SetActive(true);
  for (int i = 0; i < 6; ++i) picker->UpgradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(0, 0), 5);
  EXPECT_EQ(up->questionTxt->text(), "You can only downgrade from here.");
  EXPECT_FALSE(up->upBtn->interactable());
  const int before = scores->currentMoney;
  picker->DowngradeSelectedCar();
  EXPECT_EQ(scores->currentMoney, before + 500) << "5 to 4";
  for (int i = 0; i < 3; ++i) picker->DowngradeSelectedCar();
  const int atOne = scores->currentMoney;
  picker->DowngradeSelectedCar();
  EXPECT_EQ(scores->currentMoney, atOne + 100) << "1 to 0";
  picker->DowngradeSelectedCar();
  EXPECT_EQ(scores->currentMoney, atOne + 100) << "nothing below 0";
  EXPECT_EQ(down->questionTxt->text(), "You can only upgrade from here.");

  // A locked car's upgrade only closes the dialog.
  Select(22);
  up->gameObject()->SetActive(true);
  picker->UpgradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(22, 0), 0);
  EXPECT_FALSE(up->gameObject()->activeSelf());
}

TEST_F(CarPickerTest, CoolnessIsBoughtWholeStoredOnlyOnceFullAndNeverSoldBack) {
  Open();
  Select(0);
  const int price = CarTweener::CoolnessPrice(0);
  EXPECT_EQ(price, static_cast<int>(std::nearbyint(cars->GetCarPrice(0) * 0.25)));
  // Trying the cool look on stores nothing while the car has no coolness.
  picker->coolToggle[0]->Toggle(true);
  EXPECT_TRUE(picker->coolMode);
  EXPECT_EQ(engine::Prefs::GetInt(CoolnessButton::CoolKey(0), 0), 0);
  EXPECT_EQ(engine::Prefs::GetInt(CoolnessButton::kSeenKey, 0), 1) << "the first switch is explained";

  // The coolness slot in the level dialog is one whole purchase too.
  scores->AddMoney(price - scores->currentMoney);
  picker->upgradeCarBox->SetType(3);
  picker->upgradeCarBox->gameObject()->SetActive(true);
  picker->UpgradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(0, CarsManager::kCoolnessSlot), 5);
  EXPECT_EQ(scores->currentMoney, 0);
  EXPECT_EQ(engine::Prefs::GetInt(CoolnessButton::CoolKey(0), 0), 1) << "the look tried on is now the car's";
  picker->DowngradeSelectedCar();
  EXPECT_EQ(cars->GetUpgradeLevel(0, CarsManager::kCoolnessSlot), 5);
  EXPECT_EQ(scores->currentMoney, 0) << "no refund to be had again and again";

  // On a car owned but short of caps the cool button opens the note and switches the look off.
  Select(28);
  picker->coolToggle[0]->Toggle(true);
  picker->UnlockCoolness();
  EXPECT_TRUE(LowMoneyShown());
  EXPECT_FALSE(picker->coolToggle[0]->coolnessOn);
  EXPECT_FALSE(picker->coolMode);
}

TEST_F(CarPickerTest, StatsComeFromTheSetupsWeightedMeansAndFillTheBars) {
  CarSetup setup;
  Difficulty d;
  d.maxSpeed = 0.33f;
  d.acceleration = 0.096f;
  d.grip = 1.96f;
  d.turningSpeed = 95;
  d.turningResponse = 15;
  setup.difficultyLevels = {d, d, d};
  CarStat s = CarTweener::StatsOf(setup);
  EXPECT_EQ(s.speedStat, 2);
  EXPECT_EQ(s.accStat, 2);
  EXPECT_EQ(s.gripStat, 2);
  // Only the last level weighs five: one more step of speed from it alone.
  setup.difficultyLevels[2].maxSpeed = 0.33f + 0.09f / 13 * 7 / 5;
  EXPECT_EQ(CarTweener::StatsOf(setup).speedStat, 3);

  Open();
  Select(0);
  StepSeconds(0.1);  // the setup loads on a later frame
  ASSERT_EQ(picker->statsLabels.size(), 3u);
  auto segments = [](StatsLabel* bar) {
    int shown = 0;
    for (const auto& b : bar->bars) shown += b->activeSelf() ? 1 : 0;
    return shown;
  };
  StatsLabel* speed = picker->statsLabels[0].Get();
  for (const auto& [level, shown] : {std::pair{2, 0}, {3, 1}, {9, 4}, {19, 9}, {30, 9}}) {
    speed->ShowLevel(level);
    EXPECT_EQ(segments(speed), shown) << level;
  }
}

TEST_F(CarPickerTest, NewlyOwnedCarsAreReportedToTheCarAchievementsClamped) {
  Open();
  const struct {
    int newCars, amateur, passionate, collector;
  } cases[] = {{3, 3, 3, 3}, {30, 5, 10, 20}};
  for (const auto& c : cases) {
    const int a = gpg->AchievementValue(GPGSIds::achievement_the_amateur);
    const int p = gpg->AchievementValue(GPGSIds::achievement_the_passionate);
    const int k = gpg->AchievementValue(GPGSIds::achievement_the_collector);
    GPG::carsUnlocked = cars->GetCUCount();
    int added = 0;
    for (int car = 100; added < c.newCars; ++car)
      if (!cars->CarUnlocked(car) && !CarTweener::CheckPolice(car) && !CarTweener::CheckVan(car)) {
        cars->UnlockCar(car);
        ++added;
      }
    picker->ChangeCar(false, false);
    EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_amateur) - a, c.amateur);
    EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_passionate) - p, c.passionate);
    EXPECT_EQ(gpg->AchievementValue(GPGSIds::achievement_the_collector) - k, c.collector);
  }
}

}  // namespace
