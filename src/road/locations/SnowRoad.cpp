/*
 * Supplies the snow road's lot tables and lays at most one decoration per side on each call. The
 * section type picks the decoration class, its distance factor and the wait before that side's
 * next piece.
 */
#include "road/locations/SnowRoad.h"

#include <algorithm>

#include "engine/core/random.h"

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LotCycle kTownLots = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                                0, 1, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
constexpr LotCycle kCountryLots = {3, 3, 4, 5, 4, 5, 5, 3, 3, 4, 5, 3, 5, 4, 3, 3, 5, 3, 5, 3, 5, 5, 4, 3,
                                   3, 3, 5, 5, 4, 5, 3, 3, 5, 4, 4, 3, 5, 4, 3, 3, 5, 3, 3, 5, 4, 5, 4, 3};
int Inclusive(int a, int b) { return engine::Random::R(a, b + 1); }
}  // namespace

const LocationRoad::Tables SnowRoad::kTables = OpenRoad::MakeTables(15, 19, kTownLots, kCountryLots);

void SnowRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  ObstacleManager* pool = RowPool();
  const bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  const int t = std::clamp(roadVisType, 0, 2);
  // The deeper into the wild, the further out and the sparser.
  constexpr float kFactor[3] = {0.85f, 1.1f, 1.3f};
  constexpr int kWaitMin[3] = {5, 10, 20}, kWaitMax[3] = {9, 19, 29};
  // Classes 0 to 2 serve the left side and 3 to 5 the right, so a country piece (t = 1) on the
  // right is class 4.
  auto place = [&](bool isRight) {
    if (pool) PlaceDecoration(pool->GetNewDecoration(t + (isRight ? 3 : 0)), Side(isRight), kFactor[t]);
    NextDeco(isRight) = Inclusive(kWaitMin[t], kWaitMax[t]);
  };
  if (left) place(false);
  if (right) place(true);
  // Both waits drop after placement, so a fresh town wait of 5 to 9 leaves this call as 4 to 8.
  --nextDecoL;
  --nextDecoR;
}
