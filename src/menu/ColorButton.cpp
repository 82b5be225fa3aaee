/*
 * Ties one paint slot's button to the selected car: enabling it decides whether it can be pressed,
 * ChangeColor gives it a paint and lock state, and a press goes through ChangeCarColor to the
 * managers and then the picker.
 */
#include "menu/ColorButton.h"

#include "catalogue/CarColorManager.h"
#include "catalogue/CarsManager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "menu/CarTweener.h"

void ColorButton::Awake() {
  // References that are already set are kept; only empty ones are looked up here.
  if (engine::ui::Graphic* body = btnBody.Get())
    if (engine::Transform* parent = body->transform().parent())
      if (!parentAnim.Get()) parentAnim = parent->gameObject()->GetComponent<engine::Animator>();
  if (!btnUI.Get()) btnUI = GetComponent<engine::ui::Button>();
}

void ColorButton::OnEnable() {
  const int car = CarTweener::Instance ? CarTweener::Instance->GetCarID() : 0;
  const bool has = CarColorManager::Instance && CarColorManager::Instance->CarHasColor(car, index);
  if (engine::Animator* a = parentAnim.Get()) a->SetBool("Disabled", !has);
  if (engine::ui::Button* b = btnUI.Get()) b->SetInteractable(has);
  // A slot the car has gets no colour here; that arrives through ChangeColor.
  if (!has) Show(disabledColor);
}

void ColorButton::Show(const std::shared_ptr<engine::Material>& color) {
  if (engine::ui::Graphic* body = btnBody.Get())
    if (color) body->SetColor(color->color());
}

void ColorButton::ChangeColor(const std::shared_ptr<engine::Material>& color, bool locked) {
  Show(color);
  colorLocked = locked;
}

void ColorButton::ChangeCarColor(int colorIndex) {
  CarColorManager* colors = CarColorManager::Instance;
  CarsManager* cars = CarsManager::Instance;
  if (!colors || !cars) return;
  const int car = cars->currentCarIndex;
  const auto& list = colors->GetCarColors(car);
  // With three paints, 0 to 2 pass and 3 is turned away; an empty list rejects every index.
  if (colorIndex < 0 || colorIndex >= static_cast<int>(list.size())) return;
  // A locked slot is only looked at: the stored paint stays the last one bought, so a run or a
  // restart never drives an unbought paint.
  if (!colors->CarColorLocked(car, colorIndex)) {
    cars->currentCarColor = list[static_cast<size_t>(colorIndex)];
    colors->SetCarColorIndex(car, colorIndex);
  }
  // The picker is told after the store, and for locked slots too, since they still have to be
  // shown.
  if (CarTweener* picker = CarTweener::Instance) {
    picker->ChangeCarColor(colorIndex);
    picker->CarColorLocked();
  }
}
