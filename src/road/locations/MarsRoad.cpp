/*
 * Lays the roadside of a Mars run plane by plane: lots, edges, fences, decorations, big stops and
 * the set pieces of the town. roadVisType steers nearly every choice, 0 being town, 1 country and
 * 2 dirt. Stops and set pieces clear lotLHasFence and lotRHasFence, and those flags then hold back
 * the normal edges and decorations of that side. The edge breaks are two counters a side, lowered
 * in NormalEdge, re-armed in RearmEdgeBreaks and also read by PlaceDeco. Entering or leaving a
 * town cuts the edge lines and reopens both fence lines at the sign.
 */
#include "road/locations/MarsRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/WelcomeSign.h"
#include "road/roadside/RoadIndicators.h"

using engine::GameObject;
using engine::Random;
using engine::Vec3;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},   {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1}, {EBigPowerup::Motel, 2},   {EBigPowerup::Junkyard, 1},
};
constexpr LotCycle kTownCycle = {0, 0, 0, 2, 2, 2, 1, 1, 1, 2, 2, 2, 0, 0, 1, 1, 1, 0, 0, 0, 2, 2, 2, 2,
                                 1, 1, 0, 0, 0, 1, 1, 2, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1};
// Used by LotClass in mid-town in place of kTownCycle. Class 9 stands at indices 3, 11 and 26 of
// the 48.
constexpr LotCycle kCentreCycle = {1, 1, 1, 9, 1, 1, 1, 1, 1, 1, 1, 9, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr LotCycle kCountryCycle = {3, 4, 3, 5, 3, 3, 3, 3, 3, 5, 4, 3, 3, 3, 4, 5, 4, 3, 3, 3, 3, 4, 3, 5,
                                    3, 4, 4, 3, 3, 3, 3, 3, 4, 5, 3, 3, 3, 5, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3};
// Dirt, and every lot of the road laid before the start.
constexpr LotCycle kDirtCycle = {6, 6, 6, 6, 8, 6, 6, 6, 8, 6, 6, 6, 6, 8, 8, 8, 6, 6, 6, 6, 8, 6, 6, 6,
                                 6, 6, 8, 8, 6, 8, 6, 6, 8, 6, 6, 6, 6, 6, 6, 8, 6, 6, 6, 6, 6, 8, 8, 6};
constexpr int kCentreClasses[] = {9};
using DecorCycle = std::array<int, LocationRoad::kDecorCycleLength>;
// Country and dirt, and the road laid before the start.
constexpr DecorCycle kDecorCycle = {0, 2, 3, 1, 2, 0, 2, 3, 2, 1, 3, 0, 2, 3, 2};

// Random::R leaves out its upper bound, so Inclusive(3, 5) asks for R(3, 6) and can give 3, 4 or
// 5.
int Inclusive(int a, int b) { return Random::R(a, b + 1); }
}  // namespace

// The positional part comes first and the named fields are then set on the copy, so the finished
// table can be const. The three cycles are in section order: town, country, dirt.
const LocationRoad::Tables MarsRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ExitStart, {}, 6.5f, {kTownCycle, kCountryCycle, kDirtCycle}, 2.8f, true};
  // Mars lines its rows by the by-end lot rule with classes of its own, not the town roads' cycles.
  t.placesLots = false;
  t.lotsByEnd = true;
  t.startClearsFences = true;
  t.dirtSpeedSignPair = true;
  t.surfaceCappedAt5 = true;
  t.townRowX = 6;
  // Class 9 occurs in kCentreCycle alone, which is not one of the three cycles above, so it has to
  // be named to the tables separately.
  t.moreLotClasses = kCentreClasses;
  return t;
}();

// Sets the countdown to the next section switch. With placeRocketDiff at 20 a town gets 110, a
// country section 60 and a dirt section 90; the dirt case then raises the difference to 40, so the
// next town gets 130. The copy in d is taken before that raise.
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

