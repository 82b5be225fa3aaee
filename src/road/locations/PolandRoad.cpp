/*
 * Lays the roadside of a Polish run, with its own decoration cycles, billboards, set pieces in
 * town and on dirt, and small doughnut shops. roadVisType (0 town, 1 country, 2 dirt) picks the
 * cycle, edge class and spacing. Lots and stops leave flags for each side, and PlaceEdge and
 * PlaceDecos read them on the planes that follow: the lot fence flags gate normal edges and
 * decorations, the special edge flags gate the second line. Town entry, town exit and set pieces
 * clear the special edge flags so that those lines start again.
 */
#include "road/locations/PolandRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/FrontTrees.h"

using engine::GameObject;
using engine::Random;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},     {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},   {EBigPowerup::Motel, 2},   {EBigPowerup::Junkyard, 1},
};
using DecorCycle = std::array<int, LocationRoad::kDecorCycleLength>;
// Indexed by roadVisType. Entry 4 occurs on dirt alone, and PlaceDeco treats it apart from the
// plain numbers.
constexpr std::array<DecorCycle, 3> kDecorCycles = {
    DecorCycle{0, 1, 2, 1, 0, 0, 1, 0, 1, 0, 0, 2, 1, 0, 0},  // town
    DecorCycle{2, 2, 3, 2, 3, 3, 2, 3, 2, 3, 2, 3, 2, 3, 3},  // country
    DecorCycle{3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 3, 4, 3, 3},  // dirt
};
constexpr DecorCycle kStartDecorCycle = {3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4, 3, 3, 4};
}  // namespace

// Filled by position, so the order must follow the declaration of Tables; many entries are bare
// numbers that could still compile in the wrong place.
const LocationRoad::Tables PolandRoad::kTables = {
    kStops,
    SwitchKind::ExitStart,
    {
        {12, 6, 20},                           // shortest turn: town, country, dirt
        {17, 9, 23},                           // longest turn
        {kWaitTurnLength, 20, kWaitTurnLength},  // country roads run straight between short turns
        80, 90, 109, 0, 110,                   // the sharp dirt bend: 80 to 90..109 degrees
    },
    5,
    {
        // town
        LotCycle{1, 1, 2, 1, 0, 1, 2, 1, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0, 1, 2, 0, 1, 1, 1,
                 1, 2, 0, 1, 1, 0, 1, 2, 1, 0, 1, 0, 1, 1, 0, 2, 1, 1, 1, 0, 1, 2, 1, 0},
        // country
        LotCycle{3, 4, 3, 5, 3, 3, 3, 4, 3, 4, 4, 3, 3, 3, 4, 5, 4, 3, 3, 4, 4, 4, 3, 3,
                 3, 4, 4, 3, 3, 4, 3, 3, 4, 5, 3, 3, 3, 5, 3, 4, 4, 3, 4, 4, 3, 3, 3, 4},
        // dirt, and the road before the start
        LotCycle{7, 7, 7, 6, 7, 7, 8, 8, 8, 7, 7, 7, 6, 7, 8, 8, 7, 7, 8, 9, 8, 7, 6, 7,
                 7, 7, 7, 7, 6, 8, 7, 7, 8, 9, 7, 6, 7, 7, 7, 8, 8, 8, 7, 6, 7, 7, 7, 6},
    },
    2.5f,  // the gap a lot starts afresh beyond, in its lengths
    false,
};

// With placeRocketDiff at 40 a town gets 70, a country section 90 and a dirt section 120, and the
// dirt section then raises the difference to 60. Towns thus grow at a quarter of the rate of dirt
// roads.
void PolandRoad::PlaceRockets() {
  const int d = placeRocketDiff;
  switch (roadVisType) {
    case 0: placeRocket = 60 + d / 4; break;
    case 1: placeRocket = 70 + d / 2; break;
    default: placeRocket = 80 + d; break;
  }
  if (roadVisType == 2) placeRocketDiff += 20;
}

void PolandRoad::OnStopAttempted(EBigPowerup kind, bool isRight) {
  // Decorations keep away from a doughnut shop's side for a few planes.
  if (kind == EBigPowerup::Doughnut) NextDeco(isRight) = 5;
}

void PolandRoad::OnStopSpawned(EBigPowerup kind, bool isRight) {
  // PlaceEdge sees the cleared flag and unsets the special line, so it stops at the big stop and
  // begins anew after it.
  LotSpecEdge(isRight) = false;
  if (kind == EBigPowerup::Doughnut) NextDeco(isRight) = 5;
}

