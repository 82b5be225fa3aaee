#pragma once
// The frame-rate readout: the rate measured four times a second, with one decimal, and the
// vertical-sync count ("59.8-1").
#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

class fps : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> fpsText;
  int frameCount = 0;
  float dt = 0;
  float fpsCount = 0;
  float updateRate = 4;

  void Start() override;
  void Update() override;

 private:
  float carried_ = 0;  // time left over from the last window, whose frames it already counted
};
