/*
 * Lays a random run of obstacles along a road. Start launches an endless sequence that calls
 * PlaceStep, and each step moves this object on. sideL and sideR carry over between steps, so the
 * reach of each verge wanders instead of jumping.
 */
#include "devtools/ObsTest.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

void ObsTest::Start() { StartSequence(PlaceForever()); }

engine::Sequence ObsTest::PlaceForever() {
  for (;;) {
    PlaceStep();
    co_await engine::WaitSeconds(0.25);
  }
}

void ObsTest::Place(float x, const engine::Vec3& at) {
  engine::GameObject* original = obs.Get();
  if (!original) return;
  engine::GameObject* copy = engine::World::Get().Instantiate(original, {x, at.y, at.z}, engine::IdentityQuat());
  copy->SetActive(true);
  ++placedCount;
}

void ObsTest::PlaceStep() {
  bool placeLeft = engine::Random::Value() < 0.5f;
  bool placeRight = engine::Random::Value() < 0.5f;
  sideL = std::clamp(sideL + engine::Random::R(-1, 3), 0, kMaxReach);
  sideR = std::clamp(sideR + engine::Random::R(-1, 3), 0, kMaxReach);
  // Two deep obstacles side by side would close the road: keep only the one from the shallower
  // side's opposite.
  if (placeLeft && placeRight && sideL + sideR >= 4) {
    // The deeper side is dropped, the left on a tie: reaches 3 and 1 lose the left. A sum of 3
    // leaves 2 - 0.6 = 1.4 units between the pair, while 4 would leave 1.2.
    if (sideL >= sideR) placeLeft = false;
    else placeRight = false;
  }
  const engine::GameObject* c = center.Get();
  const engine::Vec3 at = c ? c->transform().position() : transform().position();
  // A reach of 3 puts the left obstacle at 0.4 left of centre. A side that places nothing draws
  // back by one.
  if (placeLeft) Place(at.x - 1 + 0.2f * static_cast<float>(sideL), at);
  else if (sideL > 0) --sideL;
  if (placeRight) Place(at.x + 1 - 0.2f * static_cast<float>(sideR), at);
  else if (sideR > 0) --sideR;
  transform().Translate(engine::Vec3(0, 0, 0.5f));
}
