/*
 * Alternates two light sets: each enable starts with the first set lit, and every half second the
 * first set's active state decides the next swap.
 */
#include "road/life/SirenLights.h"

#include "engine/core/game_object.h"

void SirenLights::OnCloned(const engine::CloneMap& map) {
  map.Remap(lights1);
  map.Remap(lights2);
}

void SirenLights::OnEnable() { StartSequence("Siren", Blink()); }

engine::Sequence SirenLights::Blink() {
  engine::GameObject* one = lights1.Get();
  engine::GameObject* two = lights2.Get();
  if (one) one->SetActive(true);
  if (two) two->SetActive(false);
  co_await engine::WaitSeconds(0.5);
  while (true) {
    one = lights1.Get();
    two = lights2.Get();
    // With no first set this is false every time, so the second set stays lit.
    const bool firstOn = one ? !one->activeSelf() : false;
    if (one) one->SetActive(firstOn);
    if (two) two->SetActive(!firstOn);
    co_await engine::WaitSeconds(0.5);
  }
}