// Tries for a board at the one moment the cap countdown stands at 9, outside towns. The wait is 5
// seconds in the country and 10 on dirt. A try that fails does not touch lastBillboard, so the
// next time the countdown passes 9 it can try again at once.
void PolandRoad::PlaceBillboards() {
  if (placeCoins != 9 || roadVisType < 1) return;
  const float now = static_cast<float>(engine::Time::time());
  if (!(lastBillboard + 5.0f * static_cast<float>(roadVisType) < now)) return;
  const float v = Random::Value();
  const int k = Random::R(0, 3);
  const bool right = v > 0.5f;
  // The list may hold fewer than the three boards that can be drawn, so the index is checked
  // before use.
  if (NoEdge(right) || static_cast<size_t>(k) >= capBillboard.size()) return;
  engine::GameObject* board = capBillboard[static_cast<size_t>(k)].Get();
  // A board that is still active stays where it stands instead of being moved away.
  if (!board || board->activeSelf()) return;
  const float s = right ? 1.0f : -1.0f;
  ShowAt(board, Beside(s, newRoadWidth + 1.25f));
  board->transform().SetLocalScale({s, 1, 1});  // the left one is the right one mirrored
  lastBillboard = now;
}

// Each side is armed on its own once its cycle has run out. The counters fall with every normal
// edge piece in PlaceEdge, in town and on dirt too, though the class depends on them in the
// country alone.
void PolandRoad::AfterCountdowns() {
  if (nextEdgeBreakL <= 0) {
    nextEdgeBreakL = Random::R(16, 20);
    currentEdgeBreakL = Random::R(8, 12);
  }
  if (nextEdgeBreakR <= 0) {
    nextEdgeBreakR = Random::R(16, 20);
    currentEdgeBreakR = Random::R(8, 12);
  }
}

void PolandRoad::OnTownEntered(bool /*preStart*/) {
  // Holds the earliest time for the next set piece, so a new town has none for its first 3 to 6
  // seconds.
  lastHugeFarm = static_cast<float>(engine::Time::time()) + Random::U(3, 6);
  MakeRoadAsphalt();
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  lotLSpecEdge = lotRSpecEdge = false;
  roadLevel = 0;
}

void PolandRoad::AddTownSignEnd() {
  PlaceTownExit();
  lotLSpecEdge = lotRSpecEdge = false;
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  roadLevel = 1;
  PlaceSectionMarker(Car().currentDiff());
}

void PolandRoad::ExitTown() {
  AddTownSignEnd();
  // Both current counters become 8 or more, so the country begins with a stretch of dirt edge on
  // each side.
  RearmEdgeBreaks();
}

void PolandRoad::RearmEdgeBreaks() {
  nextEdgeBreakL = Random::R(16, 20);
  currentEdgeBreakL = Random::R(8, 12);
  nextEdgeBreakR = Random::R(16, 20);
  currentEdgeBreakR = Random::R(8, 12);
}

// Stands the huge farm or the train in town or on dirt, with both sides free and the wait over. On
// false the caller's plane is left unchanged, and the wait is not restarted.
bool PolandRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  const float now = static_cast<float>(engine::Time::time());
  if (!leftFree || !rightFree || roadVisType == 1 || !(now > lastHugeFarm)) return false;
  engine::GameObject* piece = Random::Value() > 0.5f ? hugeFarm.Get() : trainObj.Get();
  // A piece this scene does not hold: the lots go on, and the next plane draws again.
  if (!piece) return false;
  // The gaps at the old row ends are filled before the rows move on beyond the piece.
  if (roadVisType == 0) AddCityBreakFillBefore();
  else AddBreakFillBefore();
  StandSetPiece(*piece, 4, 14);
  lastHugeFarm = now + Random::U(20, 30);
  // The special lines end here and start again once a lot asks for them.
  lotLSpecEdge = lotRSpecEdge = false;
  return true;
}

