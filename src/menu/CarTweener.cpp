/*
 * Runs the car picker: a grid of cars on shelf rows, the selected car's lock state, stats and
 * paint, and the purchases made for it. currentCar is a position in the flat list carIds, not a
 * car id; GetCarID translates it. A move goes through Moved, which refreshes the selection and
 * then calls ChangeCar to redraw texts, buttons, textures and bars. previewColor and coolPreview
 * hold looks that are only tried on, and a new selection drops them. Awake must build the grid
 * before Start selects a car.
 */
#include "menu/CarTweener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "boot/MainSceneController.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/scene/assets.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/text.h"
#include "menu/BuyCarBox.h"
#include "menu/BuyCoolBox.h"
#include "menu/CarLogos.h"
#include "menu/ColorButton.h"
#include "menu/CoolnessButton.h"
#include "menu/CoolnessSwitch.h"
#include "menu/DowngradeCarBox.h"
#include "menu/GarageBox.h"
#include "menu/LowMoneyBox.h"
#include "menu/MainMenuCars.h"
#include "menu/MenuAnimController.h"
#include "menu/MenuCarMaterial.h"
#include "menu/MenuCarMaterials.h"
#include "menu/StatsLabel.h"
#include "menu/StatsLabelGarage.h"
#include "menu/UpgradeCarBox.h"
#include "online/GPG.h"
#include "online/GPGSIds.h"
#include "road/scenery/AnimDefaultEnable.h"
#include "run/LevelingManager.h"

CarTweener* CarTweener::Instance = nullptr;

