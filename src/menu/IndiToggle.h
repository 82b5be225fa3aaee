#pragma once
// The road indicators switch of the settings: the arrows that point out the next stop.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class IndiToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> indiTxt;

  void Awake() override;
  void ToggleIndi();
  void OnCloned(const engine::CloneMap& map) override;
};
