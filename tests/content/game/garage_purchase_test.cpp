// A new player's garage, played on the whole game through the menu's own buttons: a car bought
// with the starting caps, then painted, upgraded and made cool, a track that the starting
// postcards cannot buy and that is bought once they are earned, each purchase checked in the save
// file, read back after a restart, and the bought car driven on the bought track.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "car/CarMovement.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "catalogue/TrackManager.h"
#include "content/game/game_harness.h"
#include "engine/ui/press_button.h"
#include "catalogue/CarNames.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/core/game_object.h"
#include "menu/CarTweener.h"
#include "menu/CoolnessButton.h"
#include "menu/MenuNames.h"
#include "menu/StatsLabelGarage.h"
#include "menu/TrackTweener.h"

namespace {
using game_testing::GameHarness;
using game_testing::Shown;
using engine::ui::PressButton;
using engine::ui::PressResult;

// The cheapest car a new player can buy: a regular car not owned, within the starting caps.
int CheapestCar() {
  const CarTweener* picker = CarTweener::Instance;
  int best = -1;
  for (int car : picker->carIds) {
    if (CarsManager::Instance->CarUnlocked(car) || CarTweener::CheckPolice(car) || CarTweener::CheckVan(car) ||
        CarTweener::CheckRobot(car))
      continue;
    if (best < 0 || CarsManager::Instance->GetCarPrice(car) < CarsManager::Instance->GetCarPrice(best)) best = car;
  }
  return best;
}

// Presses a button as a tap does, then lets the interface settle.
void Press(GameHarness& game, const char* name) {
  ASSERT_EQ(PressButton(name, true), PressResult::Pressed) << name;
  game.Seconds(0.4);
}

TEST(GaragePurchase, ANewPlayersPurchasesAreStoredReadBackAfterARestartAndDriven) {
  GameHarness game("garage_purchase");
  GameHarness::SeenFirstRunHints();
  ASSERT_NO_FATAL_FAILURE(game.BootToCarPicker());
  CarTweener* picker = CarTweener::Instance;
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->carIds.size(), 152u) << "every car but the coffin car is on the shelves";

  // Walk to the car: its shelf's tag, then the arrow.
  const int car = CheapestCar();
  const int price = CarsManager::Instance->GetCarPrice(car);
  ASSERT_LE(price, ScoresManager::kDefaultMoney) << "the starting caps buy a car";
  const int position = picker->GridPositionOf(car);
  int row = 0, start = 0;
  while (position >= start + static_cast<int>(picker->carGridIds[static_cast<size_t>(row)].size()))
    start += static_cast<int>(picker->carGridIds[static_cast<size_t>(row++)].size());
  if (row != picker->currentCarRow) Press(game, ("RowTag" + std::to_string(row)).c_str());
  for (int i = 0; i < position - start; ++i) Press(game, "CarRight");
  ASSERT_EQ(picker->GetCarID(), car);

  // Buy it.
  Press(game, "LockedBtn");
  ASSERT_TRUE(Shown("BuyCarBox"));
  Press(game, "BuyBtn");
  EXPECT_TRUE(CarsManager::Instance->CarUnlocked(car));
  EXPECT_EQ(ScoresManager::Instance->currentMoney, ScoresManager::kDefaultMoney - price);
  EXPECT_EQ(engine::Prefs::GetInt("currentCar", -1), car);
  const std::string unlocks = engine::Prefs::GetString(CarsManager::kUnlockKey);
  EXPECT_EQ(unlocks, CarsManager::Instance->UnlockText()) << "the purchase is in the save";

  // Caps earned on the road pay for the rest: paint in the garage, a speed level, coolness.
  ScoresManager::Instance->AddMoney(20000);
  const int caps = ScoresManager::Instance->currentMoney;
  Press(game, "GarageBtn");
  ASSERT_TRUE(Shown("GarageView"));
  ASSERT_TRUE(CarColorManager::Instance->CarHasColor(car, 1));
  Press(game, "ColorBtn1");
  Press(game, "LockedBtn");
  ASSERT_TRUE(Shown("BuyPaintBox"));
  Press(game, "BuyBtn");
  EXPECT_FALSE(CarColorManager::Instance->CarColorLocked(car, 1));
  EXPECT_EQ(CarColorManager::Instance->GetCarColorIndex(car), 1);
  Press(game, "UpgradeSpeed");
  ASSERT_TRUE(Shown("UpgradeCar"));
  Press(game, "BuyBtn");
  Press(game, "CloseButton");
  EXPECT_EQ(CarsManager::Instance->GetUpgradeLevel(car, 0), 1);
  Press(game, "CoolnessBtn");
  Press(game, "CoolBuyBtn");
  ASSERT_TRUE(Shown("BuyCoolnessBox"));
  Press(game, "BuyBtn");
  EXPECT_EQ(CarsManager::Instance->GetUpgradeLevel(car, CarsManager::kCoolnessSlot), 5);
  EXPECT_EQ(engine::Prefs::GetInt(CoolnessButton::CoolKey(car), 0), 1);
  const int spent = caps - ScoresManager::Instance->currentMoney;
  EXPECT_EQ(spent, CarTweener::kPaintPrice + 200 + CarTweener::CoolnessPrice(car));

