#include "road/locations/JapanRoad.h"

#include "engine/core/random.h"

using engine::Random;

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},
    {EBigPowerup::Service, 1},
    {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},
    {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables JapanRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {}, 2.5f, false};
  // The lot rows of these roads come with their own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.gasSignOffset = 0.1f;
  t.dShopRefillMin = 21;
  t.dShopRefillMax = 25;
  t.fenceOutOfTown = true;
  t.startClearsRows = false;
  t.surfaceCappedAt5 = true;
  t.waitOnHolds = true;
  return t;
}();

float JapanRoad::NormalAngle(int v, int /*diff*/) const {
  if (v == 0) return 20;
  const float lo = engine::Clamp(10.0f + 5.0f * static_cast<float>(v), 10, 40);
  const float hi = engine::Clamp(lo + 20.0f * static_cast<float>(v), 45, 65);
  return Random::U(lo, hi);
}

float JapanRoad::BackLo(int v) const { return engine::Clamp(10.0f + 5.0f * static_cast<float>(v), 10, 20); }
float JapanRoad::BackK(int v, int diff) const { return static_cast<float>(2 * v * diff); }

int JapanRoad::TurnLength(int v) const {
  switch (v) {
    case 0: return 4;
    case 1: return Random::R(10, 14);
    default: return Random::R(6, 10);
  }
}

int JapanRoad::TurnWait(int v, int length) const { return v == 0 ? 30 : length; }

void JapanRoad::PlaceRockets() {
  const int d = placeRocketDiff;
  switch (roadVisType) {
    case 0: placeRocket = Car().roadDiff() < 16 ? 50 : 30; break;
    case 1: placeRocket = 60 + d / 2; break;
    default:
      placeRocket = 100 + d;
      placeRocketDiff += 20;
      break;
  }
}
