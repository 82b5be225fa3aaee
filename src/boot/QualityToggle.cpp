/*
 * The stored preference links the parts: the button writes it, the camera's frame effect reads it
 * back, and Apply sets the pipeline and label from currentSetting.
 */
#include "boot/QualityToggle.h"

#include "boot/RTSize.h"
#include "engine/core/world.h"
#include "engine/storage/kv_store.h"

int QualityToggle::StoredLevel() { return engine::Prefs::GetInt(kSettingKey, kNormal); }

void QualityToggle::Start() {
  currentSetting = StoredLevel();
  Apply();
}

// A stored value other than low or high gets the normal configuration and label.
void QualityToggle::Apply() {
  const char* label = "normal";
  const engine::RenderPipelineConfig* config = &defaultGraphics;
  if (currentSetting == kLow) {
    config = &lowGraphics;
    label = "low";
  } else if (currentSetting == kHigh) {
    config = &highGraphics;
    label = "high";
  }
  engine::RenderSettings::SetPipeline(*config);
  if (engine::ui::Text* text = graphTxt.Get()) text->SetText(label);
}

void QualityToggle::ToggleGraphics() {
  // Steps 0, 1, 2, 0; an out-of-range value such as 7 restarts at low.
  currentSetting = currentSetting >= kLow && currentSetting < kHigh ? currentSetting + 1 : kLow;
  engine::Prefs::SetInt(kSettingKey, currentSetting);
  // Must follow SetInt, because ChangeQuality reads the stored level.
  if (RTSize* frames = engine::World::Get().FindObjectOfType<RTSize>()) frames->ChangeQuality();
  Apply();
}
