#pragma once
// The revive offer switch of the settings. The stored "disableRevive" says the opposite of the
// label: 1 means no revive is offered and the label reads "off".
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine::ui {
class Text;
}

class ReviveToggle : public engine::Component {
 public:
  static constexpr const char* kDisableKey = "disableRevive";

  engine::Ref<engine::ui::Text> reviveTxt;

  void OnEnable() override;
  void ToggleRevive();
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowLabel();
};
