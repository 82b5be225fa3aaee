#include "road/locations/UkraineRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/RoadIndicators.h"

using engine::Random;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},     {EBigPowerup::Service, 1}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},   {EBigPowerup::Motel, 1},   {EBigPowerup::Junkyard, 1},
};
constexpr std::array<int, LocationRoad::kDecorCycleLength> kDirtDecorCycle = {2, 2, 2, 2, 2, 2, 2, 2,
                                                                              2, 2, 2, 0, 2, 2, 2};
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

// ---- the roadside rows ---------------------------------------------------------------------

void UkraineRoad::LayEdges(int leftClass, int rightClass, float normalFactor, float specialFactor) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const bool rightHit = RayHits(1, kEdgeMask);
  const bool leftHit = RayHits(-1, kEdgeMask);
  if (!leftHit) {
    JoinEdgePlain(pool->GetNewEdge(leftClass), EdgeLine(false), -1, normalFactor);
    if (!noEdgeLeft) JoinEdgePlain(pool->GetNewSEdge(leftClass), SpecialEdgeLine(false), -1, specialFactor);
  }
  if (!rightHit) {
    JoinEdgePlain(pool->GetNewEdge(rightClass), EdgeLine(true), 1, normalFactor);
    if (!noEdgeRight) JoinEdgePlain(pool->GetNewSEdge(rightClass), SpecialEdgeLine(true), 1, specialFactor);
  }
}

void UkraineRoad::PlaceEdge() {
  const int t = std::clamp(roadVisType, 0, 2);
  LayEdges(t, t + 3, 3, 5);
}

void UkraineRoad::PlaceEdgeStart() {
  LayEdges(2, 5, 5, 5);
  PlaceDecosStart();
}

void UkraineRoad::PlaceCentreDeco() {
  // Centre-line decorations hang over the road or lie flat on it, so they stand on every plane.
  if (CityDecors::Instance) PlaceDecoration(CityDecors::Instance->GetNewDecor(), 0, 0);
}

void UkraineRoad::PlaceSideDeco(bool isRight, int k, float factor) {
  ObstacleManager* pool = RowPool();
  if (!pool) return;
  PlaceDecoration(pool->GetNewDecoration(k), Side(isRight), factor);
  ++(isRight ? decorIndexR : decorIndexL);
}

namespace {
// The dirt rule's distance: far out in the fields for the larger entries, else by the edge.
float DirtFactor(int e) { return e >= 3 ? Random::U(3.0f, 8.0f) : Random::U(1.0f, 1.1f); }
}  // namespace

void UkraineRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  if (roadVisType >= 2) {
    left = left && lotLHasFence;
    right = right && lotRHasFence;
  }
  if (roadVisType != 1) PlaceCentreDeco();
  for (bool isRight : {false, true}) {
    if (!(isRight ? right : left)) continue;
    const int base = isRight ? 4 : 0;
    if (roadVisType <= 0) {
      PlaceSideDeco(isRight, base, 0.9f);
    } else if (roadVisType == 1) {
      PlaceSideDeco(isRight, base + 1, 1);
    } else {
      const int e = kDirtDecorCycle[static_cast<size_t>(isRight ? decorIndexR : decorIndexL)];
      PlaceSideDeco(isRight, base + 1 + e, DirtFactor(e));
    }
    NextDeco(isRight) = roadVisType <= 0 ? Random::R(6, 8) : Random::R(8, 12);
  }
  --nextDecoL;
  --nextDecoR;
}

void UkraineRoad::PlaceDecosStart() {
  if (!AddPointAlive()) return;
  const bool left = DecoGateOpen(false) && lotLHasFence, right = DecoGateOpen(true) && lotRHasFence;
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  // A town before the start is short: bring the next decorations forward.
  if (roadVisType == 0 && (nextDecoL >= 2 || nextDecoR >= 2)) nextDecoL = nextDecoR = 1;
  PlaceCentreDeco();
  for (bool isRight : {false, true}) {
    if (!(isRight ? right : left)) continue;
    const int e = kDirtDecorCycle[static_cast<size_t>(isRight ? decorIndexR : decorIndexL)];
    PlaceSideDeco(isRight, (isRight ? 5 : 1) + e, DirtFactor(e));
    NextDeco(isRight) = 1;
  }
  --nextDecoL;
  --nextDecoR;
}

// ---- the big stops in the lot rows -----------------------------------------------------------

void UkraineRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1.2f, 13, 15.3f}, false);
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  BorderStraight(isRight) = true;
  ClearQueue(isRight);
  nextDShopRight = Random::Value() > 0.5f;
}

void UkraineRoad::SpawnPolice(bool isRight) { PutPoliceInRow(isRight); }
