/*
 * Keeps one of two lights active according to rightOn, which a sequence started on each enable
 * flips every half second.
 */
#include "road/life/PoliceLightSwitcher.h"

#include "engine/core/game_object.h"

void PoliceLightSwitcher::Awake() { Show(); }

void PoliceLightSwitcher::OnCloned(const engine::CloneMap& map) {
  map.Remap(lightLeft);
  map.Remap(lightRight);
}

void PoliceLightSwitcher::Show() {
  if (engine::GameObject* l = lightLeft.Get()) l->SetActive(!rightOn);
  if (engine::GameObject* r = lightRight.Get()) r->SetActive(rightOn);
}

void PoliceLightSwitcher::OnEnable() { StartSequence("Blink", Blink()); }

engine::Sequence PoliceLightSwitcher::Blink() {
  while (true) {
    // The flip comes before the first wait, so enabling swaps the lights at once.
    rightOn = !rightOn;
    Show();
    co_await engine::WaitSeconds(0.5);
  }
}
