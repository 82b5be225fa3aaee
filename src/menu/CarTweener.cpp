#include "menu/CarTweener.h"

#include <algorithm>
#include <string>

#include "boot/MainSceneController.h"
#include "catalogue/CarColorManager.h"
#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/ui/text.h"
#include "road/scenery/AnimDefaultEnable.h"

CarTweener* CarTweener::Instance = nullptr;

void CarTweener::Awake() { Instance = this; }

void CarTweener::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CarTweener::Start() {
  ownedCars.clear();
  const CarsManager* cars = CarsManager::Instance;
  if (cars) {
    for (int i = 0; i < cars->GetCarsCount(); ++i)
      if (cars->CarUnlocked(i)) ownedCars.push_back(i);
  }
  if (ownedCars.empty()) ownedCars.push_back(0);
  const int current = cars ? cars->GetCurrentCarIndex() : 0;
  auto it = std::find(ownedCars.begin(), ownedCars.end(), current);
  ShowPosition(it == ownedCars.end() ? 0 : static_cast<int>(it - ownedCars.begin()));
}

int CarTweener::CurrentCar() const {
  if (ownedCars.empty()) return 0;
  return ownedCars[static_cast<size_t>(std::clamp(currentPosition, 0, static_cast<int>(ownedCars.size()) - 1))];
}

void CarTweener::NextCar() {
  if (picked_ || ownedCars.empty()) return;
  ShowPosition((currentPosition + 1) % static_cast<int>(ownedCars.size()));
}

void CarTweener::PrevCar() {
  if (picked_ || ownedCars.empty()) return;
  const int n = static_cast<int>(ownedCars.size());
  ShowPosition((currentPosition + n - 1) % n);
}

void CarTweener::UpCar() {
  if (picked_ || ownedCars.empty()) return;
  const int n = static_cast<int>(ownedCars.size());
  const int rows = (n + kColumns - 1) / kColumns;
  const int row = (currentPosition / kColumns + rows - 1) % rows;
  ShowPosition(std::min(row * kColumns + currentPosition % kColumns, n - 1));
}

void CarTweener::DownCar() {
  if (picked_ || ownedCars.empty()) return;
  const int n = static_cast<int>(ownedCars.size());
  const int rows = (n + kColumns - 1) / kColumns;
  const int row = (currentPosition / kColumns + 1) % rows;
  ShowPosition(std::min(row * kColumns + currentPosition % kColumns, n - 1));
}

void CarTweener::ShowPosition(int position) {
  currentPosition = position;
  const int car = CurrentCar();
  if (CarsManager* cars = CarsManager::Instance) {
    cars->ChangeCar(car);
    if (CarColorManager::Instance) cars->ChangeCarColor(CarColorManager::Instance->GetCarColorNumber(car));
  }
  if (engine::ui::Text* t = carNameText.Get()) t->SetText(std::string(CarNames::carName[static_cast<size_t>(car)]));
  if (engine::ui::Text* t = carCountText.Get())
    t->SetText(std::to_string(currentPosition + 1) + " / " + std::to_string(ownedCars.size()));
  ShowModel(car);
  // The tags stand for a window of rows that holds the current one.
  const int rows = (static_cast<int>(ownedCars.size()) + kColumns - 1) / kColumns;
  const int tags = static_cast<int>(rowTags.size());
  const int row = currentPosition / kColumns;
  const int first = tags > 0 ? row / tags * tags : 0;
  for (int i = 0; i < tags; ++i)
    if (AnimDefaultEnable* tag = rowTags[static_cast<size_t>(i)].Get()) {
      tag->gameObject()->SetActive(first + i < rows);
      tag->SetEnabled(first + i == row);
    }
}

void CarTweener::ShowModel(int carIndex) {
  if (engine::GameObject* old = shownModel_.Get()) engine::GameObject::Destroy(old);
  shownModel_ = nullptr;
  engine::GameObject* stand = carStand.Get();
  if (!stand) return;
  const std::string address = "Cars/" + std::string(CarNames::carObjNames[static_cast<size_t>(carIndex)]);
  engine::GameObject* model = engine::Content::LoadTemplate(address);
  if (!model) {
    engine::Log::Warning("CarTweener: no model at \"", address, "\"");
    return;
  }
  shownModel_ = engine::World::Get().Instantiate(model, stand->transform().position(), stand->transform().rotation(),
                                                 &stand->transform());
  // The menu's camera controller keeps the showcase car's animator beside its own.
  if (auto* scene = engine::World::Get().FindObjectOfType<MainSceneController>())
    if (engine::GameObject* shown = shownModel_.Get()) scene->currentCar = shown->GetComponentInChildren<engine::Animator>();
}
