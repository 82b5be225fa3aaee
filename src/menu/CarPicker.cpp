/*
 * Turns on car picker swiping and calls CarNotPicked when the panel is enabled.
 */
#include "menu/CarPicker.h"

#include "car/SwipeDetector.h"
#include "menu/CarTweener.h"

void CarPicker::OnEnable() {
  if (SwipeDetector* s = sd.Get()) s->ToggleCarPicker(true);
  if (CarTweener::Instance) CarTweener::Instance->CarNotPicked();
}
