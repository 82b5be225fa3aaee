#pragma once
// The sound switch of the settings. While sound is off the music switch below it reads "off",
// fades to half and takes no taps, so music can be changed only with sound on.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
class CanvasGroup;
}  // namespace engine::ui

class SoundToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> soundTxt, musicTxt;
  engine::Ref<engine::ui::CanvasGroup> musicCG;

  void Start() override;
  void ToggleSound();
  void RefreshLabels();
  void OnCloned(const engine::CloneMap& map) override;
};
