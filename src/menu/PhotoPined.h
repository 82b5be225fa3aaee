#pragma once
// One avatar photo pinned on the avatar wall: the avatar's tile of the atlas, grey with its price
// tag while locked, the mark of the current avatar and the gamepad's cursor.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Renderer;
namespace ui {
class WorldText;
}
}  // namespace engine

class PhotoPined : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef photoObject;
  engine::Ref<engine::Renderer> avatarMaterial;
  int avatarIndex = 0;
  ObjectRef activeMark, pickedMark;
  bool isActive = false;
  bool isUnlocked = false;
  int price = 0;
  engine::Ref<engine::ui::WorldText> priceText;  // its parent is the price tag

  void SetPhoto(int index, int avatarPrice);
  void SetPhotoActive(bool active);
  void SetPhotoStatus(bool unlocked);
  void SetPhotoPicked(bool picked);
  int GetPrice() const { return price; }
  void OnCloned(const engine::CloneMap& map) override;
};
