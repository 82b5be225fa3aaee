#pragma once
// The switch between the shelf grid and the garage view: shelves, mask, logo and box play their
// "IsOn" states, and the two views' elements and buttons swap over a short sequence.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class ColorButton;

class GarageTween : public engine::Component {
 public:
  using AnimatorRef = engine::Ref<engine::Animator>;
  AnimatorRef gridShelf, garageShelf, garageMask, carLogo, garageBox;
  std::vector<AnimatorRef> gridElements, garageElements;
  std::vector<engine::Ref<engine::GameObject>> gridButtons, garageButtons;
  engine::Ref<ColorButton> firstColorBtn;

  void ChangeShelf(bool garage);
  // In the garage the selected car stands alone in the room: the other shelf cars go with the
  // grid's boards, and come back with them. A swipe may pick another car meanwhile, so the one
  // standing is followed each frame while the garage is open.
  void Update() override;

 private:
  engine::Sequence Swap(bool garage);
  void ShowShelfCars();
  bool inGarage = false;
  engine::Ref<engine::GameObject> standing;
};