  // The track picker: five postcards do not buy the snow track; thirty do.
  Press(game, "GridBtn");
  Press(game, "PlayButton");
  game.Seconds(1);
  ASSERT_TRUE(Shown("TrackPicker"));
  Press(game, "TrackRight");
  ASSERT_EQ(TrackTweener::Instance->currentTrack, 1);
  Press(game, "UnlockBtn");
  EXPECT_TRUE(Shown("NoMoneyBox")) << "the starting postcards are not enough";
  EXPECT_FALSE(TrackManager::Instance->TrackUnlocked(1));
  Press(game, "CloseButton");
  ScoresManager::Instance->AddPostcards(25);
  Press(game, "UnlockBtn");
  ASSERT_TRUE(Shown("BuyTrackBox"));
  Press(game, "BuyBtn");
  EXPECT_TRUE(TrackManager::Instance->TrackUnlocked(1));
  EXPECT_EQ(ScoresManager::Instance->currentPostcards, 5);
  const int capsLeft = ScoresManager::Instance->currentMoney;

  // A restart reads every purchase back from the save file.
  game.Restart();
  ASSERT_TRUE(game.WaitForScene("main_menu", 10));
  game.Frame();
  EXPECT_TRUE(CarsManager::Instance->CarUnlocked(car));
  EXPECT_EQ(CarsManager::Instance->GetCurrentCarIndex(), car);
  EXPECT_EQ(CarColorManager::Instance->GetCarColorIndex(car), 1);
  EXPECT_FALSE(CarColorManager::Instance->CarColorLocked(car, 1));
  EXPECT_EQ(CarsManager::Instance->GetUpgradeLevel(car, 0), 1);
  EXPECT_EQ(CarsManager::Instance->GetUpgradeLevel(car, CarsManager::kCoolnessSlot), 5);
  EXPECT_TRUE(TrackManager::Instance->TrackUnlocked(1));
  EXPECT_EQ(ScoresManager::Instance->currentMoney, capsLeft);
  EXPECT_EQ(ScoresManager::Instance->currentPostcards, 5);

  // And the bought car is driven on the bought track.
  game.OpenTrackPicker();
  ASSERT_EQ(TrackTweener::Instance->currentTrack, 1) << "the picked track is stored";
  Press(game, "PlayButton");
  ASSERT_TRUE(game.WaitForScene("scene_snow_day", 5));
  ASSERT_TRUE(game.StepUntil([] { return CarMovement::Instance != nullptr; }, 5));
  EXPECT_EQ(engine::Prefs::GetInt("currentCar", -1), car);
}

}  // namespace

namespace {
// The stat bars on the menu's own picker: the setups are on the driving's scale, and the bars read
// them against the cars' own spans, so the cheapest car reads the lowest stat, the dearest thirteen
// more, and the cars between spread over the bars instead of all reading alike.
TEST(GarageStats, TheBarsSpreadTheCarsFromTheCheapestToTheDearest) {
  GameHarness game("garage_stats");
  ASSERT_NO_FATAL_FAILURE(game.BootToCarPicker());
  CarTweener* picker = CarTweener::Instance;
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->statsLabelsGarage.size(), 3u);
  const CarsManager* cars = CarsManager::Instance;

  auto select = [&](int car) {
    picker->SetCar(picker->GridPositionOf(car));
    game.Seconds(0.25);  // the setup loads on a later frame
    EXPECT_EQ(picker->GetCarID(), car);
  };
  auto segments = [](const StatsLabelGarage* bar) {
    int shown = 0;
    for (const auto& b : bar->bars) shown += b->activeSelf() ? 1 : 0;
    return shown;
  };
  int cheapest = -1, dearest = -1;
  for (int car : picker->carIds) {
    if (cheapest < 0 || cars->GetCarPrice(car) < cars->GetCarPrice(cheapest)) cheapest = car;
    if (dearest < 0 || cars->GetCarPrice(car) > cars->GetCarPrice(dearest)) dearest = car;
  }
  ASSERT_GE(cheapest, 0);

