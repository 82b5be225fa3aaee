#pragma once
// The level panel: the level, the three challenge lines with their ticks and the next free car.
// Each time it is switched on it presents newly finished challenges and, once all three are, the
// level-up; the manager runs those sequences and keeps the progress.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class LevelingUI : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  TextRef levelText, challenge1Text, challenge2Text, challenge3Text;
  ObjectRef car1, car2, car3, car4, car5;
  ObjectRef ch1Icon, ch2Icon, ch3Icon;
  ObjectRef finalText;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void SetTexts(const std::string& title, const std::string& ch1, const std::string& ch2, const std::string& ch3);
  void ShowChallenge1(bool isDone);
  void ShowChallenge2(bool isDone);
  void ShowChallenge3(bool isDone);
  void ShowFinal();
  // Exactly icon `n` (1..5) on; 0 hides them all.
  void ShowCar(int n);
};