// The next counter is the length of a whole cycle and the current counter the break at its head,
// both counted in laid edge pieces. Drawn as 18 and 10, they give 11 break pieces (10 down to 0),
// then 7 plain ones before next reaches 0 and the side is armed again.
void MarsRoad::RearmEdgeBreaks(bool all) {
  if (all || nextEdgeBreakL <= 0) {
    nextEdgeBreakL = Random::R(16, 20);
    currentEdgeBreakL = Random::R(8, 12);
  }
  if (all || nextEdgeBreakR <= 0) {
    nextEdgeBreakR = Random::R(16, 20);
    currentEdgeBreakR = Random::R(8, 12);
  }
}

// The points are local to the object, so they turn with it and stay on the two sides of a bent
// road. Without an object the add point serves instead.
void MarsRoad::OpenFencesAt(const GameObject* at) {
  const engine::Transform& t = at ? at->transform() : addHelper->transform();
  fenceLLast = t.TransformPoint(Vec3(-26, 0, 11));
  fenceRLast = t.TransformPoint(Vec3(26, 0, 11));
  fenceLSet = fenceRSet = true;
}

void MarsRoad::OnTownEntered(bool /*preStart*/) {
  // On Mars lastHugeFarm holds the earliest time the next set piece may stand, not the time of the
  // last one. A fresh town therefore waits 3 to 6 seconds.
  lastHugeFarm = static_cast<float>(engine::Time::time()) + Random::U(3, 6);
  // The town is paved: the surface ramps back to asphalt behind the sign.
  MakeRoadAsphalt();
  roadLevel = 0;
  // With the lines unset, the next edge pieces start afresh instead of joining on to the country's
  // last ones.
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  // The fences of the fields run on beyond the town's gate.
  OpenFencesAt(townSign ? townSign->gameObject() : nullptr);
}

void MarsRoad::OnResetRoad() {
  LocationRoad::OnResetRoad();
  if (trainObj) trainObj->SetActive(false);
}

void MarsRoad::AddTownSignEnd() {
  PlaceTownExit();
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  // Out of the town the road turns to dirt at once.
  MakeRoadDirt();
  // Must follow PlaceTownExit, so that the fences open at the sign where it now stands.
  OpenFencesAt(townSignEnd.Get());
  PlaceSectionMarker(Car().currentDiff());
}

// Arming all four counters puts both current counters at 8 or more, so the country opens with
// break pieces on both sides, in step with the dirt surface laid at the sign.
void MarsRoad::ExitTown() {
  AddTownSignEnd();
  RearmEdgeBreaks(true);
}

// Stands the huge farm or the train across the road, in town and with both sides free. Returning
// false leaves the lots to be laid as usual; the early returns change no road state, so a later
// plane can try again.
bool MarsRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  const float now = static_cast<float>(engine::Time::time());
  if (!leftFree || !rightFree || roadVisType != 0 || !(now > lastHugeFarm)) return false;
  GameObject* piece = Random::Value() > 0.5f ? hugeFarm.Get() : trainObj.Get();
  // A piece this scene does not hold: the lots go on, and the next plane draws again.
  if (!piece) return false;
  StandSetPiece(*piece, 6, 8);
  // Without a lot that wants a fence, NormalEdge and PlaceDeco are not reached for either side,
  // which keeps the piece clear.
  lotLHasFence = lotRHasFence = false;
  lastHugeFarm = now + Random::U(10, 15);
  OpenFencesAt(piece);
  // No cap run across the piece: the run waits twelve planes. A super cap already taken for the
  // run that was about to be laid goes with this plane, or it would stand where it was taken.
  if (placeCoins <= 7) {
    // At exactly 7 the countdown moves to 19 but superCoin is kept for the postponed run. At 5 it
    // moves to 17 and the cap is handed to the front plane; the pointer is cleared after that so
    // the later run takes a new one.
    if (placeCoins < 7 && superCoin.Get()) {
      ListOnFrontPlane(superCoin.Get()->gameObject());
      superCoin = nullptr;
    }
    placeCoins += 12;
  }
  return true;
}

