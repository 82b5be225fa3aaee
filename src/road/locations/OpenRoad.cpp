#include "road/locations/OpenRoad.h"

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},   {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1}, {EBigPowerup::Motel, 1},   {EBigPowerup::Junkyard, 1},
};
}  // namespace

LocationRoad::Tables OpenRoad::MakeTables(int dShopRefillMin, int dShopRefillMax) {
  Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {}, 2.5f, false};
  // The lot rows of these roads come with their own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.dShopRefillMin = dShopRefillMin;
  t.dShopRefillMax = dShopRefillMax;
  t.fenceOutOfTown = true;
  t.surfaceCappedAt5 = true;
  return t;
}
