#pragma once
// The avatar wall's grid: one pinned photo per avatar, five to a row, with the prices and locks
// of the player's record, the mark on the current avatar, the gamepad's cursor, and the three
// lifetime statistics beside the wall.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine::ui {
class Text;
}
class PhotoPined;

class PhotoList : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  engine::Ref<engine::GameObject> photoAsset;  // one photo, carrying a PhotoPined
  TextRef totalDrives, totalDistance, totalCars;
  int pickedAvatar = 0;
  engine::Vec3 firstPos{6, -2.5f, -0.15f};
  float moveX = -3;
  float moveY = -3.5f;
  float elementsInRow = 5;
  engine::Vec3 newPosition{0};
  std::vector<engine::Ref<PhotoPined>> photos;
  int activeKeyIndex = -1;

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  virtual int NextPhoto();
  virtual int PrevPhoto();
  virtual int PageUpPhoto();
  virtual int PageDownPhoto();
  virtual int GetCurrent() { return activeKeyIndex; }
  void UnpickPhoto();
  bool AvatarUnlocked(int index) const;
  PhotoPined* GetPhotoPin(int index) const;
  void UnlockPhoto(int index);

 private:
  // From no cursor every direction lands on photo 0.
  int Step(int by);
};