int MarsRoad::LotClass(bool isRight) const {
  // The clamp keeps the index inside the table even if a row cursor has run past its end.
  const size_t i = static_cast<size_t>(std::clamp(isRight ? brdrIndRight : brdrIndLeft, 0, kLotCycleLength - 1));
  switch (roadVisType) {
    // The countdown starts at 90 plus placeRocketDiff. With a difference of 20 it runs from 110,
    // so 110 to 81 is outskirts, 80 to 30 is centre and 29 downwards is outskirts again. Each rise
    // of the difference by 20 lengthens the centre by 20 planes and leaves the outskirts as they
    // were.
    case 0: {
      // The town centre lies between the town's first 30 and its last 29 switch planes.
      const bool centre = placeRocket >= 30 && placeRocket <= placeRocketDiff + 60;
      return centre ? kCentreCycle[i] : kTownCycle[i];
    }
    case 1: return kCountryCycle[i];
    default: return kDirtCycle[i];
  }
}

void MarsRoad::PlaceLots(bool leftFree, bool rightFree) {
  float lean = Lean();
  if (leftFree) PlaceLotOfClass(false, LotClass(false), lean, false);
  if (rightFree) PlaceLotOfClass(true, LotClass(true), lean, false);
}

// Takes its classes from the dirt cycle whatever roadVisType says. A side whose lot could not be
// placed is skipped without affecting the other one, and a front tree is added just for lots with
// a special edge that are not newAtEnd.
void MarsRoad::PlaceStartLots(bool leftFree, bool rightFree) {
  float lean = Lean();
  for (bool isRight : {false, true}) {
    if (!(isRight ? rightFree : leftFree)) continue;
    const size_t i = static_cast<size_t>(std::clamp(LotCursor(isRight), 0, kLotCycleLength - 1));
    Obstacle lot;
    if (!PlaceLotOfClass(isRight, kDirtCycle[i], lean, true, &lot)) continue;
    if (!lot.newAtEnd && lot.edgeSpecial) PutFrontTree(isRight, lot);
  }
}

// ---- decorations -------------------------------------------------------------------------------

void MarsRoad::PlaceDeco(bool isRight, int e, bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool) return;
  GameObject* object = nullptr;
  if (e != 3) {
    object = pool->GetNewDecoration(e + (isRight ? 5 : 1));
  } else {
    // Out of an edge break a town decoration; each side by its own break.
    const int current = isRight ? currentEdgeBreakR : currentEdgeBreakL;
    if (current < 0) object = pool->GetNewDecoration(isRight ? 6 : 2);
    else object = CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr;
  }
  const float factor = e >= 3 ? Random::U(1.1f, 1.4f) : Random::U(1.0f, 1.1f);
  PlaceDecoration(object, Side(isRight), factor);
  // Country waits 3 to 5 planes and dirt 6 to 10. A town would multiply by 0, but PlaceDecos
  // returns before it gets here in town.
  NextDeco(isRight) = preStart ? Inclusive(3, 5) : Inclusive(3, 5) * roadVisType;
  ++(isRight ? decorIndexR : decorIndexL);
}

void MarsRoad::PlaceDecos() {
  if (!AddPointAlive() || roadVisType == 0) return;
  const bool left = DecoGateOpen(false) && lotLHasFence, right = DecoGateOpen(true) && lotRHasFence;
  // PlaceDeco raises the cursors without a limit, so this check has to come before they index the
  // 15 entries.
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  if (left) PlaceDeco(false, kDecorCycle[static_cast<size_t>(decorIndexL)], false);
  if (right) PlaceDeco(true, kDecorCycle[static_cast<size_t>(decorIndexR)], false);
  // Lowered whether or not something was placed. A side that has just drawn 3 leaves this plane
  // with 2.
  --nextDecoL;
  --nextDecoR;
}

void MarsRoad::PlaceDecosStart() {
  if (!AddPointAlive()) return;
  const bool left = DecoGateOpen(false) && lotLHasFence, right = DecoGateOpen(true) && lotRHasFence;
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  if (left) PlaceDeco(false, kDecorCycle[static_cast<size_t>(decorIndexL)], true);
  if (right) PlaceDeco(true, kDecorCycle[static_cast<size_t>(decorIndexR)], true);
  --nextDecoL;
  --nextDecoR;
}

// ---- road edges --------------------------------------------------------------------------------

