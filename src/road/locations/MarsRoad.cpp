#include "road/locations/MarsRoad.h"

#include "engine/core/random.h"

using engine::Random;

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},   {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1}, {EBigPowerup::Motel, 2},   {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables MarsRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ExitStart, {}, 5, {}, 2.5f, false};
  // The lot rows of Mars come with its own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.startClearsFences = true;
  t.dirtSpeedSignPair = true;
  t.surfaceCappedAt5 = true;
  return t;
}();

void MarsRoad::PlaceRockets() {
  const int d = placeRocketDiff;
  switch (roadVisType) {
    case 0: placeRocket = 90 + d; break;
    case 1: placeRocket = 60; break;
    default:
      placeRocket = 80 + d / 2;
      placeRocketDiff += 20;
      break;
  }
}

void MarsRoad::AfterCountdowns() {
  if (nextEdgeBreakL <= 0) {
    nextEdgeBreakL = Random::R(16, 20);
    currentEdgeBreakL = Random::R(8, 12);
  }
  if (nextEdgeBreakR <= 0) {
    nextEdgeBreakR = Random::R(16, 20);
    currentEdgeBreakR = Random::R(8, 12);
  }
}

void MarsRoad::OnTownEntered(bool /*preStart*/) {
  // The town is paved: the surface ramps back to asphalt behind the sign.
  MakeRoadAsphalt();
  roadLevel = 0;
  edgeSLSet = edgeSRSet = false;
}

void MarsRoad::AddTownSignEnd() {
  PlaceTownExit();
  edgeSLSet = edgeSRSet = false;
  MakeRoadDirt();
  nextEdgeBreakL = Random::R(16, 20);
  currentEdgeBreakL = Random::R(8, 12);
  nextEdgeBreakR = Random::R(16, 20);
  currentEdgeBreakR = Random::R(8, 12);
  PlaceSectionMarker(Car().currentDiff());
}
