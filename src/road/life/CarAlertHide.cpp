/*
 * Every time the object is enabled, a sequence starts that switches it off after `showSeconds`.
 */
#include "road/life/CarAlertHide.h"

#include "engine/core/game_object.h"

void CarAlertHide::OnEnable() { StartSequence("Hide", HideLater()); }

engine::Sequence CarAlertHide::HideLater() {
  co_await engine::WaitSeconds(showSeconds);
  gameObject()->SetActive(false);
}
