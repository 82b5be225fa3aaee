#pragma once
// The car picker and the garage's purchases: every car of the catalogue on six shelves, moved so
// the selected car stands before the panel's camera; its number, name, logo, stat bars, paint
// buttons and the one set of action buttons its lock state calls for; and the purchases of cars,
// paint, upgrade levels and the coolness upgrade.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CarSetup.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/types.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class AnimDefaultEnable;
class BuyCarBox;
class BuyCoolBox;
class CarLogos;
class ColorButton;
class CoolnessButton;
class DowngradeCarBox;
class LowMoneyBox;
class MainMenuCars;
class StatsLabel;
class StatsLabelGarage;
class UpgradeCarBox;

// Where one handling value (its weighted mean over the stages) lies across the catalogue's cars,
// from the lowest to the highest; in the order maxSpeed, acceleration, grip, turningSpeed,
// turningResponse.
struct SetupSpan {
  double lowest = 0, highest = 0;
};
using SetupSpans = std::array<SetupSpan, 5>;

class CarTweener : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static CarTweener* Instance;

  static constexpr int kRows = 6;
  static constexpr int kCoffinCar = 88;  // joins row 4 only when owned
  static constexpr int kPaintPrice = 400;
  static constexpr float kSwitchSeconds = 0.18f;
  static constexpr float kShelfStep = 4, kRowStep = 2;

  // The challenge cars and their goals; the k-th goal belongs to the k-th car.
  static constexpr std::array<int, 10> policeCars = {4, 17, 16, 35, 46, 58, 84, 105, 127, 146};
  static constexpr std::array<int, 10> treatsNeeded = {100, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800};
  static constexpr std::array<int, 5> vanCars = {41, 40, 42, 38, 39};
  static constexpr std::array<int, 5> levelNeeded = {3, 6, 10, 15, 20};
  static constexpr std::array<int, 1> robotCars = {56};
  static constexpr std::array<int, 1> robotsNeeded = {100};

  // Scene content.
  std::vector<TextRef> carTags;
  engine::Color carTagColor{0.6f, 0.6f, 0.6f, 1};
  engine::Ref<engine::Animator> cameraAnim;
  TextRef carNrText, carNameText;
  engine::Ref<CarLogos> carLogo;
  ObjectRef carsBox;  // the shelf assembly
  std::vector<ObjectRef> carsObjs;  // menu models by car index
  std::vector<engine::Ref<StatsLabel>> statsLabels;
  std::vector<engine::Ref<StatsLabelGarage>> statsLabelsGarage;
  ObjectRef nextBtn, nextBtn2, lockedBtn, lockedBtn2, coolBtn, coolBtn2;
  ObjectRef policeBtn, policeBtn2, levelBtn, levelBtn2, robotsBtn, robotsBtn2;
  TextRef lockedBtnText, lockedBtnText2, coolBtnText, coolBtnText2;
  TextRef policeBtnText, levelBtnText, robotsBtnText;
  TextRef policePriceText, policeInfoText, levelPriceText, levelInfoText, robotsPriceText, robotsInfoText;
  ObjectRef garageBtn, garageOffBtn;
  std::vector<engine::Ref<ColorButton>> colorBtns;
  engine::Ref<BuyCarBox> buyCarBox;
  ObjectRef buyPaintBox;
  engine::Ref<BuyCoolBox> buyCoolnessBox;
  engine::Ref<LowMoneyBox> noMoneyBox;
  engine::Ref<UpgradeCarBox> upgradeCarBox;
  engine::Ref<DowngradeCarBox> downgradeCarBox;
  engine::Ref<engine::AudioSource> mainAS;
  std::vector<std::shared_ptr<engine::AudioClip>> swipeClips;
  std::shared_ptr<engine::AudioClip> errorClip;
  std::shared_ptr<engine::Texture> carLockedTex;
  std::vector<engine::Ref<CoolnessButton>> coolToggle;
  engine::Ref<MainMenuCars> mmc;

  // The grid, fixed when the picker is made.
  std::array<std::vector<int>, kRows> carGridIds;
  std::vector<int> carIds;  // car indexes in grid order
  CarStat carStat;

  int currentCar = 0;  // grid position
  int currentCarRow = 0, currentCarCol = 0;
  bool carSwitching = false, carPicked = false, coolMode = false;
  int upgradeType = 0;
  ObjectRef currentCarTRans;  // the selected car's model
  // A locked paint slot being looked at (-1 none) and a cool look being tried on: shown, never
  // stored until bought.
  int previewColor = -1;
  bool coolPreview = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Moves.
  void NextCar();
  void PrevCar();
  void UpCar();
  void DownCar();
  void ChangeRow(int newRow);
  void SetCar(int gridPosition);
  void ChangeCar(bool next, bool animate);
  void ResetCar(bool isCool);
  void SetCool(bool isCool) { coolMode = isCool; }
  void LockedCar();
  void CarIsPicked() { carPicked = true; }
  void CarNotPicked() { carPicked = false; }
  int GetCar() const { return currentCar; }
  int GetCarID() const;
  engine::Transform* GetCarTransform() const;

  // Paint.
  void ChangeCarColor(int index);
  void CarColorLocked();

  // Purchases.
  void UnlockCarPaint();
  void UnlockCoolness();
  void BuySelectedCar();
  void BuySelectedColor();
  void UpgradeCoolness();
  void ShowStatsBuyer(int type);
  void UpgradeSelectedCar();
  void DowngradeSelectedCar();

  // Challenge cars.
  static bool CheckPolice(int car) { return PoliceCarIndex(car) >= 0; }
  static bool CheckVan(int car) { return VanCarIndex(car) >= 0; }
  static bool CheckRobot(int car) { return RobotCarIndex(car) >= 0; }
  static int PoliceCarIndex(int car);
  static int VanCarIndex(int car);
  static int RobotCarIndex(int car);
  static bool CarUnlocked(int car);

  // The price of the coolness upgrade: a quarter of the car's price, halves to even.
  static int CoolnessPrice(int car);
  // "#" and the car's number from 1, at least three digits.
  static std::string CarNumber(int car);
  // The cars' own spans, which the stat formula's ranges stand for: the setups are on the
  // driving's scale, the formula rates another, so each mean is moved from its span onto the
  // formula's range before it is rated (the cheapest car reads the lowest stat, the dearest
  // thirteen more). Set by the content that builds the picker; a span that is empty or flat
  // leaves its value as it is.
  SetupSpans setupSpans{};
  static SetupSpans SpansOf(const std::vector<const CarSetup*>& setups);
  // The three display stats of a handling setup.
  static CarStat StatsOf(const CarSetup& setup, const SetupSpans& spans = {});
  void LoadedCarSetup(const CarSetup& setup);
  // The grid position of a catalogue car, -1 when the grid does not hold it.
  int GridPositionOf(int car) const;
  // Lays out the six rows and puts every menu model on its shelf place (run again on wake).
  void BuildGrid();
  // The car's cool look is chosen, or being tried on while it is selected.
  bool CoolShown(int car) const;
  // The paint slot the car shows: the one being looked at, else its stored one.
  int ShownColor(int car) const;

 private:
  enum class Goal { None, Met, Short };
  int RowStart(int row) const;
  void ToRow(int row, const char* cameraState);
  void Moved(int newPosition, const char* cameraState);
  void RefreshSelection();
  void PlayCamera(const char* state);
  void ShowOnly(const ObjectRef& a, const ObjectRef& b);
  void CoolOrNext(int car, int coolness);
  void HideChallengeButtons();
  int Coolness(int car) const;
  bool ShownColorLocked(int car) const;
  void SetShown(const ObjectRef& a, const ObjectRef& b, bool shown);
  void SetText(const TextRef& a, const TextRef& b, const std::string& value);
  void ShowBodyTexture(int car, bool locked, int slot);
  void RefreshPaintButtons(int car, bool locked);
  void CatchUpAchievements();
  void LocateRow();
  void UnlockCar();
  void CommonEnding();
  void DrawStatBars();
  void LoadSetup(int car, bool cool);
  Goal ChallengeState(int car) const;
  // The car counts as locked for its look: no flag, or a police car or van short of its goal.
  bool LookLocked(int car) const;
  void SwitchOffCoolness();
  engine::Sequence SwitchLock();
};
