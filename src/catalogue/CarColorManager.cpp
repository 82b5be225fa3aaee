/*
 * Turns saved text into per-car colour state and back. LoadSaved sizes the lists to the content,
 * then reads the picks and the unlock flags; the getters answer from memory, and a change to
 * either list rewrites that whole list in the store. A pick travels from car to slot to colour
 * number, and that number indexes the shared material and texture lists. carsCount bounds the car
 * checks, so until LoadSaved has run every car counts as unknown. CarsManager should be awake
 * first, because loading hands it the colour number of its current car.
 */
#include "catalogue/CarColorManager.h"

#include <algorithm>

#include "catalogue/CarsManager.h"
#include "catalogue/ManagerSingleton.h"
#include "catalogue/SaveText.h"
#include "engine/core/log.h"
#include "engine/storage/kv_store.h"

CarColorManager* CarColorManager::Instance = nullptr;

namespace {
// Loading and writing the unlock list both go through this one guard, so the text and its digest
// stay under the same pair of keys.
constexpr savetext::Guard kAvailableGuard{CarColorManager::kAvailableKey, savekeys::kColorsDigestKey,
                                          savekeys::kColorsAddon};
// GetCarColors returns a reference, so its answer for an unknown car has to outlive the call.
const std::vector<int> kNoColors;
}  // namespace

void CarColorManager::Awake() {
  // An instance that fails the claim loads nothing: its carsCount stays 0 and its getters give
  // their fallback values.
  if (!singleton::Claim(Instance, this)) return;
  LoadSaved();
  engine::Log::Info("CarColorManager ready: colours of ", carsCount, " cars");
}

void CarColorManager::OnDestroy() { singleton::Release(Instance, this); }

// Caps the car's colour list at the four flags a saved group holds: a car with two colours gives
// 2, one with six gives 4. Slots past the fourth live in memory only.
int CarColorManager::OfferedSlots(int car) const {
  if (!ValidCar(car)) return 0;
  return std::min(kSavedSlots, static_cast<int>(carColorNumbers[static_cast<size_t>(car)].colorIndexes.size()));
}

// Checks against the full colour list, not the four saved slots. With three colours, slot 2 stays
// 2, while 3 or -1 becomes 0.
int CarColorManager::ValidPick(int car, int slot) const {
  int offered = ValidCar(car) ? static_cast<int>(carColorNumbers[static_cast<size_t>(car)].colorIndexes.size()) : 0;
  return slot >= 0 && slot < offered ? slot : 0;
}

// The fallback 0 is also a real colour number, so a caller cannot tell a missing slot from colour
// 0; CarHasColor answers that question.
int CarColorManager::ColorNumberOf(int car, int slot) const {
  if (!ValidCar(car)) return 0;
  const auto& colors = carColorNumbers[static_cast<size_t>(car)].colorIndexes;
  if (slot < 0 || slot >= static_cast<int>(colors.size())) return 0;
  return colors[static_cast<size_t>(slot)];
}

// Leaves only the first slot open and makes the flags as long as the colour list again. The caller
// must pass a valid car, as there is no check here; a car without colours keeps an empty list.
void CarColorManager::ResetCar(int car) {
  auto& unlocked = carColorNumbers[static_cast<size_t>(car)].unlocked;
  unlocked.assign(carColorNumbers[static_cast<size_t>(car)].colorIndexes.size(), false);
  if (!unlocked.empty()) unlocked[0] = true;
}