void PolandRoad::AddCityBreakFillBefore() {
  auto fill = [&](BreakFillers* pool, bool rowSet, const engine::Vec3& rowEnd, engine::GameObject* edgePoint) {
    // A row that is not set has no end to measure from, so its side gets no filler.
    if (!pool || !rowSet || !edgePoint) return;
    // The filler is picked by the length of the gap, then laid from the row's end and turned
    // towards the add point's side helper.
    engine::GameObject* filler = pool->GetObj(engine::Distance(rowEnd, edgePoint->transform().position()));
    if (!filler) return;
    engine::Transform& t = filler->transform();
    t.SetPosition(rowEnd);
    t.LookAt(edgePoint->transform().position());
    // A filler that would point back against the road stays in its pool.
    if (engine::Angle(edgePoint->transform().forward(), t.forward()) < 90.0f) {
      // Activated and listed just when the angle is under 90 degrees. At 120 degrees, where the
      // row's end already lies beyond the helper, the object stays inactive and no plane holds it.
      filler->SetActive(true);
      ListOnFrontPlane(filler);
    }
  };
  fill(cityBreakfillersL.Get(), borderLSet, borderLLast, addHelperLeft.Get());
  fill(cityBreakfillersR.Get(), borderRSet, borderRLast, addHelperRight.Get());
}

// ---- the roadside rows ---------------------------------------------------------------------

void PolandRoad::LayFences(float reach, int sizeClass) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const int k = std::clamp(sizeClass, 0, ObstacleManager::kFenceClasses - 1);
  // Both rays first: what stands on one side must not depend on the other side's piece.
  const bool rightHit = RayHits(1, kFenceMask);
  const bool leftHit = RayHits(-1, kFenceMask);
  if (!leftHit) JoinFence(pool->GetNewFence(k), FenceRow(false), -1, reach);
  if (!rightHit) JoinFence(pool->GetNewFence(k), FenceRow(true), 1, reach);
}

// Gives 0, 1 or 2 on the left and 3, 4 or 5 on the right. In town and on dirt the class follows
// the section, so a right-hand dirt edge is 5. In the country a left counter of 4 gives 2, and one
// of -1 gives 1.
int PolandRoad::NormalEdgeClass(bool isRight) const {
  const int base = isRight ? 3 : 0;
  const int t = std::clamp(roadVisType, 0, 2);
  if (t != 1) return base + t;
  // In the country an edge break lays the dirt kind of edge for a stretch.
  const int current = isRight ? currentEdgeBreakR : currentEdgeBreakL;
  return base + (current >= 0 ? 2 : 1);
}

void PolandRoad::PlaceEdge() {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive() || placingTownSign) return;
  const int t = std::clamp(roadVisType, 0, 2);
  if (lotLHasFence && !noEdgeLeft) {
    JoinEdgeAngleLimited(pool->GetNewEdge(NormalEdgeClass(false)), EdgeLine(false), -1, 2.5f);
    // Lowered along with each piece laid, so a break is measured in pieces and waits while the
    // side has no normal edge.
    --currentEdgeBreakL;
    --nextEdgeBreakL;
  }
  // On dirt the lamps' special edge runs on one side only, chosen at each dirt section.
  if (lotLSpecEdge && (countryLampsR || roadVisType <= 1))
    JoinEdgeRestart(pool->GetNewSEdge(t), SpecialEdgeLine(false), -1, true);
  else
    edgeSLSet = false;
  if (lotRHasFence && !noEdgeRight) {
    JoinEdgeAngleLimited(pool->GetNewEdge(NormalEdgeClass(true)), EdgeLine(true), 1, 2.5f);
    --currentEdgeBreakR;
    --nextEdgeBreakR;
  }
  if (lotRSpecEdge && (!countryLampsR || roadVisType <= 1))
    JoinEdgeRestart(pool->GetNewSEdge(t + 3), SpecialEdgeLine(true), 1, false);
  else
    edgeSRSet = false;
}

