#include "road/locations/UkraineRoad.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},     {EBigPowerup::Service, 1}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},   {EBigPowerup::Motel, 1},   {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables UkraineRoad::kTables = {
    kStops,
    SwitchKind::ExitSign,
    {
        {20, 10, 20},  // shortest turn: town, country, dirt
        {39, 19, 29},  // longest turn
        {kWaitTurnLength, kWaitTurnLength, kWaitTurnLength},
        40, 60, 79, 2, 110,  // the sharp dirt bend: 40 to 60..79 degrees, more as the run goes on
    },
    6.5f,
    {
        // town
        LotCycle{0, 1, 0, 1, 2, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 2, 1,
                 0, 1, 0, 1, 0, 1, 0, 2, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1},
        // country
        LotCycle{4, 4, 4, 4, 3, 3, 5, 3, 4, 3, 3, 4, 4, 3, 3, 4, 3, 4, 4, 3, 3, 5, 3, 4,
                 3, 4, 4, 4, 3, 3, 4, 3, 3, 5, 3, 3, 4, 4, 3, 3, 3, 4, 4, 4, 4, 3, 3, 3},
        // dirt, and the road before the start
        LotCycle{6, 6, 7, 7, 6, 8, 6, 7, 6, 7, 6, 6, 7, 6, 8, 6, 7, 7, 6, 8, 6, 7, 7, 6,
                 6, 7, 6, 7, 7, 6, 8, 6, 7, 6, 7, 6, 6, 6, 7, 8, 7, 6, 6, 7, 7, 6, 8, 7},
    },
    2.8f,  // the gap a lot starts afresh beyond, in its lengths
    true,
};

void UkraineRoad::AddTownSignEnd() { PlaceTownExit(); }

void UkraineRoad::SpawnMotel(bool isRight) {
  // Only the motel's own queue goes: a stop waiting on the other side keeps its place (its
  // countdown was re-armed when it was queued, so dropping it would lose the stop for good).
  if (isRight) {
    bigTypeRight = EBigPowerup::None;
    waitingBigRight = false;
  } else {
    bigTypeLeft = EBigPowerup::None;
    waitingBigLeft = false;
  }
  placingBigL = placingBigR = 7;
  nextMotelRight = engine::Random::Value() > 0.5f;
  nextMotel = engine::Random::R(100, 150);
}

bool UkraineRoad::PlaceSetPiece(bool /*leftFree*/, bool /*rightFree*/) {
  // The farm stands where a dirt road leaves the country, whatever stands beside the road.
  if (roadVisType != 2 || prevRoadVisType != 1 || !hugeFarm) return false;
  StandSetPiece(*hugeFarm, 3.9f, 9);
  lotLHasFence = lotRHasFence = false;
  // The special edges go on from the farm's far corners too.
  edgeSLLast = borderLLast;
  edgeSRLast = borderRLast;
  edgeSLSet = edgeSRSet = true;
  return true;
}
