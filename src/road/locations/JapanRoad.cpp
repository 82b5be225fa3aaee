/*
 * Shapes a road whose town, country and dirt sections differ in turns, stops and roadside. The
 * tables fix which stop belongs where and how sections change over, and the overrides feed the
 * base classes with turn angles, lot classes and answers about single lots. A rotation kept per
 * side links the lot methods: OnLotStood and AfterStartLots write it, and AcceptJoined compares
 * the next lot with it. PlaceSetPiece and SpawnDoughnut break the rows they interrupt, so what
 * follows starts a new row.
 */
#include "road/locations/JapanRoad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/life/ObjectAI.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/SideObjects.h"

using engine::GameObject;
using engine::Random;
using engine::Vec3;

namespace {
using LotCycle = LocationRoad::LotCycle;
// Order is priority: ChooseStop handles the first due row and ends there, so a due fuel station
// holds back the rest. The number is the section a stop needs, with -1 for any section.
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},
    {EBigPowerup::Service, 1},
    {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},
    {EBigPowerup::Junkyard, 1},
};
constexpr LotCycle kTownCycle = {0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 2, 0, 1, 0, 0, 0,
                                 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1, 0, 0, 0, 2, 0, 0};
constexpr LotCycle kCountryCycle = [] {
  LotCycle c{};
  c.fill(10);
  for (int i = 25; i <= 33; ++i) c[static_cast<size_t>(i)] = 9;
  return c;
}();
constexpr LotCycle kStartCycle = [] {
  LotCycle c{};
  c.fill(10);
  for (int i = 11; i <= 15; ++i) c[static_cast<size_t>(i)] = 9;
  return c;
}();
// The slope's own classes besides the cycles: the transitions and the banks.
constexpr int kSlopeClasses[] = {3, 4, 5, 6, 7, 8};
// A joined town lot turned this far from the last is left out: the street would fold back.
constexpr float kTownTurnLimit = 140;

int Inclusive(int a, int b) { return Random::R(a, b + 1); }
}  // namespace

const LocationRoad::Tables JapanRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {kTownCycle, kCountryCycle, kStartCycle}, 2.5f, false};
  // The lot rows of these roads follow the slope (SlopeLots.cpp), not the town roads' cycles.
  t.placesLots = false;
  t.gasSignOffset = 0.1f;
  t.dShopRefillMin = 21;
  t.dShopRefillMax = 25;
  t.fenceOutOfTown = true;
  // SwitchThreeStart then breaks the edge lines but leaves the lot and fence rows open.
  t.startClearsRows = false;
  t.surfaceCappedAt5 = true;
  // The wait for the next turn keeps running while a stop or a straight lot holds the heading.
  t.waitOnHolds = true;
  t.moreLotClasses = kSlopeClasses;
  return t;
}();

// Town turns are a fixed 20 degrees. Country draws from 15 to 45, since 15 + 20 = 35 is raised to
// 45, and dirt draws from 20 to 60.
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

// Sets how many counted planes away the next section switch is. The dirt case reads
// placeRocketDiff before raising it: a value of 20 gives 120 planes now and leaves 40 for later
// sections, of which the country case uses half.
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

void JapanRoad::OnResetRoad() {
  SlopeRoad::OnResetRoad();
  if (overRoadObj) overRoadObj->SetActive(false);
}

// ---- lots ---------------------------------------------------------------------------------------

int JapanRoad::TownClass(int cursor) const {
  return kTownCycle[static_cast<size_t>(std::clamp(cursor, 0, kLotCycleLength - 1))];
}

// Both sides of the country road read the right-hand cursor: the fields face each other.
int JapanRoad::CountryClass(bool /*isRight*/) const {
  return kCountryCycle[static_cast<size_t>(std::clamp(brdrIndRight, 0, kLotCycleLength - 1))];
}

int JapanRoad::StartClass() const {
  return kStartCycle[static_cast<size_t>(std::clamp(brdrIndRight, 0, kLotCycleLength - 1))];
}

bool JapanRoad::AcceptJoined(bool isRight, const Obstacle& lot) const {
  if (roadVisType != 0) return true;
  return engine::Angle(lot.obj->transform().rotation(), isRight ? prevRotR : prevRotL) < kTownTurnLimit;
}

void JapanRoad::OnLotStood(bool isRight, const Obstacle& lot, bool fresh) {
  // A lot that neither joined a row nor opened one leaves the remembered rotation alone, so it has
  // no say in what may join later.
  if (fresh && !lot.newAtEnd) return;
  (isRight ? prevRotR : prevRotL) = lot.obj->transform().rotation();
}

void JapanRoad::AfterStartLots(const Obstacle& left, const Obstacle& right) {
  if (left.obj && left.obj->activeSelf()) prevRotL = left.obj->transform().rotation();
  if (right.obj && right.obj->activeSelf()) prevRotR = right.obj->transform().rotation();
}

