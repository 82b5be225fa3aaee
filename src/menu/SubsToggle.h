#pragma once
// The subtitles switch of the settings: the voice that comments on a run.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class SubsToggle : public engine::Component {
 public:
  static constexpr const char* kSubtitlesKey = "subtitlesOn";

  engine::Ref<engine::ui::Text> subTxt;

  void Awake() override;
  void ToggleSubs();
  bool subtitlesOn() const { return on_; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool on_ = true;
};
