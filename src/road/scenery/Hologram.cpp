/*
 * Each enable puts the parts back at startPos and, about half the time, starts an endless loop: a
 * burst of sideways jumps, a return to startPos, then a rest of one to two seconds.
 */
#include "road/scenery/Hologram.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

using engine::Random;

void Hologram::OnCloned(const engine::CloneMap& map) {
  for (auto& p : otherParts) map.Remap(p);
}

void Hologram::Settle() {
  for (auto& p : otherParts)
    if (engine::GameObject* o = p.Get()) o->transform().SetLocalPosition(startPos);
}

void Hologram::OnEnable() {
  // A glitch cut short by disabling can leave parts displaced, so they are reset before anything
  // else.
  Settle();
  if (Random::Value() > 0.5f) StartSequence("HoloTheAd", HoloTheAd());
}

engine::Sequence Hologram::HoloTheAd() {
  while (true) {
    float timeLeft = Random::U(0.15f, 0.3f);
    while (timeLeft > 0) {
      engine::GameObject* first = otherParts.empty() ? nullptr : otherParts[0].Get();
      const float a = first ? first->transform().localPosition().x : 0.0f;
      for (size_t i = 0; i < otherParts.size(); ++i) {
        const bool even = i % 2 == 0;
        // The first part's side decides all the others. With it at x = 0, even parts go to
        // positive x and odd ones to negative; the first is then above 0, so the next jump swaps
        // the sides.
        const float sign = (even == (a <= 0)) ? 1.0f : -1.0f;
        const float x = Random::U(0.02f, 0.25f) * sign;
        if (engine::GameObject* o = otherParts[i].Get()) {
          // Only x is replaced; height and depth stay as they are.
          engine::Vec3 p = o->transform().localPosition();
          p.x = x;
          o->transform().SetLocalPosition(p);
        }
      }
      timeLeft -= engine::Time::deltaTime();
      co_await engine::WaitSeconds(Random::U(0.02f, 0.05f));
    }
    Settle();
    co_await engine::WaitSeconds(Random::U(1.0f, 2.0f));
  }
}