// Tries to stand a farm or a gate across a dirt road; false sends the caller on to the lots. Once
// 60 seconds have passed since the last piece, a call has a 60 percent chance, then an even choice
// between the two. The timer is set only after a piece was found, so an unlinked one does not use
// up the wait.
bool JapanRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  if (roadVisType != 2 || !slopeLStarted || !slopeRStarted || !leftFree || !rightFree) return false;
  const float now = static_cast<float>(engine::Time::time());
  if (!(now - lastHugeFarm > 60) || !(Random::Value() > 0.4f)) return false;
  GameObject* piece = Random::Value() > 0.5f ? hugeFarm.Get() : overRoadObj.Get();
  if (!piece) return false;
  const engine::Transform& add = addHelper->transform();
  piece->SetActive(true);
  piece->transform().SetPositionAndRotation(add.position(), engine::YawOnly(add.rotation()));
  ListOnFrontPlane(piece);
  // Both sides now count as straight and taken: HeadingStep stops bending the road, and the
  // missing edges keep this plane from counting towards the section switch.
  borderStraightLeft = borderStraightRight = true;
  borderLeftOccupied = borderRightOccupied = 2;
  lotLHasFence = lotRHasFence = false;
  noEdgeLeft = noEdgeRight = true;
  fenceLSet = fenceRSet = false;
  // The rows begin again beyond the piece.
  borderLSet = borderRSet = false;
  lastHugeFarm = now;
  if (trafficManager) trafficManager->SetLeft(false);
  return true;
}

// ---- decorations, edges, fences ----------------------------------------------------------------

void JapanRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  // Both gates are read before either side places anything, and both countdowns drop afterwards: a
  // fresh draw of 5 to 7 already reads 4 to 6 when this call ends.
  const bool left = DecoGateOpen(false) && !lotLSpecEdge, right = DecoGateOpen(true) && !lotRSpecEdge;
  if (left) PlaceDeco(false);
  if (right) PlaceDeco(true);
  --nextDecoL;
  --nextDecoR;
}

void JapanRoad::PlaceDeco(bool isRight) {
  ObstacleManager* pool = RowPool();
  if (!pool) return;
  const bool town = roadVisType == 0;
  const int base = isRight ? 4 : 0;
  // Slots 0 to 3 belong to the left and 4 to 7 to the right. A town takes the first or, one time
  // in four, the fourth; country takes the second and dirt the third.
  const int k = town ? base + (Random::Value() > 0.75f ? 3 : 0) : base + std::clamp(roadVisType, 0, 2);
  PlaceDecoration(pool->GetNewDecoration(k), Side(isRight), 0.85f);
  NextDeco(isRight) = Inclusive(5, 7);
  if (!town || !(Random::Value() > 0.65f)) return;
  // A scooter on the pavement, riding along the road on its own; it leaves by itself, not with
  // the plane.
  SideObjects* side = SideObjects::Instance;
  GameObject* rider = side ? (isRight ? side->GetNewObjR() : side->GetNewObjL()) : nullptr;
  if (!rider) return;
  rider->transform().SetPositionAndRotation(Beside(Side(isRight), newRoadWidth * 2),
                                            engine::YawOnly(addHelper->transform().rotation()));
  if (ObjectAI* mover = rider->GetComponent<ObjectAI>()) mover->SetCar(planeNumber, !isRight, false);
}

void JapanRoad::PlaceEdge() {
  ObstacleManager* pool = RowPool();
  // Only the towns have kerbs.
  if (!pool || !AddPointAlive() || roadVisType > 0) return;
  for (bool isRight : {false, true}) {
    if (NoEdge(isRight)) continue;
    const int k = isRight ? 3 : 0;
    const Edge piece = LotSpecEdge(isRight) ? pool->GetNewSEdge(k) : pool->GetNewEdge(k);
    JoinEdgePlain(piece, EdgeLine(isRight), Side(isRight), 5);
  }
}

int JapanRoad::FenceClass() { return Random::Value() > 0.9f ? 2 : 1; }
int JapanRoad::CatchUpClass(bool /*isRight*/, int /*c*/) const { return FenceClass(); }

void JapanRoad::PlaceFence() {
  if (!AddPointAlive()) return;
  for (bool isRight : {false, true})
    if (!NoEdge(isRight) && LotHasFence(isRight)) CatchUpFence(isRight, FenceClass());
}

void JapanRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1, 3.5f, 2.8f}, false);
  // Breaks the kerb and fence lines at the shop and lets kerbs be laid again, so PlaceEdge, later
  // in the same step, starts a new line instead of joining the old one.
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  FenceRow(isRight).set = false;
  ClearQueue(isRight);
  nextDShopRight = Random::Value() > 0.5f;
}
