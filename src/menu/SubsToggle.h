#pragma once
// The subtitles switch of the settings: the voice that comments on a run.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class SubsToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> subTxt;

  void Awake() override;
  void ToggleSubs();
  void OnCloned(const engine::CloneMap& map) override;
};