void CarColorManager::LoadSaved() {
  // Has to come first: ValidCar, OfferedSlots and DefaultAvailableText all depend on this count.
  carsCount = static_cast<int>(carColorNumbers.size());
  // Gives every slot a flag, so later code may index unlocked by any slot of colorIndexes. Flags
  // the content already set are kept and added ones start locked.
  for (auto& c : carColorNumbers) c.unlocked.resize(c.colorIndexes.size(), false);
  carColorsPicked.assign(static_cast<size_t>(carsCount), 0);

  auto& store = engine::Prefs::Store();
  std::string picked = store.HasKey(kPickedKey) ? store.GetString(kPickedKey) : std::string(kDefaultPickedText);
  auto entries = savetext::Split(picked, ';');
  // A list with more entries than there are cars is ignored whole, leaving all picks at slot 0. A
  // shorter one is accepted: the 11 default entries fill cars 0 to 10, the other cars keep 0, and
  // the full-length list is written back.
  if (entries.size() <= static_cast<size_t>(carsCount)) {
    for (size_t j = 0; j < entries.size(); ++j)
      carColorsPicked[j] = ValidPick(static_cast<int>(j), savetext::ParseInt(entries[j]).value_or(0));
    if (entries.size() < static_cast<size_t>(carsCount)) WritePicked();
  }

  // Must follow the reading of the picks, or the current car would get the colour of slot 0.
  // Without a CarsManager instance the step is skipped.
  if (CarsManager* cars = CarsManager::Instance)
    cars->currentCarColor = GetCarColorNumber(cars->currentCarIndex);

  std::string text = savetext::LoadGuarded(kAvailableGuard, DefaultAvailableText());
  auto groups = savetext::Split(text, '#');
  if (groups.size() <= static_cast<size_t>(carsCount)) {
    for (int car = 0; car < carsCount; ++car) {
      // Cars added since the save was written start with their first colour only. With 10 saved
      // groups and 12 cars, that is cars 10 and 11.
      if (static_cast<size_t>(car) >= groups.size()) {
        ResetCar(car);
        continue;
      }
      auto flags = savetext::Split(groups[static_cast<size_t>(car)], ';');
      auto& unlocked = carColorNumbers[static_cast<size_t>(car)].unlocked;
      // The saved flags replace those from the content, and a flag missing from a short group
      // reads as locked. Slots past the fourth keep their content value.
      for (int k = 0; k < OfferedSlots(car); ++k)
        unlocked[static_cast<size_t>(k)] = static_cast<size_t>(k) < flags.size() && savetext::FlagSet(flags[static_cast<size_t>(k)]);
    }
    if (groups.size() < static_cast<size_t>(carsCount)) WriteAvailable();
  }
}

// Opens the first slot of each car; two cars give "1;0;0;0#1;0;0;0".
std::string CarColorManager::DefaultAvailableText() const {
  std::string out;
  for (int i = 0; i < carsCount; ++i) {
    if (i) out += '#';
    out += "1;0;0;0";
  }
  return out;
}

std::string CarColorManager::AvailableText() const {
  std::string out;
  for (int car = 0; car < carsCount; ++car) {
    if (car) out += '#';
    const auto& unlocked = carColorNumbers[static_cast<size_t>(car)].unlocked;
    int offered = OfferedSlots(car);
    // Writes four flags whatever the car offers, so groups keep one width. A car with two open
    // colours gives "1;1;0;0".
    for (int k = 0; k < kSavedSlots; ++k) {
      if (k) out += ';';
      out += k < offered && unlocked[static_cast<size_t>(k)] ? '1' : '0';
    }
  }
  return out;
}

std::string CarColorManager::PickedText() const { return savetext::Join(carColorsPicked, ';'); }

void CarColorManager::WriteAvailable() { savetext::WriteGuarded(kAvailableGuard, AvailableText()); }
void CarColorManager::WritePicked() { engine::Prefs::SetString(kPickedKey, PickedText()); }

int CarColorManager::GetCarColorIndex(int car) const {
  if (!ValidCar(car)) {
    engine::Log::Warning("GetCarColorIndex: no car ", car);
    return 0;
  }
  return carColorsPicked[static_cast<size_t>(car)];
}

int CarColorManager::GetCarColorNumber(int car) const { return ColorNumberOf(car, GetCarColorIndex(car)); }

