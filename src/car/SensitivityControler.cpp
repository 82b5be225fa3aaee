/*
 * Loads the stored steering sensitivity into the car's static field, with or without a slider on
 * the object, and stores each change the slider reports.
 */
#include "car/SensitivityControler.h"

#include "car/CarMovement.h"
#include "engine/core/game_object.h"
#include "engine/storage/kv_store.h"
#include "engine/ui/slider.h"

void SensitivityControler::Awake() {
  CarMovement::sensitivity = engine::Prefs::GetFloat("steeringSensitivity", 1.0f);
  auto* slider = GetComponent<engine::ui::Slider>();
  if (!slider) return;
  slider->SetRange(slider->minValue(), 1.5f);
  slider->SetValueWithoutNotify(CarMovement::sensitivity);
  // The listener holds a reference instead of a raw pointer, so a change reported after this
  // component is gone does nothing.
  engine::Ref<SensitivityControler> self = this;
  slider->onValueChanged.AddListener([self](float v) {
    if (SensitivityControler* s = self.Get()) s->SetSensitivity(v);
  });
}

void SensitivityControler::SetSensitivity(float sens) {
  CarMovement::sensitivity = sens;
  engine::Prefs::SetFloat("steeringSensitivity", sens);
}
