#pragma once
// The progress panel: the level and its numbered challenge lines, done ones marked, and the level
// of the next free car; it only shows, it never changes the progress.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class LevelingInfo : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::ui::Text>;

  TextRef levelText, levelTitle, challenge1Text, challenge2Text, challenge3Text;
  ObjectRef car1, car2, car3, car4, car5;
  TextRef challenge1Done, challenge2Done, challenge3Done;
  ObjectRef finalText;
  TextRef carDescr;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void SetTexts(const std::string& title, const std::string& ch1, const std::string& ch2, const std::string& ch3,
                int level);
  void ShowChallenge1(bool isDone);
  void ShowChallenge2(bool isDone);
  void ShowChallenge3(bool isDone);
  void ShowFinal();
  void ShowCar(int n);
  // A tap on challenge line `index` (0..2) opens its description.
  void ShowCHDescr(int index);
};