namespace {
// Indexed by upgrade slot, the number ShowStatsBuyer receives as its type.
constexpr std::array<const char*, 4> kSlotNames = {"speed", "grip", "acceleration", "coolness"};
// Maps a stat bar to its upgrade slot. The bars run speed, grip, acceleration, the same order
// DrawStatBars lists its values in.
constexpr std::array<int, 4> kStatSlot = {0, 1, 2, 3};

// Halves go to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Gives the position in the list, or -1 when the car is not in it. Callers use that position in a
// second table that runs parallel to the list.
template <size_t N>
int IndexIn(const std::array<int, N>& list, int car) {
  auto it = std::find(list.begin(), list.end(), car);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Show(const CarTweener::ObjectRef& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

void Write(const CarTweener::TextRef& t, const std::string& value) {
  if (engine::ui::Text* text = t.Get()) text->SetText(value);
}

// Without a ScoresManager the player counts as having nothing, so a purchase with a price ends in
// the low money box.
int Money() { return ScoresManager::Instance ? ScoresManager::Instance->currentMoney : 0; }

void OpenLowMoney(const engine::Ref<LowMoneyBox>& box, int price, bool caps) {
  if (LowMoneyBox* b = box.Get()) {
    // The box is filled before it is shown, so it never appears with the numbers of an earlier
    // purchase.
    b->ShowInf(price, caps);
    b->gameObject()->SetActive(true);
  }
}

template <class Box>
void Close(const engine::Ref<Box>& box) {
  if (Box* b = box.Get()) b->gameObject()->SetActive(false);
}
}  // namespace

// --- the grid ---

void CarTweener::Awake() {
  Instance = this;
  BuildGrid();
  carStat = CarStat{};
}

void CarTweener::OnDestroy() {
  // Only the picker that is still registered clears the pointer, so destroying an old one does not
  // unregister its successor.
  if (Instance == this) Instance = nullptr;
}

void CarTweener::BuildGrid() {
  // Each row lists car ids from its first column on, and their order here is the order of the
  // shelf. An id should appear once, because GridPositionOf returns the first match.
  carGridIds[0] = {22, 80, 44, 102, 116, 79, 28, 6, 90, 101, 59, 68, 5, 77, 87, 60, 33, 124, 23, 85, 50};
  carGridIds[1] = {114, 142, 52, 43, 12, 69, 78, 120, 96, 72, 145, 126, 0,  129,
                   21,  131, 14, 36, 29, 67, 48, 143, 133, 24, 53, 112};
  carGridIds[2] = {108, 111, 1, 138, 97, 147, 113, 148, 25, 11, 10, 26, 3, 140, 66, 132, 86, 27, 107};
  carGridIds[3] = {103, 137, 104, 18, 45, 31, 150, 151, 71, 30, 70, 89, 141, 62, 93, 41, 40, 42, 38, 39};
  carGridIds[4] = {56, 8,   37,  15,  9,   82,  13,  55, 81, 119, 98, 49, 73, 64,  76,  130,
                   134, 121, 136, 122, 61, 4, 17, 16, 35, 46, 58, 84, 105, 127, 146};
  // This car joins the shelf only once it is unlocked, just before car 4. Later cars then sit one
  // position further on, so a position is no lasting name for a car; look it up from the id with
  // GridPositionOf.
  if (CarsManager::Instance && CarsManager::Instance->CarUnlocked(kCoffinCar)) {
    auto& row = carGridIds[4];
    row.insert(std::find(row.begin(), row.end(), 4), kCoffinCar);
  }
  carGridIds[5] = {57, 2,  51,  7,   115, 100, 32, 109, 152, 125, 83, 128, 92,  106, 95,  135, 47, 63,
                   91, 144, 118, 94, 139, 20, 99, 123, 65, 149, 74, 34, 19, 75, 117, 54, 110};
  // The flat list is the rows laid end to end, which lets NextCar and PrevCar cross rows with
  // plain arithmetic. It must be rebuilt whenever a row changes, or RowStart and carIds would
  // disagree.
  carIds.clear();
  for (const auto& row : carGridIds) carIds.insert(carIds.end(), row.begin(), row.end());
  for (int j = 0; j < kRows; ++j)
    for (size_t k = 0; k < carGridIds[static_cast<size_t>(j)].size(); ++k) {
      const int car = carGridIds[static_cast<size_t>(j)][k];
      // Columns run towards negative x and rows towards negative y. The car in row 1, column 2
      // sits at -2 * kShelfStep, -kRowStep. Ids past the end of the model list are skipped.
      if (car < static_cast<int>(carsObjs.size()))
        if (engine::GameObject* model = carsObjs[static_cast<size_t>(car)].Get())
          model->transform().SetLocalPosition({-kShelfStep * static_cast<float>(k), -kRowStep * static_cast<float>(j), 0});
    }
}

int CarTweener::GridPositionOf(int car) const {
  // Returns -1 for a car that is not on the shelves, which Start has to handle before it selects
  // anything.
  auto it = std::find(carIds.begin(), carIds.end(), car);
  return it == carIds.end() ? -1 : static_cast<int>(it - carIds.begin());
}

int CarTweener::GetCarID() const {
  // An empty grid answers car 0, and a position out of range is pulled to the nearest end, so the
  // result can be used as a car id without a further check.
  if (carIds.empty()) return 0;
  return carIds[static_cast<size_t>(std::clamp(currentCar, 0, static_cast<int>(carIds.size()) - 1))];
}

engine::Transform* CarTweener::GetCarTransform() const {
  engine::GameObject* model = currentCarTRans.Get();
  return model ? &model->transform() : nullptr;
}

void CarTweener::Start() {
  CarsManager* cars = CarsManager::Instance;
  int position = GridPositionOf(cars ? cars->currentCarIndex : 0);
  if (position < 0) {
    // The stored car is not on the shelves (car 88 chosen, then lost with a reset): the car of the
    // last run when it is owned and shown, else car 0; SetCar stores the choice.
    const int last = engine::Prefs::GetInt("lastRiddenCar", 0);
    // -1 here covers both a last car that is not owned and one that is owned but has no place on
    // the shelves.
    position = CarUnlocked(last) ? GridPositionOf(last) : -1;
    if (position < 0) position = GridPositionOf(0);
    engine::Log::Warning("CarTweener: the current car is not in the grid; showing car ", carIds[static_cast<size_t>(position)]);
  }
  // The selection comes first, since GetCarID below reads the position it sets.
  SetCar(position);

  // The stage shows the car last ridden, which can differ from the one selected in the picker. Its
  // animator is handed to the scene controller as the current car.
  const int lastRidden = engine::Prefs::GetInt("lastRiddenCar", 0);
  if (MainMenuCars* stage = mmc.Get()) {
    engine::Animator* shown = stage->LoadMainCar(lastRidden, CoolnessButton::StoredCool(lastRidden));
    if (auto* scene = engine::World::Get().FindObjectOfType<MainSceneController>()) scene->currentCar = shown;
  }
  const int car = GetCarID();
  coolMode = CoolnessButton::StoredCool(car);
  if (CarLogos* logos = carLogo.Get()) logos->ChangeLogo(car);
  if (MenuCarMaterials* materials = MenuCarMaterials::Instance) {
    // The real paints go on first and the locked texture over them. The other way round, locked
    // cars would show their paint.
    materials->SetCarColors();
    for (int i = 0; i < static_cast<int>(materials->carMaterials.size()); ++i)
      if (MenuCarMaterial* m = materials->carMaterials[static_cast<size_t>(i)].Get())
        if (ChallengeState(i) == Goal::Short || !CarUnlocked(i)) m->ChangeColor(carLockedTex);
  }
}

void CarTweener::SetCar(int gridPosition) {
  if (carIds.empty()) return;
  // Unlike Moved, this redraws even when the position stays the same, which the first selection
  // needs.
  currentCar = std::clamp(gridPosition, 0, static_cast<int>(carIds.size()) - 1);
  // Both previews are cleared before ChangeCar, which reads them to choose paint, buttons and
  // setup.
  previewColor = -1;
  coolPreview = false;
  const int car = GetCarID();
  if (CarLogos* logos = carLogo.Get()) logos->ChangeLogo(car);
  if (CarsManager* cars = CarsManager::Instance) cars->ChangeCar(car);
  for (const auto& t : coolToggle)
    if (CoolnessButton* b = t.Get()) b->ToggleBoxUpdate(car);
  ChangeCar(true, true);
}

// --- moves ---

void CarTweener::PlayCamera(const char* state) {
  if (engine::Animator* a = cameraAnim.Get()) a->Play(state);
}

void CarTweener::RefreshSelection() {
  const int car = GetCarID();
  // A look tried on belongs to the car just left, so it is dropped before the new car is drawn.
  // Moved therefore calls this before ChangeCar.
  previewColor = -1;
  coolPreview = false;
  if (CarLogos* logos = carLogo.Get()) logos->ChangeLogo(car);
  if (CarsManager* cars = CarsManager::Instance) {
    cars->ChangeCar(car);
    if (CarColorManager::Instance) cars->currentCarColor = CarColorManager::Instance->GetCarColorNumber(car);
  }
  for (const auto& t : coolToggle)
    if (CoolnessButton* b = t.Get()) b->ToggleBoxUpdate(car);
}

void CarTweener::Moved(int newPosition, const char* cameraState) {
  // The camera answers the input even when the move ends on the same car. The redraw, the
  // switching lock and the sound are skipped in that case.
  PlayCamera(cameraState);
  if (newPosition == currentCar) return;
  currentCar = newPosition;
  RefreshSelection();
  ChangeCar(true, true);
  if (!swipeClips.empty())
    if (engine::AudioSource* source = mainAS.Get())
      source->PlayOneShot(swipeClips[static_cast<size_t>(engine::Random::R(0, static_cast<int>(swipeClips.size())))]);
}

void CarTweener::NextCar() {
  // Moves are ignored while the last one is still running or a car has been picked. An empty grid
  // has to be refused as well, since the remainder below divides by its size.
  if (carSwitching || carPicked || carIds.empty()) return;
  // Grid order runs row after row, so the step past a row's end is the next row's first car.
  Moved((currentCar + 1) % static_cast<int>(carIds.size()), "CameraSwipeRight");
}

void CarTweener::PrevCar() {
  if (carSwitching || carPicked || carIds.empty()) return;
  const int n = static_cast<int>(carIds.size());
  // Adding n first keeps the left side from going negative: with 10 cars, position 0 gives 9 % 10,
  // the last car.
  Moved((currentCar + n - 1) % n, "CameraSwipeLeft");
}

int CarTweener::RowStart(int row) const {
  // Sums the lengths of the rows above. With 21 cars in row 0 and 26 in row 1, row 2 starts at
  // position 47.
  int start = 0;
  for (int j = 0; j < row; ++j) start += static_cast<int>(carGridIds[static_cast<size_t>(j)].size());
  return start;
}

void CarTweener::ToRow(int row, const char* cameraState) {
  // A shorter row pulls the column in: from column 24, a row of 19 cars is entered at column 18.
  // LocateRow then stores 18, so moving back does not return to column 24.
  const int length = static_cast<int>(carGridIds[static_cast<size_t>(row)].size());
  Moved(RowStart(row) + std::min(currentCarCol, length - 1), cameraState);
}

void CarTweener::UpCar() {
  if (carSwitching || carPicked || carIds.empty()) return;
  // Adding kRows - 1 steps one row up without going negative, so row 0 leads to the last row.
  ToRow((currentCarRow + kRows - 1) % kRows, "CameraSwipeUp");
}

void CarTweener::DownCar() {
  if (carSwitching || carPicked || carIds.empty()) return;
  ToRow((currentCarRow + 1) % kRows, "CameraSwipeDown");
}

void CarTweener::ChangeRow(int newRow) {
  // A direct jump does not wrap: a row outside the grid, or the present one, is ignored. It lands
  // on the row's first car and does not keep the column as ToRow does.
  if (carSwitching || carPicked || newRow == currentCarRow || newRow < 0 || newRow >= kRows) return;
  Moved(RowStart(newRow), newRow > currentCarRow ? "CameraSwipeDown" : "CameraSwipeUp");
}

void CarTweener::LockedCar() {
  // Only the error feedback is given here; the selection does not change.
  if (carSwitching || carPicked) return;
  PlayCamera("CameraError");
  if (errorClip)
    if (engine::AudioSource* source = mainAS.Get()) source->PlayOneShot(errorClip);
}

void CarTweener::ResetCar(bool isCool) {
  coolMode = isCool;
  // ChangeCar works coolMode out again through CoolShown, so this flag is what carries the tried
  // look into the redraw. Switching it off does not hide a cool look that is stored for the car.
  coolPreview = isCool;
  ChangeCar(false, false);
}

// --- lock state ---

int CarTweener::PoliceCarIndex(int car) { return IndexIn(policeCars, car); }
int CarTweener::VanCarIndex(int car) { return IndexIn(vanCars, car); }
int CarTweener::RobotCarIndex(int car) { return IndexIn(robotCars, car); }
bool CarTweener::CarUnlocked(int car) { return CarsManager::Instance && CarsManager::Instance->CarUnlocked(car); }

int CarTweener::CoolnessPrice(int car) {
  // A quarter of the car's price: 1002 caps give 250.5, which goes to 250.
  return CarsManager::Instance ? RoundEven(CarsManager::Instance->GetCarPrice(car) * 0.25) : 0;
}

std::string CarTweener::CarNumber(int car) {
  char text[16];
  // Ids start at 0 but the shown number at 1, so car 7 reads "#008".
  std::snprintf(text, sizeof text, "#%03d", car + 1);
  return text;
}

CarTweener::Goal CarTweener::ChallengeState(int car) const {
  // None means an ordinary car that is sold for caps. Short and Met belong to cars won by a goal,
  // and reaching the exact number is enough. Without a ScoresManager the police and robot goals
  // count as short; without a LevelingManager the level counts as 0.
  const ScoresManager* scores = ScoresManager::Instance;
  if (int k = PoliceCarIndex(car); k >= 0)
    return scores && scores->currentDonuts >= treatsNeeded[static_cast<size_t>(k)] ? Goal::Met : Goal::Short;
  if (int k = VanCarIndex(car); k >= 0) {
    const int level = LevelingManager::Instance ? LevelingManager::Instance->currentLevel : 0;
    return level >= levelNeeded[static_cast<size_t>(k)] ? Goal::Met : Goal::Short;
  }
  if (int k = RobotCarIndex(car); k >= 0)
    return scores && scores->currentRobots >= robotsNeeded[static_cast<size_t>(k)] ? Goal::Met : Goal::Short;
  return Goal::None;
}

bool CarTweener::LookLocked(int car) const {
  // For police cars and vans a goal that is still short keeps the locked look, even if the car is
  // recorded as unlocked.
  if (!CarUnlocked(car)) return true;
  return (CheckPolice(car) || CheckVan(car)) && ChallengeState(car) == Goal::Short;
}

int CarTweener::ShownColor(int car) const {
  // A preview of -1 means none is tried on, and the car's stored paint slot is used.
  if (previewColor >= 0) return previewColor;
  return CarColorManager::Instance ? CarColorManager::Instance->GetCarColorIndex(car) : 0;
}

bool CarTweener::ShownColorLocked(int car) const {
  return CarColorManager::Instance && CarColorManager::Instance->CarColorLocked(car, ShownColor(car));
}

bool CarTweener::CoolShown(int car) const {
  // The tried look counts only for the selected car, while the stored one counts for whichever car
  // is asked about.
  return CoolnessButton::StoredCool(car) || (coolPreview && car == GetCarID());
}

void CarTweener::SetShown(const ObjectRef& a, const ObjectRef& b, bool shown) {
  Show(a, shown);
  Show(b, shown);
}

void CarTweener::SetText(const TextRef& a, const TextRef& b, const std::string& value) {
  Write(a, value);
  Write(b, value);
}

void CarTweener::ShowOnly(const ObjectRef& a, const ObjectRef& b) {
  // Everything is hidden first. The pair to show is itself in this list, so showing it earlier
  // would be undone by the loop.
  for (auto* pair : {&nextBtn, &nextBtn2, &coolBtn, &coolBtn2, &lockedBtn, &lockedBtn2, &policeBtn, &policeBtn2,
                     &levelBtn, &levelBtn2, &robotsBtn, &robotsBtn2})
    Show(*pair, false);
  SetShown(a, b, true);
}

void CarTweener::CoolOrNext(int car, int coolness) {
  // Exactly one of the two pairs ends up visible. Coolness is offered up to level 4 while the cool
  // look is on; from level 5 on, the next button returns.
  const bool offerCool = coolMode && coolness <= 4;
  SetShown(nextBtn, nextBtn2, !offerCool);
  SetShown(coolBtn, coolBtn2, offerCool);
  if (offerCool) SetText(coolBtnText, coolBtnText2, std::to_string(CoolnessPrice(car)));
}

void CarTweener::HideChallengeButtons() {
  SetShown(policeBtn, policeBtn2, false);
  SetShown(levelBtn, levelBtn2, false);
  SetShown(robotsBtn, robotsBtn2, false);
}

int CarTweener::Coolness(int car) const {
  return CarsManager::Instance ? CarsManager::Instance->GetUpgradeLevel(car, CarsManager::kCoolnessSlot) : 0;
}

void CarTweener::ChangeCar(bool /*next*/, bool animate) {
  // Redraws everything that depends on the selected car. With animate it also blocks further moves
  // for a while, finds the row and column again and switches the garage buttons; without it, the
  // car stays in place and only its look and offers are refreshed.
  if (carIds.empty()) return;
  const int car = GetCarID();
  Write(carNrText, CarNumber(car));
  Write(carNameText, std::string(CarNames::carName[static_cast<size_t>(car)]));
  if (animate) carSwitching = true;
  // This must be settled before LoadSetup and CoolOrNext, which both depend on it.
  coolMode = CoolShown(car);
  LoadSetup(car, coolMode);

  bool locked = false;
  CarsManager* cars = CarsManager::Instance;
  const ScoresManager* scores = ScoresManager::Instance;
  const Goal goal = ChallengeState(car);
  if (goal == Goal::Short) {
    locked = true;
    if (int k = PoliceCarIndex(car); k >= 0) {
      // The button and its info box share the progress text, such as "3/10" for 3 treats out of
      // 10.
      const std::string goalText = std::to_string(treatsNeeded[static_cast<size_t>(k)]);
      ShowOnly(policeBtn, policeBtn2);
      const std::string progress = std::to_string(scores ? scores->currentDonuts : 0) + "/" + goalText;
      Write(policeBtnText, progress);
      Write(policePriceText, progress);
      Write(policeInfoText, "You need to collect\nat least " + goalText + " treats\nto unlock this car.");
    } else if (int v = VanCarIndex(car); v >= 0) {
      const std::string goalText = std::to_string(levelNeeded[static_cast<size_t>(v)]);
      ShowOnly(levelBtn, levelBtn2);
      const int level = LevelingManager::Instance ? LevelingManager::Instance->currentLevel : 0;
      const std::string progress = std::to_string(level) + "/" + goalText;
      Write(levelBtnText, progress);
      Write(levelPriceText, progress);
      Write(levelInfoText, "You need to reach\nLEVEL " + goalText + " \nto unlock this car.");
    } else {
      // Short comes only from the three goal lists, so a car that is neither police nor van has a
      // valid robot index here.
      const std::string goalText = std::to_string(robotsNeeded[static_cast<size_t>(RobotCarIndex(car))]);
      ShowOnly(robotsBtn, robotsBtn2);
      const std::string progress = std::to_string(scores ? scores->currentRobots : 0) + "/" + goalText;
      Write(robotsBtnText, progress);
      Write(robotsPriceText, progress);
      Write(robotsInfoText, "You need to destroy\n " + goalText + " mailbox robots in Dodidire\nto unlock this vehicle.");
    }
  } else if (goal == Goal::Met) {
    // The goal is met: the car is the player's from now on.
    if (cars && !cars->CarUnlocked(car)) cars->UnlockCar(car);
    HideChallengeButtons();
    // Police cars skip the paint check, so their lock button never shows once the goal is met. The
    // others must still buy a locked paint that is being tried on.
    if (!CheckPolice(car) && ShownColorLocked(car)) {
      SetShown(nextBtn, nextBtn2, false);
      SetShown(coolBtn, coolBtn2, false);
      SetShown(lockedBtn, lockedBtn2, true);
      SetText(lockedBtnText, lockedBtnText2, std::to_string(kPaintPrice));
    } else {
      SetShown(lockedBtn, lockedBtn2, false);
      CoolOrNext(car, Coolness(car));
    }
  } else {
    locked = !CarUnlocked(car);
    // This picks the visible buttons. The text is set after it, because for a car not yet owned
    // the lock button has to show the car's price.
    CarColorLocked();
    SetText(lockedBtnText, lockedBtnText2,
            std::to_string(locked ? (cars ? cars->GetCarPrice(car) : 0) : kPaintPrice));
  }

  if (animate) {
    Show(garageBtn, !locked);
    Show(garageOffBtn, locked);
  }
  ShowBodyTexture(car, locked, ShownColor(car));
  // This runs after the unlock above, so the counts it reads are taken once a car just won has
  // been recorded.
  CatchUpAchievements();
  if (animate) LocateRow();
  RefreshPaintButtons(car, locked);
  if (animate) {
    // A timer left over from an earlier move would release the new lock too soon.
    StopSequence("SwitchLock");
    StartSequence("SwitchLock", SwitchLock());
  }
}

engine::Sequence CarTweener::SwitchLock() {
  // carSwitching is cleared only here, so a move that sets it without starting this sequence would
  // block the picker for good.
  co_await engine::WaitSeconds(kSwitchSeconds);
  carSwitching = false;
}

void CarTweener::LocateRow() {
  // Position 50 loses 21 for row 0 and 26 for row 1, which leaves row 2, column 3. The loop stops
  // at the last row whatever remains, so the row index stays valid.
  int rest = currentCar, row = 0;
  while (row < kRows - 1 && rest >= static_cast<int>(carGridIds[static_cast<size_t>(row)].size()))
    rest -= static_cast<int>(carGridIds[static_cast<size_t>(row++)].size());
  currentCarRow = row;
  currentCarCol = rest;
  for (size_t j = 0; j < carTags.size(); ++j)
    if (engine::ui::Text* tag = carTags[j].Get()) {
      const bool selected = static_cast<int>(j) == currentCarRow;
      tag->SetColor(selected ? engine::colors::kWhite : carTagColor);
      // The label sits on its tag, which carries the breathing.
      if (auto* enable = tag->GetComponentInParent<AnimDefaultEnable>()) enable->SetEnabled(selected);
    }
  // The box moves by the opposite of the model's own offset, which brings the selected car to the
  // origin of the box's parent space and leaves its neighbours one step away.
  if (engine::GameObject* box = carsBox.Get())
    box->transform().SetLocalPosition({kShelfStep * static_cast<float>(currentCarCol), kRowStep * static_cast<float>(currentCarRow), 0});
  const int car = GetCarID();
  // Cleared first, so a car without a model gives a null transform and not that of the car before
  // it.
  currentCarTRans = nullptr;
  if (car < static_cast<int>(carsObjs.size()))
    currentCarTRans = carsObjs[static_cast<size_t>(car)];
}

void CarTweener::CarColorLocked() {
  if (carIds.empty()) return;
  const int car = GetCarID();
  // Chooses the visible buttons from the goal, the ownership and the shown paint. It is called
  // again after purchases, so the ownership and paint must already be stored by then.
  const Goal goal = ChallengeState(car);
  if (goal == Goal::Short) {
    if (CheckPolice(car)) ShowOnly(policeBtn, policeBtn2);
    else if (CheckVan(car)) ShowOnly(levelBtn, levelBtn2);
    else ShowOnly(robotsBtn, robotsBtn2);
    return;
  }
  HideChallengeButtons();
  // A police car past its goal is ready whatever its paint. Any other car must be owned and wear a
  // paint that is unlocked, whether stored or tried on.
  const bool ready = CheckPolice(car) || (CarUnlocked(car) && !ShownColorLocked(car));
  if (ready) {
    SetShown(lockedBtn, lockedBtn2, false);
    CoolOrNext(car, Coolness(car));
  } else {
    SetShown(nextBtn, nextBtn2, false);
    SetShown(coolBtn, coolBtn2, false);
    SetShown(lockedBtn, lockedBtn2, true);
    // An owned car's lock button sells the paint being looked at.
    if (CarUnlocked(car)) SetText(lockedBtnText, lockedBtnText2, std::to_string(kPaintPrice));
  }
}

void CarTweener::ShowBodyTexture(int car, bool locked, int slot) {
  // The locked texture hides the paint, so the slot matters only for a car shown as unlocked. The
  // shelf model and the garage box receive the same texture and stay alike.
  std::shared_ptr<engine::Texture> texture = carLockedTex;
  if (!locked && CarColorManager::Instance) texture = CarColorManager::Instance->GetCarTex(car, slot);
  if (MenuCarMaterials* materials = MenuCarMaterials::Instance)
    if (car < static_cast<int>(materials->carMaterials.size()))
      if (MenuCarMaterial* m = materials->carMaterials[static_cast<size_t>(car)].Get()) m->ChangeColor(texture);
  if (GarageBox* box = GarageBox::Instance) box->ChangeMaterial(texture);
}

void CarTweener::RefreshPaintButtons(int car, bool locked) {
  const CarColorManager* colors = CarColorManager::Instance;
  if (!colors) return;
  // Only slots the car has are refreshed; the other buttons keep their state. A button looks
  // locked when either its paint or the whole car is locked.
  for (int c = 0; c < 4 && c < static_cast<int>(colorBtns.size()); ++c)
    if (colors->CarHasColor(car, c))
      if (ColorButton* b = colorBtns[static_cast<size_t>(c)].Get())
        b->ChangeColor(colors->GetCarColor(car, c), colors->CarColorLocked(car, c) || locked);
}

void CarTweener::CatchUpAchievements() {
  const CarsManager* cars = CarsManager::Instance;
  GPG* gpg = GPG::Instance;
  if (!cars || !gpg) return;
  const int n = cars->GetCUCount();
  // GPG holds the count already reported, and only the difference is sent. Going from 3 to 10 cars
  // sends 5, 7 and 7, each held to its own limit.
  if (GPG::carsUnlocked < n) {
    const int d = n - GPG::carsUnlocked;
    gpg->IncrementAch(GPGSIds::achievement_the_amateur, std::clamp(d, 1, 5));
    gpg->IncrementAch(GPGSIds::achievement_the_passionate, std::clamp(d, 1, 10));
    gpg->IncrementAch(GPGSIds::achievement_the_collector, std::clamp(d, 1, 20));
    // Storing the new count makes the next call send nothing until another car is unlocked.
    // Without it, each redraw would report the same cars again.
    GPG::carsUnlocked = n;
  }
  const int p = cars->GetPUCount();
  // Police cars are counted apart in the same way. The plain unlock is sent whenever their count
  // has grown.
  if (GPG::policeUnlocked < p) {
    const int d = p - GPG::policeUnlocked;
    gpg->UnlockAch(GPGSIds::achievement_the_outlaw);
    gpg->IncrementAch(GPGSIds::achievement_the_renegade, std::clamp(d, 1, 2));
    gpg->IncrementAch(GPGSIds::achievement_i_am_the_law_now, std::clamp(d, 1, 3));
    GPG::policeUnlocked = p;
  }
}

// --- stats ---

namespace {
using HandlingField = float Difficulty::*;
// The order matters: index k here is also index k in kRatedRange and in the spans, and StatsOf
// asks for the values by these numbers.
constexpr std::array<HandlingField, 5> kHandling = {&Difficulty::maxSpeed, &Difficulty::acceleration, &Difficulty::grip,
                                                    &Difficulty::turningSpeed, &Difficulty::turningResponse};
// The means the stat formula rates from its lowest reading (2) to thirteen steps above it.
constexpr SetupSpans kRatedRange = {
    {{0.33, 0.42}, {0.096, 0.196}, {1.96, 2.74}, {95, 135}, {15, 31}}};

// The weighted mean of one handling value: the last stage weighs five.
double MeanOf(const CarSetup& setup, HandlingField field) {
  const auto& d = setup.difficultyLevels;
  // A setup with fewer than three stages repeats its last one, so a single stage of 0.4 averages
  // to 0.4. Without stages the values read as 0.
  auto at = [&d, field](size_t i) { return i < d.size() ? d[i].*field : (d.empty() ? 0.0f : d.back().*field); };
  return (static_cast<double>(at(0)) + at(1) + 5.0 * at(2)) / 7.0;
}
}  // namespace

SetupSpans CarTweener::SpansOf(const std::vector<const CarSetup*>& setups) {
  SetupSpans spans{};
  bool first = true;
  for (const CarSetup* setup : setups) {
    // Null and empty setups are left out; an empty one would average to 0 and drag the lowest
    // values down.
    if (!setup || setup->difficultyLevels.empty()) continue;
    for (size_t k = 0; k < kHandling.size(); ++k) {
      const double m = MeanOf(*setup, kHandling[k]);
      // The first usable setup seeds both ends. The flag changes only after all its values are
      // read, so each span starts from a real mean.
      if (first || m < spans[k].lowest) spans[k].lowest = m;
      if (first || m > spans[k].highest) spans[k].highest = m;
    }
    first = false;
  }
  return spans;
}

CarStat CarTweener::StatsOf(const CarSetup& setup, const SetupSpans& spans) {
  // Carries a setup's mean over from the range the cars cover to the range the formulas below
  // expect, so the weakest car reads lowest and the strongest highest.
  auto mean = [&](size_t k) {
    const double m = MeanOf(setup, kHandling[k]);
    const SetupSpan& from = spans[k];
    // A span of no width would divide by zero, so the plain mean is used. The comparison is
    // written to catch a span that is not a number too.
    if (!(from.highest > from.lowest)) return m;
    const SetupSpan& to = kRatedRange[k];
    return to.lowest + (m - from.lowest) / (from.highest - from.lowest) * (to.highest - to.lowest);
  };
  CarStat s;
  // The rated range spreads over 13 steps from 2 to 15. With cars between 0.30 and 0.50, a mean of
  // 0.50 becomes 0.42 and reads 15, and a mean of 0.30 reads 2.
  s.speedStat = RoundEven((mean(0) - 0.33) * 13 / 0.09) + 2;
  s.accStat = RoundEven((mean(1) - 0.096) * 13 / 0.1) + 2;
  // Grip joins three values, each brought to 2 to 15 by the width of its range: 0.78, 40 and 16,
  // where 0.0625 is a sixteenth. Readings of 15, 8 and 7 give a grip of 10.
  const double g = (mean(2) - 1.96) * 13 / 0.78 + 2;
  const double t = (mean(3) - 95) * 13 / 40 + 2;
  const double r = (mean(4) - 15) * 13 * 0.0625 + 2;
  s.gripStat = RoundEven((g + t + r) / 3);
  return s;
}

void CarTweener::LoadSetup(int car, bool cool) {
  std::string address = "CarSetup/" + std::string(CarNames::carObjNames[static_cast<size_t>(car)]);
  if (cool) address += "Cool";
  // The load can finish after this call, so the callback keeps a reference and looks the picker up
  // again. If that yields nothing, the result is dropped.
  engine::Ref<CarTweener> self = this;
  engine::Addressables::LoadAssetAsync<CarSetup>(address, [self, cool](std::shared_ptr<CarSetup> setup) {
    CarTweener* picker = self.Get();
    if (!picker) return;
    if (setup) {
      picker->LoadedCarSetup(*setup);
      return;
    }
    // Only a missing cool setup has something to fall back on. When a plain one is missing, the
    // bars keep their last values.
    if (!cool) return;
    // No cool setup: the plain one of the car selected now.
    const std::string plain =
        "CarSetup/" + std::string(CarNames::carObjNames[static_cast<size_t>(picker->GetCarID())]);
    engine::Addressables::LoadAssetAsync<CarSetup>(plain, [self](std::shared_ptr<CarSetup> fallback) {
      if (CarTweener* p = self.Get())
        if (fallback) p->LoadedCarSetup(*fallback);
    });
  });
}

void CarTweener::LoadedCarSetup(const CarSetup& setup) {
  // A setup without stages has no means to rate, so the earlier stats stay.
  if (setup.difficultyLevels.empty()) return;
  carStat = StatsOf(setup, setupSpans);
  DrawStatBars();
}

void CarTweener::DrawStatBars() {
  const CarsManager* cars = CarsManager::Instance;
  if (!cars) return;
  const auto& u = cars->GetCarUpgrades(GetCarID());
  const std::array<int, 3> stat = {carStat.speedStat, carStat.gripStat, carStat.accStat};
  for (size_t i = 0; i < 3; ++i) {
    // The picker's bar takes the sum and the garage's bar takes both parts: a stat of 8 with 2
    // upgrades is drawn as 10 here and as 8 and 2 there.
    if (i < statsLabels.size())
      if (StatsLabel* bar = statsLabels[i].Get()) bar->ShowLevel(stat[i] + u[static_cast<size_t>(kStatSlot[i])]);
    if (i < statsLabelsGarage.size())
      if (StatsLabelGarage* bar = statsLabelsGarage[i].Get()) bar->ShowLevel(stat[i], u[static_cast<size_t>(kStatSlot[i])]);
  }
}

// --- paint ---

void CarTweener::ChangeCarColor(int index) {
  // Shows a paint without buying or storing it. A locked slot becomes the preview that
  // BuySelectedColor will sell; an unlocked one ends the preview, and ShownColor goes back to the
  // stored slot.
  const int car = GetCarID();
  const CarColorManager* colors = CarColorManager::Instance;
  // The shown slot is remembered here; only an unlocked one is the car's stored paint.
  previewColor = colors && colors->CarColorLocked(car, index) ? index : -1;
  // A car that looks locked keeps its locked texture whichever paint is chosen, but the choice
  // above is still remembered.
  if (LookLocked(car)) {
    ShowBodyTexture(car, true, index);
    return;
  }
  std::shared_ptr<engine::Texture> texture = colors ? colors->GetCarTex(car, index) : nullptr;
  if (MenuCarMaterials* materials = MenuCarMaterials::Instance)
    if (car < static_cast<int>(materials->carMaterials.size()))
      if (MenuCarMaterial* m = materials->carMaterials[static_cast<size_t>(car)].Get()) m->ChangeColor(texture);
  if (GarageBox* box = GarageBox::Instance) box->ChangeMaterial(texture);
}

// --- purchases ---

void CarTweener::CommonEnding() {
  // Call this last in a purchase: the currency display and the save have to come after the money
  // and the unlock have changed.
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
}

void CarTweener::UnlockCarPaint() {
  const int car = GetCarID();
  const CarsManager* cars = CarsManager::Instance;
  if (!cars) return;
  // The lock button has two roles: it sells the paint of an owned car and the car itself
  // otherwise. No money moves here; this opens either the purchase dialog or the low money box.
  if (cars->CarUnlocked(car)) {
    if (Money() < kPaintPrice) OpenLowMoney(noMoneyBox, kPaintPrice, true);
    else Show(buyPaintBox, true);
    return;
  }
  const int price = cars->GetCarPrice(car);
  if (Money() < price) {
    OpenLowMoney(noMoneyBox, price, true);
  } else if (BuyCarBox* box = buyCarBox.Get()) {
    box->SetPrice(price);
    box->gameObject()->SetActive(true);
  }
}

void CarTweener::BuySelectedCar() {
  const int car = GetCarID();
  CarsManager* cars = CarsManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  // A challenge car is never sold for caps.
  if (cars && scores && !cars->CarUnlocked(car) && ChallengeState(car) == Goal::None &&
      scores->currentMoney >= cars->GetCarPrice(car)) {
    // The conditions were checked afresh above, because the dialog only displays a price. If they
    // no longer hold, it just closes and nothing is charged.
    scores->AddMoney(-cars->GetCarPrice(car));
    UnlockCar();
    Close(buyCarBox);
    CommonEnding();
    return;
  }
  Close(buyCarBox);
}

void CarTweener::UnlockCar() {
  const int car = GetCarID();
  if (CarsManager* cars = CarsManager::Instance) cars->UnlockCar(car);
  // This reads the ownership, so it must follow the unlock. Together with the lines below it
  // refreshes what a full ChangeCar would, without blocking moves.
  CarColorLocked();
  SetText(lockedBtnText, lockedBtnText2, std::to_string(kPaintPrice));
  CatchUpAchievements();
  ShowBodyTexture(car, false, ShownColor(car));
  Show(garageBtn, true);
  Show(garageOffBtn, false);
  RefreshPaintButtons(car, !CarUnlocked(car));
}

void CarTweener::BuySelectedColor() {
  const int car = GetCarID();
  CarColorManager* colors = CarColorManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  // Reads the previewed slot, so it has to happen before previewColor is cleared further down.
  const int slot = ShownColor(car);
  // Sold only while the slot is still locked and the car is the player's.
  if (!colors || !scores || scores->currentMoney < kPaintPrice || !CarUnlocked(car) || !colors->CarHasColor(car, slot) ||
      !colors->CarColorLocked(car, slot)) {
    Show(buyPaintBox, false);
    return;
  }
  scores->AddMoney(-kPaintPrice);
  colors->UnlockColor(car, slot);
  // Bought, so it becomes the car's paint.
  colors->SetCarColorIndex(car, slot);
  // The manager's copy of the current colour is renewed after the slot is stored, since it is
  // derived from that slot.
  if (CarsManager* cars = CarsManager::Instance) cars->currentCarColor = colors->GetCarColorNumber(car);
  // The paint is now stored, so ShownColor still gives the same slot without the preview.
  // CarColorLocked then finds it unlocked and puts the next or coolness button back.
  previewColor = -1;
  CarColorLocked();
  const CarsManager* cars = CarsManager::Instance;
  SetText(lockedBtnText, lockedBtnText2,
          std::to_string(CarUnlocked(car) ? kPaintPrice : (cars ? cars->GetCarPrice(car) : 0)));
  RefreshPaintButtons(car, !CarUnlocked(car));
  Show(buyPaintBox, false);
  CommonEnding();
}

void CarTweener::SwitchOffCoolness() {
  // The toggles are set to off first, then the car is redrawn without the tried look.
  for (const auto& t : coolToggle)
    if (CoolnessButton* b = t.Get()) b->ToggleBoxOther(false);
  ResetCar(false);
}

void CarTweener::UnlockCoolness() {
  const int car = GetCarID();
  const CarsManager* cars = CarsManager::Instance;
  if (!cars) return;
  // An owned car is offered the coolness upgrade and any other car the car itself, each against
  // its own price.
  if (cars->CarUnlocked(car)) {
    const int price = CoolnessPrice(car);
    if (Money() >= price) {
      if (BuyCoolBox* box = buyCoolnessBox.Get()) {
        box->SetPrice(price);
        box->gameObject()->SetActive(true);
      }
      // Leaving here keeps the cool look on while its dialog is open. The other paths fall through
      // and take the look off again.
      return;
    }
    OpenLowMoney(noMoneyBox, price, true);
  } else {
    const int price = cars->GetCarPrice(car);
    if (Money() < price) {
      OpenLowMoney(noMoneyBox, price, true);
    } else if (BuyCarBox* box = buyCarBox.Get()) {
      box->SetPrice(price);
      box->gameObject()->SetActive(true);
    }
  }
  SwitchOffCoolness();
}

void CarTweener::UpgradeCoolness() {
  const int car = GetCarID();
  CarsManager* cars = CarsManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  // Repeats the checks at confirmation: the car must be owned and its coolness still at 4 or
  // below. A refusal changes nothing.
  if (!cars || !scores || !cars->CarUnlocked(car) || Coolness(car) > 4) return;
  // The price is read before the upgrade is applied, so the amount checked is also the amount
  // charged.
  const int price = CoolnessPrice(car);
  if (scores->currentMoney < price) return;
  cars->UpgradeCoolness(car);
  scores->AddMoney(-price);
  // The cool look that was tried on is now the car's.
  if (coolPreview) engine::Prefs::SetInt(CoolnessButton::CoolKey(car), 1);
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
  // Redraws in place. At level 5 or above CoolOrNext stops offering coolness and shows the next
  // button.
  ChangeCar(false, false);
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
}

void CarTweener::ShowStatsBuyer(int type) {
  const CarsManager* cars = CarsManager::Instance;
  if (!cars || type < 0 || type > 3) return;
  // The type is kept for UpgradeSelectedCar and DowngradeSelectedCar, which take no argument, so
  // this has to run before either of them.
  upgradeType = type;
  const int car = GetCarID();
  const std::string name = kSlotNames[static_cast<size_t>(type)];
  const int level = cars->GetUpgradeLevel(car, type);
  // Coolness is one whole purchase: its dialog offers it at the coolness price.
  const bool cool = type == CarsManager::kCoolnessSlot;
  if (UpgradeCarBox* up = upgradeCarBox.Get())
    up->ChangeStat(name, level, cool ? CoolnessPrice(car) : cars->GetUpgradePrice(car, type));
  // Half of the downgrade price is offered back: 75 gives 37.5, which goes to 38.
  // DowngradeSelectedCar pays by the same formula, so the two must change together. Coolness shows
  // zeros, as it cannot be sold.
  if (DowngradeCarBox* down = downgradeCarBox.Get())
    down->ChangeStat(name, cool ? 0 : level, cool ? 0 : RoundEven(cars->GetDowngradePrice(car, type) * 0.5));
}

void CarTweener::UpgradeSelectedCar() {
  const int car = GetCarID();
  CarsManager* cars = CarsManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  if (!cars || !scores || !CarUnlocked(car)) {
    Close(upgradeCarBox);
    return;
  }
  if (upgradeType == CarsManager::kCoolnessSlot) {
    // Bought whole, never level by level.
    const int price = CoolnessPrice(car);
    if (Coolness(car) >= CarsManager::kMaxLevel) return;
    if (scores->currentMoney < price) {
      OpenLowMoney(noMoneyBox, price, true);
      Close(upgradeCarBox);
      return;
    }
    // UpgradeCoolness takes the money and saves, so nothing is charged here. The dialog is then
    // refilled with the new level.
    UpgradeCoolness();
    ShowStatsBuyer(upgradeType);
    return;
  }
  // Read before the level rises, so the player pays the price the dialog showed and not that of
  // the next level.
  const int price = cars->GetUpgradePrice(car, upgradeType);
  if (scores->currentMoney < price) {
    OpenLowMoney(noMoneyBox, price, true);
    Close(upgradeCarBox);
    return;
  }
  // At the top level nothing is charged and the dialog stays open.
  if (cars->GetUpgradeLevel(car, upgradeType) >= CarsManager::kMaxLevel) return;
  cars->UpgradeCar(car, upgradeType);
  scores->AddMoney(-price);
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
  DrawStatBars();
  // The dialog stays open for another step, so its level and price have to be filled in again.
  ShowStatsBuyer(upgradeType);
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
}

void CarTweener::DowngradeSelectedCar() {
  const int car = GetCarID();
  CarsManager* cars = CarsManager::Instance;
  ScoresManager* scores = ScoresManager::Instance;
  if (!cars || !scores || !CarUnlocked(car)) {
    Close(downgradeCarBox);
    return;
  }
  // Coolness is never sold back: a refund of a level would be paid again and again.
  if (upgradeType == CarsManager::kCoolnessSlot) return;
  // With no level left there is nothing to sell, and no money is paid out.
  if (cars->GetUpgradeLevel(car, upgradeType) <= 0) return;
  // Read before the level falls, so the refund is the one the dialog offered.
  const int price = cars->GetDowngradePrice(car, upgradeType);
  cars->DowngradeCar(car, upgradeType);
  scores->AddMoney(RoundEven(price * 0.5));
  if (MenuAnimController::Instance) MenuAnimController::Instance->UpdateCurrency();
  DrawStatBars();
  ShowStatsBuyer(upgradeType);
  // The save comes after the level and the money have both changed, so it holds the finished sale.
  if (GPG* gpg = GPG::Instance) {
    gpg->AddTimePlayed(1);
    gpg->SaveGameNow();
  }
}