// Left numbers are e itself and right ones e + 4, so e = 2 gives 2 on the left and 6 on the right.
// Entry 4 needs its own branch, because 4 on the left would already be the right side's number for
// e = 0.
void PolandRoad::PlaceDeco(bool isRight, int e, bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool) return;
  const float s = Side(isRight);
  GameObject* object = nullptr;
  // Stays 1 in town, so decorations there stand at the base distance without a random shift.
  float factor = 1;
  if (preStart) {
    if (e == 4) object = isRight ? (CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr)
                                 : (FrontTrees::Instance ? FrontTrees::Instance->GetNewTree() : nullptr);
    else object = pool->GetNewDecoration(isRight ? e + 4 : e);
    factor = e >= 3 ? Random::U(1.1f, 1.4f) : Random::U(1.0f, 1.1f);
  } else if (roadVisType == 0) {
    object = pool->GetNewDecoration(isRight ? e + 4 : e);
  } else if (roadVisType == 1) {
    object = pool->GetNewDecoration(isRight ? e + 4 : e);
    factor = e == 3 ? 1.05f : Random::U(1.1f, 1.4f);
  } else {
    if (e == 4) {
      // The dirt roads' lamps stand on the side the special edge runs on.
      if (isRight) object = countryLampsR ? (CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr)
                                          : pool->GetNewDecoration(7);
      else object = countryLampsR ? pool->GetNewDecoration(3)
                                  : (FrontTrees::Instance ? FrontTrees::Instance->GetNewTree() : nullptr);
    } else {
      object = pool->GetNewDecoration(isRight ? e + 4 : e);
    }
    factor = e > 2 ? 1.05f : Random::U(1.1f, 1.4f);
  }
  PlaceDecoration(object, s, factor);
  // On the road R(3, 6) gives 3 to 5, which becomes 3 to 5 planes in town, 6 to 10 in the country
  // and 9 to 15 on dirt. Before the start the wait is 8 to 13 in any section.
  const int next = preStart ? Random::R(8, 14) : Random::R(3, 6) * (1 + roadVisType);
  NextDeco(isRight) = next;
  // Moves on even when no object was found, so an empty pool entry does not hold up the cycle.
  ++(isRight ? decorIndexR : decorIndexL);
}

void PolandRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  // Has to come before the cycle is indexed, as PlaceDeco raises the cursors without a limit.
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  const DecorCycle& cycle = kDecorCycles[static_cast<size_t>(std::clamp(roadVisType, 0, 2))];
  // A doughnut shop due within a few planes keeps its side clear.
  const bool shopSoon = roadVisType == 0 && nextDShop <= 7;
  right = right && lotRHasFence && !(shopSoon && nextDShopRight);
  left = left && lotLHasFence && !(shopSoon && !nextDShopRight);
  if (left) PlaceDeco(false, cycle[static_cast<size_t>(decorIndexL)], false);
  if (right) PlaceDeco(true, cycle[static_cast<size_t>(decorIndexR)], false);
  --nextDecoL;
  --nextDecoR;
}

// Uses the one start cycle for every section and does not look at the coming doughnut shop.
void PolandRoad::PlaceDecosStart() {
  if (!AddPointAlive()) return;
  const bool left = DecoGateOpen(false) && lotLHasFence, right = DecoGateOpen(true) && lotRHasFence;
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  if (left) PlaceDeco(false, kStartDecorCycle[static_cast<size_t>(decorIndexL)], true);
  if (right) PlaceDeco(true, kStartDecorCycle[static_cast<size_t>(decorIndexR)], true);
  --nextDecoL;
  --nextDecoR;
}

// ---- the big stops in the lot rows -----------------------------------------------------------

void PolandRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1, 3.5f, 4.2f}, !isRight);
  // A small shop: the edge line runs on along it, decorations wait a few planes.
  NoEdge(isRight) = false;
  LotHasFence(isRight) = true;
  NextDeco(isRight) = 5;
  ClearQueue(isRight);
  // Drawn after the shop is placed, so PlaceDecos knows early which side the next one will take.
  nextDShopRight = Random::Value() > 0.5f;
}

void PolandRoad::SpawnPolice(bool isRight) { PutPoliceInRow(isRight); }

void PolandRoad::SpawnMotel(bool isRight) {
  if (!AddPointAlive()) return;
  PutStopInRow((isRight ? motelR : motelL).Get(), isRight, {1.05f, 8, 12}, false);
  // Cuts the edge line at the motel; with edges still allowed, a new line starts beyond it.
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  (isRight ? placingBigR : placingBigL) = 7;
  ClearQueue(isRight);
  nextMotelRight = Random::Value() > 0.5f;
  // Gives 80 to 119 before the next motel is due.
  nextMotel = Random::R(80, 120);
}

// The shared reset runs first. The train and both sets of city fillers belong to this location's
// own set pieces, so they are put away here, and a missing one is skipped.
void PolandRoad::OnResetRoad() {
  LocationRoad::OnResetRoad();
  if (trainObj) trainObj->SetActive(false);
  if (BreakFillers* pool = cityBreakfillersL.Get()) pool->DeactivateAll();
  if (BreakFillers* pool = cityBreakfillersR.Get()) pool->DeactivateAll();
}
