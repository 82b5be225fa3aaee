#pragma once
// The menu's car picker over the cars the player owns: pages through them in a grid of rows,
// shows the picked car's model and name, and makes it the catalogue's current car.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class AnimDefaultEnable;

class CarTweener : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  static CarTweener* Instance;
  static constexpr int kColumns = 5;  // cars in a row of the picker grid

  // Scene content: where the model stands, and the texts under it.
  ObjectRef carStand;
  TextRef carNameText, carCountText;
  // Tags for a window of rows of the grid that holds the current row: its tag is lit, the rest
  // dim, and tags past the last row are hidden.
  std::vector<engine::Ref<AnimDefaultEnable>> rowTags;

  std::vector<int> ownedCars;  // the picker's cars, by catalogue index
  int currentPosition = 0;     // position of the shown car in `ownedCars`

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Next / previous car, wrapping over the rows; up / down a row, keeping the column and clamped
  // to the last car of a shorter row.
  void NextCar();
  void PrevCar();
  void UpCar();
  void DownCar();
  // A run is being started: the picker takes no more steps.
  void Pick() { picked_ = true; }
  int CurrentCar() const;

 private:
  void ShowPosition(int position);
  void ShowModel(int carIndex);
  bool picked_ = false;
  ObjectRef shownModel_;
};
