#pragma once
// The zen-mode switch of a run screen's panel: each time the panel shows, the switch takes the
// current zen state and the hint arrow points at it; switching hides or shows the run's gauges at
// once and stores the choice for the next runs.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
namespace ui {
class Toggle;
}
}  // namespace engine

class ZenModeIngame : public engine::Component {
 public:
  engine::Ref<engine::ui::Toggle> zenToggle;
  engine::Ref<engine::GameObject> arrow;    // points at the switch
  engine::Ref<engine::GameObject> zenIcon;  // the display's zen-mode icon

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ZenChanged(bool value);

 private:
  int listener_ = 0;
};
