/*
 * Showing the panel turns on the track picker's swipes and calls TrackNotPicked on the tweener, if
 * there is one.
 */
#include "menu/TrackPicker.h"

#include "car/SwipeDetector.h"
#include "menu/TrackTweener.h"

void TrackPicker::OnEnable() {
  if (SwipeDetector* s = sd.Get()) s->ToggleTrackPicker(true);
  if (TrackTweener::Instance) TrackTweener::Instance->TrackNotPicked();
}
