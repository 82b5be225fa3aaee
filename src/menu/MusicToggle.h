#pragma once
// The music switch of the settings: the menu music and the runs' music.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class MusicToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> musicTxt;

  void Start() override;
  void ToggleMusic();
  void OnCloned(const engine::CloneMap& map) override;
};
