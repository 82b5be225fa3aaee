#pragma once
// The paint colours, long-lived from boot: for every car the colours it offers (up to four slots,
// each naming a colour number of the shared paint lists), which slots are unlocked and which one
// is picked. It keeps "pickedCarColors" and the guarded "availableCarColors" in the store.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SaveKeys.h"
#include "engine/core/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

// One car's colour slots (content).
struct CarColor {
  std::vector<int> colorIndexes;  // colour number of each slot
  std::vector<bool> unlocked;     // one per slot
};

// On a car model: paint it with this colour number instead of the current car's colour (display
// and scenery cars).
class OtherCarColor : public engine::Component {
 public:
  int colorIndex = 0;
};

// On a menu diorama renderer: it shows the track's car texture of this colour number.
class OtherMenuColor : public engine::Component {
 public:
  int colorIndex = 0;
};

class CarColorManager : public engine::Component {
 public:
  static CarColorManager* Instance;

  static constexpr int kSavedSlots = 4;
  static constexpr std::string_view kPickedKey = "pickedCarColors";
  static constexpr std::string_view kAvailableKey = "availableCarColors";
  static constexpr std::string_view kDefaultPickedText = "0;0;0;0;0;0;0;0;0;0;0";
  static constexpr std::string_view hashKey = savekeys::kColorsDigestKey;

  // Paint material and car texture by colour number (content).
  std::vector<std::shared_ptr<engine::Material>> imgColors;
  std::vector<std::shared_ptr<engine::Texture>> colorTextures;
  std::vector<CarColor> carColorNumbers;
  std::vector<int> carColorsPicked;
  int carsCount = 0;

  void Awake() override;
  void OnDestroy() override;

  int GetCarColorIndex(int car) const;
  int GetCarColorNumber(int car) const;
  void SetCarColorIndex(int car, int slot);
  const std::vector<int>& GetCarColors(int car) const;
  bool CarHasColor(int car, int slot) const;
  std::shared_ptr<engine::Material> GetCarColor(int car, int slot) const;
  std::shared_ptr<engine::Texture> GetCarTex(int car, int slot) const;
  bool CarColorLocked(int car, int slot) const;
  void UnlockColor(int car, int slot);

  // Cloud pieces.
  std::string ColorsSaveGet() const;
  void ColorsSaveParse(std::string_view text);
  std::string ColorsReset();

  // Loads the saved state; run when the manager wakes.
  void LoadSaved();
  std::string AvailableText() const;
  std::string PickedText() const;
  std::string DefaultAvailableText() const;

 private:
  bool ValidCar(int car) const { return car >= 0 && car < carsCount; }
  // Slots the car offers, of those that are saved.
  int OfferedSlots(int car) const;
  int ColorNumberOf(int car, int slot) const;
  // A picked slot that the car does not offer reads as slot 0.
  int ValidPick(int car, int slot) const;
  void ResetCar(int car);
  void WriteAvailable();
  void WritePicked();
};