// Stores the pick without looking at its lock; CarColorLocked is the place to ask. A slot the car
// lacks is saved as 0.
void CarColorManager::SetCarColorIndex(int car, int slot) {
  if (!ValidCar(car)) {
    engine::Log::Warning("SetCarColorIndex: no car ", car);
    return;
  }
  carColorsPicked[static_cast<size_t>(car)] = ValidPick(car, slot);
  WritePicked();
}

// The reference points into carColorNumbers, so it holds only while that list is left unchanged.
const std::vector<int>& CarColorManager::GetCarColors(int car) const {
  if (!ValidCar(car)) {
    engine::Log::Warning("GetCarColors: no car ", car);
    return kNoColors;
  }
  return carColorNumbers[static_cast<size_t>(car)].colorIndexes;
}

bool CarColorManager::CarHasColor(int car, int slot) const {
  return ValidCar(car) && slot >= 0 &&
         slot < static_cast<int>(carColorNumbers[static_cast<size_t>(car)].colorIndexes.size());
}

// A slot the car lacks resolves to colour number 0 and so yields the first material, not null.
// Null comes back when the number lies outside imgColors; GetCarTex works the same way on its own
// list.
std::shared_ptr<engine::Material> CarColorManager::GetCarColor(int car, int slot) const {
  int number = ColorNumberOf(car, slot);
  return number >= 0 && number < static_cast<int>(imgColors.size()) ? imgColors[static_cast<size_t>(number)] : nullptr;
}

std::shared_ptr<engine::Texture> CarColorManager::GetCarTex(int car, int slot) const {
  int number = ColorNumberOf(car, slot);
  return number >= 0 && number < static_cast<int>(colorTextures.size()) ? colorTextures[static_cast<size_t>(number)]
                                                                         : nullptr;
}

// A slot that does not exist counts as locked, which also keeps the flag lookup below within its
// list.
bool CarColorManager::CarColorLocked(int car, int slot) const {
  if (!CarHasColor(car, slot)) return true;
  return !carColorNumbers[static_cast<size_t>(car)].unlocked[static_cast<size_t>(slot)];
}

void CarColorManager::UnlockColor(int car, int slot) {
  if (!CarHasColor(car, slot)) {
    engine::Log::Warning("UnlockColor: car ", car, " has no colour slot ", slot);
    return;
  }
  carColorNumbers[static_cast<size_t>(car)].unlocked[static_cast<size_t>(slot)] = true;
  WriteAvailable();
}

std::string CarColorManager::ColorsSaveGet() const { return AvailableText(); }

// Merges by union, so a cloud save can open colours but never lock one: local "1;0;0;0" with cloud
// "0;1;0;0" gives "1;1;0;0". Text with more groups than cars is ignored, yet the local state is
// still written.
void CarColorManager::ColorsSaveParse(std::string_view text) {
  auto groups = savetext::Split(text, '#');
  if (groups.size() <= static_cast<size_t>(carsCount)) {
    for (int car = 0; car < carsCount; ++car) {
      auto& unlocked = carColorNumbers[static_cast<size_t>(car)].unlocked;
      if (static_cast<size_t>(car) >= groups.size()) {
        if (!unlocked.empty()) unlocked[0] = true;
        continue;
      }
      auto flags = savetext::Split(groups[static_cast<size_t>(car)], ';');
      for (int k = 0; k < OfferedSlots(car) && static_cast<size_t>(k) < flags.size(); ++k)
        if (savetext::FlagSet(flags[static_cast<size_t>(k)])) unlocked[static_cast<size_t>(k)] = true;
    }
  }
  WriteAvailable();
}

// Clears the picks along with the unlocks, since an old pick could point at a slot that is now
// locked. The returned text has the form ColorsSaveGet gives.
std::string CarColorManager::ColorsReset() {
  for (int car = 0; car < carsCount; ++car) ResetCar(car);
  carColorsPicked.assign(static_cast<size_t>(carsCount), 0);
  WritePicked();
  WriteAvailable();
  return AvailableText();
}
