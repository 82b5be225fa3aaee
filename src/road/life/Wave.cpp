/*
 * Moves its object through endless runs: each cycle draws a random start, end and pace, waits at
 * the start, then slides across while height and sideways drift follow eased curves.
 */
#include "road/life/Wave.h"

#include "catalogue/Helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

using engine::Random;

void Wave::Awake() { waveStartPos = transform().localPosition(); }

void Wave::OnEnable() {
  StopAllSequences();
  StartSequence("Wave", Cycles());
}

// Progress 0.05 gives 0.5, 0.5 gives 1 and 0.95 gives 0.5 again.
float Wave::Rise(float t) {
  if (t < 0.1f) return t * 10;
  if (t > 0.9f) return (1 - t) * 10;
  return 1;
}

engine::Sequence Wave::Cycles() {
  while (true) {
    const float x0 = waveStartPos.x + Random::U(-1.0f, 1.0f);
    const float z0 = waveStartPos.z + Random::U(-0.5f, 0.5f);
    const float y0 = -0.65f;
    // The end is measured from this cycle's own start, 14 to 18 units towards negative x.
    const float x1 = x0 + Random::U(-18.0f, -14.0f);
    const float lean = Random::U(2.0f, 3.0f);
    const float z1 = z0 + lean * Random::U(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f;
    const float y1 = -0.12f;
    float t = 0;
    // Progress per second: at 0.1 a run lasts about 10 s.
    const float rate = Random::U(0.08f, 0.12f);
    transform().SetLocalPosition({x0, y0, z0});
    co_await engine::WaitSeconds(Random::U(1.0f, 3.0f));
    while (t < 1) {
      const float h = Rise(t);
      transform().SetLocalPosition({engine::Lerp(x0, x1, t), engine::Lerp(y0, y1, Helpers::SineEaseOut(h)),
                                    engine::Lerp(z0, z1, Helpers::SineEaseInOut(t * 5))});
      t += engine::Time::deltaTime() * rate;
      co_await engine::NextFrame();
    }
  }
}
