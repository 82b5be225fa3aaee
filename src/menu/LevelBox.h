#pragma once
// The two dialogs that raise and lower one upgrade level of the selected car share their texts
// and their refill: each asks the car picker to fill both when it is shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class LevelBox : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> statName, prevLvl, nextLvl, maxLvl, priceTxt, questionTxt;
  int type = 0;  // 0 speed, 1 grip, 2 acceleration, 3 coolness

  void OnEnable() override;
  void SetType(int newType) { type = newType; }

 protected:
  // Shows the price and the level it starts from, or the note that this way is closed.
  void Show(bool open, const std::string& name, const std::string& question);
};
