/*
 * Builds two keys per car in Awake and refreshes which are earned on each enable. The place in
 * keychains is the key index throughout: car c has its plain key at 2c and its cool key at 2c + 1.
 * WobbleAll asks the scroller for the current line and swings just the keys in the window around
 * it.
 */
#include "menu/KeysList.h"

#include <algorithm>

#include "catalogue/CarNames.h"
#include "catalogue/CarsManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "menu/CarLogos.h"
#include "menu/KeyKeychain.h"
#include "menu/KeyScroller.h"

int KeysList::KeyType(int index) {
  const int n = CarNames::kKeyTypeCount;
  // With n types in the table, key n reads entry 0 again; from key 2n on, the clamp holds the last
  // entry.
  const int at = index < n ? index : index - n;
  return CarNames::keyTypes[static_cast<size_t>(std::clamp(at, 0, n - 1))];
}

bool KeysList::KeyEarned(int index) {
  CarsManager* cars = CarsManager::Instance;
  if (!cars) return false;
  const int car = index / 2;
  // Both keys need the car to be owned. Key 5 is the cool key of car 2 and needs its coolness
  // above kCoolLevel as well.
  if (!cars->CarUnlocked(car)) return false;
  if (index % 2 == 0) return true;
  return cars->GetCarUpgrades(car)[CarsManager::kCoolnessSlot] > kCoolLevel;
}

void KeysList::SwingWindow(int line, int keyCount, int& first, int& last) {
  first = std::clamp(5 * line - 5, 0, keyCount);
  last = std::clamp(first + kSwungKeys, 0, keyCount);
}

void KeysList::Awake() {
  const int cars = CarsManager::Instance ? CarsManager::Instance->carsCount : CarNames::kCarCount;
  const int count = 2 * cars;
  // Sized up front, so a key without a model leaves an empty place and the later keys keep their
  // indices.
  keychains.assign(static_cast<size_t>(count), {});
  for (int i = 0; i < count; ++i) {
    const int car = static_cast<int>(i * 0.5);
    const auto type = static_cast<size_t>(KeyType(i));
    engine::GameObject* asset = type < keyAssets.size() ? keyAssets[type].Get() : nullptr;
    if (!asset) {
      engine::Log::Warning("KeysList: no key model of type ", type, "; key ", i, " is left out");
      continue;
    }
    engine::GameObject* copy = engine::World::Get().Instantiate(asset, &transform());
    copy->SetActive(true);
    newPosition = GridPosition(i);
    copy->transform().SetLocalPosition(newPosition);
    KeyKeychain* key = copy->GetComponent<KeyKeychain>();
    keychains[static_cast<size_t>(i)] = key;
    const CarLogos* logos = carLogos.Get();
    // The car count can come from CarsManager, so the name table's own size is checked before it
    // is read.
    if (key && car < CarNames::kCarCount)
      key->SetKeyName(CarNames::carName[static_cast<size_t>(car)], logos ? logos->GetCarLogo(car) : nullptr, i % 2 == 1);
  }
  // The half turn comes after the keys are placed in local space, so it turns the whole wall at
  // once.
  transform().Rotate(engine::Vec3(0, 180, 0));
}

void KeysList::OnEnable() {
  for (size_t i = 0; i < keychains.size(); ++i)
    if (KeyKeychain* key = keychains[i].Get()) key->SetKeyStatus(KeyEarned(static_cast<int>(i)));
  // No key is current; the four cursor methods return this value unchanged.
  activeKeyIndex = -1;
}

void KeysList::WobbleAll(float positionX, float positionY, float speed) {
  const KeyScroller* scroller = keyScroller.Get();
  // Without a scroller the wall counts as standing at its top line.
  const int line = scroller ? scroller->GetCurrentLine() : 0;
  int first = 0, last = 0;
  SwingWindow(line, static_cast<int>(keychains.size()), first, last);
  for (int i = first; i < last; ++i)
    if (KeyKeychain* key = keychains[static_cast<size_t>(i)].Get()) key->Wobble(positionX, positionY, speed);
}

void KeysList::OnCloned(const engine::CloneMap& map) {
  AchList::OnCloned(map);
  for (auto& a : keyAssets) map.Remap(a);
  for (auto& k : keychains) map.Remap(k);
  map.Remap(keyScroller);
  map.Remap(carLogos);
}