void MarsRoad::NormalEdge(bool isRight, bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool) return;
  int& current = isRight ? currentEdgeBreakR : currentEdgeBreakL;
  int& next = isRight ? nextEdgeBreakR : nextEdgeBreakL;
  const int base = isRight ? 3 : 0;
  const int k = !preStart && roadVisType == 0 ? base : base + (current >= 0 ? 2 : 1);
  // The right-hand line runs true; the left one wanders a little.
  JoinEdgePlain(pool->GetNewEdge(k), EdgeLine(isRight), Side(isRight), 5, !isRight);
  --current;
  --next;
}

void MarsRoad::PlaceEdge() {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive() || placingTownSign) return;
  const int t = std::clamp(roadVisType, 0, 2);
  // The counters fall inside NormalEdge, so a break does not use up its length on planes where the
  // side lays no normal edge.
  if (lotLHasFence && !noEdgeLeft) NormalEdge(false, false);
  // The special lines run on every plane, beside stops and bare lots too.
  JoinEdgePlain(pool->GetNewSEdge(t), SpecialEdgeLine(false), -1, 5, true);
  if (lotRHasFence && !noEdgeRight) NormalEdge(true, false);
  JoinEdgePlain(pool->GetNewSEdge(t + 3), SpecialEdgeLine(true), 1, 5);
}

void MarsRoad::PlaceEdgeStart() {
  ObstacleManager* pool = RowPool();
  if (pool && AddPointAlive()) {
    // Both rays are cast before a piece is laid, so the left side's new edge cannot count as a hit
    // for the right.
    const bool rightHit = RayHits(1, kEdgeMask);
    const bool leftHit = RayHits(-1, kEdgeMask);
    if (!leftHit && !placingTownSign) {
      NormalEdge(false, true);
      JoinEdgePlain(pool->GetNewSEdge(2), SpecialEdgeLine(false), -1, 5, true);
    }
    if (!rightHit && !placingTownSign) {
      NormalEdge(true, true);
      JoinEdgePlain(pool->GetNewSEdge(5), SpecialEdgeLine(true), 1, 5);
    }
    RearmEdgeBreaks(false);
  }
  // Outside the block above, so decorations still get their turn when there is no row pool.
  PlaceDecosStart();
}

// ---- fences ------------------------------------------------------------------------------------

void MarsRoad::LayFences(float reach, int sizeClass, bool lotGate) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const int k = std::clamp(sizeClass, 0, ObstacleManager::kFenceClasses - 1);
  const bool rightHit = RayHits(1, kFenceMask);
  const bool leftHit = RayHits(-1, kFenceMask);
  if (!leftHit && (!lotGate || (!noEdgeLeft && lotLHasFence))) JoinFence(pool->GetNewFence(k), FenceRow(false), -1, reach);
  if (!rightHit && (!lotGate || (!noEdgeRight && lotRHasFence))) JoinFence(pool->GetNewFence(k), FenceRow(true), 1, reach);
}

void MarsRoad::PlaceFence() {
  if (placingTownSign) return;
  LayFences(1.4f, roadVisType, false);
}

void MarsRoad::PlaceFenceStart() { LayFences(1.0f, 2, true); }

// ---- the big stops in the lot rows -------------------------------------------------------------

void MarsRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  // The three numbers and the last flag go to the shared row placement; what follows here sets how
  // the side looks beside the shop.
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1.1f, 9, 11.1f}, false);
  // The dome's forecourt: no edge, fence or decoration beside it.
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = true;
  FenceRow(isRight).set = false;
  LotHasFence(isRight) = false;
  ClearQueue(isRight);
  nextDShopRight = Random::Value() > 0.5f;
}

void MarsRoad::SpawnPolice(bool isRight) {
  PutPoliceInRow(isRight);
  // Holds back the normal edge and decorations on this side. PlaceFence does not read the flag, so
  // the fence line still goes by its ray.
  LotHasFence(isRight) = false;
}

void MarsRoad::SpawnMotel(bool isRight) {
  if (!AddPointAlive()) return;
  PutStopInRow((isRight ? motelR : motelL).Get(), isRight, {1.05f, 8, 10}, false);
  // The line is cut but edges stay allowed, so the next piece starts a new line beyond the motel.
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  (isRight ? placingBigR : placingBigL) = 7;
  ClearQueue(isRight);
  nextMotelRight = Random::Value() > 0.5f;
  nextMotel = Random::R(100, 150);
}
