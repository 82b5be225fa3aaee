#pragma once
// The settings' graphics button and label: three levels, low, normal and high, stored under
// "graphicSettings". Each level picks a render configuration; the high one also turns on the
// layered-frame effect of the scene's camera.
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text.h"

class QualityToggle : public engine::Component {
 public:
  static constexpr std::string_view kSettingKey = "graphicSettings";
  static constexpr int kLow = 0, kNormal = 1, kHigh = 2;

  engine::Ref<engine::ui::Text> graphTxt;
  engine::RenderPipelineConfig lowGraphics{"low", 0.75f, 1, false};
  engine::RenderPipelineConfig defaultGraphics{"normal", 1.0f, 1, false};
  engine::RenderPipelineConfig highGraphics{"high", 1.0f, 4, false};
  int currentSetting = kNormal;

  void Start() override;
  // The button: low, normal, high, low, ...; stored, handed to the camera's frame effect, applied.
  void ToggleGraphics();

  // The stored level, normal when missing.
  static int StoredLevel();

 private:
  void Apply();
};