  const struct {
    int car, stat;
  } ends[] = {{cheapest, 2}, {dearest, 15}};
  for (const auto& end : ends) {
    SCOPED_TRACE("car " + std::to_string(end.car));
    select(end.car);
    EXPECT_EQ(picker->carStat.speedStat, end.stat);
    EXPECT_EQ(picker->carStat.accStat, end.stat);
    EXPECT_EQ(picker->carStat.gripStat, end.stat);
    for (size_t i = 0; i < 3; ++i)  // no upgrades yet: positions 0 to the stat filled
      EXPECT_EQ(segments(picker->statsLabelsGarage[i].Get()), end.stat + 1) << "bar " << i;
  }

  // Every tenth car of the shelves: the speed bar tells many of them apart, and never a car
  // dearer than another reads slower.
  std::map<int, int> speedByPrice;
  std::set<int> readings;
  for (size_t i = 0; i < picker->carIds.size(); i += 10) {
    const int car = picker->carIds[i];
    select(car);
    readings.insert(picker->carStat.speedStat);
    speedByPrice[cars->GetCarPrice(car)] = picker->carStat.speedStat;
  }
  EXPECT_GE(readings.size(), 6u);
  int last = 0;
  for (const auto& [price, speed] : speedByPrice) {
    EXPECT_GE(speed, last) << "price " << price;
    last = speed;
  }
}
}  // namespace

namespace {
// The picker's card shows a car's whole name, the longest ones on two lines, beside the logo.
TEST(GarageStats, TheCardShowsEveryLongNameWholeBesideTheLogo) {
  GameHarness game("garage_names");
  ASSERT_NO_FATAL_FAILURE(game.BootToCarPicker());
  CarTweener* picker = CarTweener::Instance;
  ASSERT_NE(picker, nullptr);
  std::vector<int> byLength = picker->carIds;
  std::sort(byLength.begin(), byLength.end(), [](int a, int b) {
    return CarNames::carName[static_cast<size_t>(a)].size() > CarNames::carName[static_cast<size_t>(b)].size();
  });
  byLength.resize(4);
  byLength.push_back(0);  // the first car, whose name wraps too
  engine::GameObject* logo = engine::GameObject::Find("CarLogo");
  ASSERT_NE(logo, nullptr);
  const engine::Rect logoRect = engine::ui::RectOf(logo)->worldRect();
  for (int car : byLength) {
    picker->SetCar(picker->GridPositionOf(car));
    game.Seconds(0.25);
    const engine::ui::Text* name = picker->carNameText.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), CarNames::carName[static_cast<size_t>(car)]);
    const auto& layout = name->layout();
    EXPECT_EQ(layout.visibleLineCount(), layout.lineCount()) << name->text() << ": a line is cut off";
    const engine::Rect nameRect = engine::ui::RectOf(name->gameObject())->worldRect();
    EXPECT_LE(nameRect.xMax(), logoRect.x) << "the name runs under the logo";
  }
}
}  // namespace

namespace {
// In the garage the picked car stands alone in the room: the shelf cars round it go with the
// shelves' boards (a car in mid-air beside the room otherwise), a swipe to another car brings that
// one in, and the shelves come back whole on the way out.
TEST(GarageView, ThePickedCarStandsAloneInTheRoomAndTheShelvesComeBackWhole) {
  GameHarness game("garage_view");
  ASSERT_NO_FATAL_FAILURE(game.BootToCarPicker());
  CarTweener* picker = CarTweener::Instance;
  ASSERT_NE(picker, nullptr);
  auto standing = [picker] {
    std::vector<engine::GameObject*> shown;
    for (const auto& ref : picker->carsObjs)
      if (engine::GameObject* car = ref.Get(); car && car->activeInHierarchy()) shown.push_back(car);
    return shown;
  };
  const size_t all = standing().size();
  ASSERT_GT(all, 100u);

  Press(game, "GarageBtn");
  game.Seconds(0.5);
  std::vector<engine::GameObject*> shown = standing();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], picker->currentCarTRans.Get());

  const int next = picker->carIds[static_cast<size_t>(picker->GridPositionOf(picker->GetCarID()) + 1)];
  picker->SetCar(picker->GridPositionOf(next));
  game.Seconds(0.3);
  shown = standing();
  ASSERT_EQ(shown.size(), 1u) << "a swipe in the garage";
  EXPECT_EQ(shown[0], picker->carsObjs[static_cast<size_t>(next)].Get());

  Press(game, std::string(menunames::kGridBtn).c_str());  // SHELVES
  game.Seconds(0.5);
  EXPECT_EQ(standing().size(), all);
}
}  // namespace
