#include "road/locations/FranceRoad.h"

#include "engine/core/random.h"

using engine::Random;

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},   {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1}, {EBigPowerup::Motel, 2},   {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables FranceRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ExitSign, {}, 6.5f, {}, 2.5f, false};
  // The lot rows of France come with its own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.fenceOutOfTown = true;
  t.surfaceCappedAt5 = true;
  return t;
}();

void FranceRoad::AfterCountdowns() {
  if (nextFenceBreakL <= 0) {
    nextFenceBreakL = Random::R(8, 15);
    currentFenceBreakL = Random::R(1, 3);
  }
  if (nextFenceBreakR <= 0) {
    nextFenceBreakR = Random::R(8, 15);
    currentFenceBreakR = Random::R(1, 3);
  }
}
