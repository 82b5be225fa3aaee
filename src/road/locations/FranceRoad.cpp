/*
 * Builds the sides of the French road: lots by class, roadside trees, decorations, edges, fences
 * with breaks, set pieces and big stops. roadVisType (0 town, 1 country, 2 dirt) picks the lot
 * cycle and the decoration and edge classes, while the road before the start uses fixed ones.
 * Whether a side's lot has a fence decides if fences, and out of town decorations too, may follow
 * there. Per-side countdowns and cursors carry the spacing from call to call, and set pieces and
 * stops rewrite the line state that later pieces join to.
 */
#include "road/locations/FranceRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/FrontTrees.h"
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
// Each road type has its own classes: town 0 to 2, country 3, 4, 5 and 7, dirt 6 and 8.
// RoadsideTree's test for 3 or 6 thus picks the commonest country class and the plain dirt plot.
constexpr LotCycle kTownCycle = {0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1,
                                 0, 1, 0, 1, 0, 1, 0, 2, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1};
constexpr LotCycle kCountryCycle = {4, 4, 3, 3, 3, 3, 3, 3, 3, 7, 3, 3, 3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3, 3,
                                    3, 4, 4, 3, 3, 3, 3, 3, 3, 7, 3, 3, 3, 5, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3};
constexpr LotCycle kDirtCycle = [] {
  LotCycle c{};
  c.fill(6);
  c[39] = 8;  // the manor of the dirt road
  return c;
}();
constexpr int kStartClass = 6;  // every lot of the road laid before the start
constexpr int kThirdLevelHouse = 8;
using DecorCycle = std::array<int, LocationRoad::kDecorCycleLength>;
constexpr DecorCycle kCountryDecor = {0, 1, 3, 1, 2, 1, 1, 3, 1, 1, 1, 0, 1, 2, 1};
// Dirt, and the road laid before the start.
constexpr DecorCycle kDirtDecor = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2};

int Inclusive(int a, int b) { return Random::R(a, b + 1); }
}  // namespace

const LocationRoad::Tables FranceRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ExitSign, {}, 6.5f, {kTownCycle, kCountryCycle, kDirtCycle}, 2.8f, true};
  // France lines its rows by the by-end lot rule with classes of its own, not the town roads' cycles.
  t.placesLots = false;
  t.lotsByEnd = true;
  t.fenceOutOfTown = true;
  t.surfaceCappedAt5 = true;
  return t;
}();

void FranceRoad::AfterCountdowns() {
  // Both counts drop once per fence place in LayFences. With 8 and 1 drawn, the first two places
  // (1, then 0) form the gap, the next six get fences, and then the break is drawn again.
  if (nextFenceBreakL <= 0) {
    nextFenceBreakL = Random::R(8, 15);
    currentFenceBreakL = Random::R(1, 3);
  }
  if (nextFenceBreakR <= 0) {
    nextFenceBreakR = Random::R(8, 15);
    currentFenceBreakR = Random::R(1, 3);
  }
}

void FranceRoad::OnResetRoad() {
  LocationRoad::OnResetRoad();
  if (trainObj) trainObj->SetActive(false);
}

void FranceRoad::AddTownSignEnd() {
  PlaceTownExit();
  fenceLSet = fenceRSet = false;
}

void FranceRoad::ExitTown() {
  AddTownSignEnd();
  // Despite their name these counts hold back RoadsideTree: no roadside tree comes until 20 to 29
  // lot steps on that side have passed.
  nextTractorL = Random::R(20, 30);
  nextTractorR = Random::R(20, 30);
}

bool FranceRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  if (!leftFree || !rightFree) return false;
  const float now = static_cast<float>(engine::Time::time());
  // The wait runs from the last piece stood, farm or train. Each branch makes its own draw, so on
  // a dirt road the train's chance is about 0.6 whatever the farm's draw gave.
  const bool due = now - lastHugeFarm > 30;
  GameObject* piece = nullptr;
  float w = 0, z = 0;
  // A farm across the country road, a train at a dirt road's crossing.
  if (due && Random::Value() > 0.4f && roadVisType == 1) {
    piece = hugeFarm.Get();
    w = 3.9f;
    z = 11;
  } else if (due && Random::Value() > 0.4f && roadVisType == 2) {
    piece = trainObj.Get();
    w = 4.25f;
    z = 18.9f;
  }
  if (!piece) return false;
  StandSetPiece(*piece, w, z);
  // With both flags down, fences and out-of-town decorations stay off until a later lot raises
  // them again.
  lotLHasFence = lotRHasFence = false;
  lastHugeFarm = now;
  // Fences resume from the border ends as StandSetPiece left them, so this has to follow that
  // call.
  fenceLLast = borderLLast;
  fenceRLast = borderRLast;
  fenceLSet = fenceRSet = true;
  return true;
}

int FranceRoad::LotClass(bool isRight) const {
  // The clamps keep both table indexes in range. At index 39 on dirt the entry is 8 at first and,
  // once thirdlevelHouse is set, the plain 6.
  const size_t i = static_cast<size_t>(std::clamp(isRight ? brdrIndRight : brdrIndLeft, 0, kLotCycleLength - 1));
  const int type = std::clamp(roadVisType, 0, 2);
  const int k = kTables.lotCycles[static_cast<size_t>(type)][i];
  // One manor to a dirt road; the others are plain plots.
  if (type == 2 && k == kThirdLevelHouse && thirdlevelHouse) return kDirtCycle[0];
  return k;
}

void FranceRoad::RoadsideTree(bool isRight, const Obstacle& lot) {
  int& next = isRight ? nextTractorR : nextTractorL;
  // Past this test roadVisType is 1 or 2, which the table index and the division at the end both
  // need.
  if (next > 0 || (roadVisType != 1 && roadVisType != 2)) return;
  const size_t i = static_cast<size_t>(std::clamp(LotCursor(isRight), 0, kLotCycleLength - 1));
  const int k = kTables.lotCycles[static_cast<size_t>(roadVisType)][i];
  if (k != 3 && k != 6) return;
  GameObject* tree = FrontTrees::Instance ? FrontTrees::Instance->GetNewTree() : nullptr;
  if (!tree) return;
  const float x = isRight ? Random::U(10, 16) : Random::U(-16, -10);
  tree->transform().SetLocalScale(Vec3(1));
  tree->transform().SetPositionAndRotation(lot.obj->transform().TransformPoint(Vec3(x, 0, 0)),
                                           engine::Euler(0, Random::U(0, 360), 0));
  ShowListed(*tree);
  // The integer division halves the wait on dirt: 15 to 19 steps in the country, 7 to 9 on dirt.
  next = Random::R(15, 20) / roadVisType;
}

void FranceRoad::PlaceLots(bool leftFree, bool rightFree) {
  float lean = Lean();
  for (bool isRight : {false, true}) {
    if (!(isRight ? rightFree : leftFree)) continue;
    const int k = LotClass(isRight);
    Obstacle lot;
    // Only a lot that stands here gets a tree beside it.
    if (PlaceLotOfClass(isRight, k, lean, false, &lot)) RoadsideTree(isRight, lot);
    --(isRight ? nextTractorR : nextTractorL);
    // The manor counts as used only when it really stands, so one that could not be placed stays
    // due.
    if (k == kThirdLevelHouse && lot.obj && lot.obj->activeSelf()) thirdlevelHouse = true;
  }
}

void FranceRoad::PlaceStartLots(bool leftFree, bool rightFree) {
  float lean = Lean();
  for (bool isRight : {false, true}) {
    if (!(isRight ? rightFree : leftFree)) continue;
    Obstacle lot;
    if (!PlaceLotOfClass(isRight, kStartClass, lean, true, &lot)) continue;
    if (!lot.newAtEnd && lot.edgeSpecial) PutFrontTree(isRight, lot);
  }
}

// ---- decorations -------------------------------------------------------------------------------

void FranceRoad::PlaceDeco(bool isRight, int e, bool preStart) {
  ObstacleManager* pool = RowPool();
  // Without a pool the countdown and cursor stay as they are; past this point both move on even
  // when no object was found.
  if (!pool) return;
  GameObject* object = nullptr;
  float factor = 0.8f;
  if (!preStart && roadVisType == 0) {
    object = pool->GetNewDecoration(isRight ? 4 : 0);
  } else {
    // Entry 3 comes from the CityDecors pool; the others map to class e + 1 on the left and e + 5
    // on the right, so entry 2 is class 3 or 7.
    if (e == 3) object = CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr;
    else object = pool->GetNewDecoration(e + (isRight ? 5 : 1));
    // The country's first entries stand a little further from the road.
    const float nudge = !preStart && roadVisType == 1 && e == 0 ? 0.2f : 0.0f;
    // Entry 3 stands at 3 to 8, the rest at 1.0 to 1.1, or at 1.2 to 1.3 for the country's entry
    // 0.
    factor = e >= 3 ? Random::U(3.0f, 8.0f) : Random::U(1.0f, 1.1f) + nudge;
  }
  PlaceDecoration(object, Side(isRight), factor);
  NextDeco(isRight) = preStart ? 1 : (roadVisType == 0 ? Inclusive(7, 9) : Inclusive(1, 2));
  ++(isRight ? decorIndexR : decorIndexL);
}

void FranceRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  if (roadVisType != 0) {
    left = left && lotLHasFence;
    right = right && lotRHasFence;
  }
  // Town falls to the dirt table too, but PlaceDeco ignores the entry there and takes the town
  // class.
  const auto& cycle = roadVisType == 1 ? kCountryDecor : kDirtDecor;
  if (left) PlaceDeco(false, cycle[static_cast<size_t>(decorIndexL)], false);
  if (right) PlaceDeco(true, cycle[static_cast<size_t>(decorIndexR)], false);
  --nextDecoL;
  --nextDecoR;
}

void FranceRoad::PlaceDecosStart() {
  if (!AddPointAlive()) return;
  const bool left = DecoGateOpen(false) && lotLHasFence, right = DecoGateOpen(true) && lotRHasFence;
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  // In town a wait of 2 or more on either side cuts both to 1.
  if (roadVisType == 0 && (nextDecoL >= 2 || nextDecoR >= 2)) nextDecoL = nextDecoR = 1;
  if (left) PlaceDeco(false, kDirtDecor[static_cast<size_t>(decorIndexL)], true);
  if (right) PlaceDeco(true, kDirtDecor[static_cast<size_t>(decorIndexR)], true);
  --nextDecoL;
  --nextDecoR;
}

// ---- road edges and fences ---------------------------------------------------------------------

void FranceRoad::Edges(bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  // Both rays are cast before either side lays a piece, so a piece laid here cannot change the
  // other side's result.
  const bool rightHit = RayHits(1, kEdgeMask);
  const bool leftHit = RayHits(-1, kEdgeMask);
  const int t = std::clamp(roadVisType, 0, 2);
  for (bool isRight : {false, true}) {
    if ((isRight ? rightHit : leftHit) || NoEdge(isRight)) continue;
    // Before the start the classes are the dirt ones, 2 and 5, whatever roadVisType says; later
    // the right of a country road takes 1 + 3 = 4.
    const int k = preStart ? (isRight ? 5 : 2) : t + (isRight ? 3 : 0);
    // A lot that asks for special edges gets them on the same line.
    const Edge piece = LotSpecEdge(isRight) ? pool->GetNewSEdge(k) : pool->GetNewEdge(k);
    JoinEdgePlain(piece, EdgeLine(isRight), Side(isRight), 5);
  }
}

void FranceRoad::PlaceEdgeStart() {
  Edges(true);
  PlaceDecosStart();
}

void FranceRoad::LayFences(int sizeClass, bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const int k = std::clamp(sizeClass, 0, ObstacleManager::kFenceClasses - 1);
  const bool rightHit = RayHits(1, kFenceMask);
  const bool leftHit = RayHits(-1, kFenceMask);
  for (bool isRight : {false, true}) {
    // A skipped side leaves its break counts untouched, so gaps are measured in fence places, not
    // in calls.
    if ((isRight ? rightHit : leftHit) || NoEdge(isRight) || !LotHasFence(isRight)) continue;
    int& current = isRight ? currentFenceBreakR : currentFenceBreakL;
    int& next = isRight ? nextFenceBreakR : nextFenceBreakL;
    // A break leaves a gap in the row; the country's fences run unbroken.
    if (current < 0 || (!preStart && roadVisType == 1)) JoinFence(pool->GetNewFence(k), FenceRow(isRight), Side(isRight), 1);
    --current;
    --next;
  }
}

// ---- the big stops in the lot rows -------------------------------------------------------------

void FranceRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1, 3, 4.1f}, false);
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  FenceRow(isRight).set = false;
  ClearQueue(isRight);
  nextDShopRight = Random::Value() > 0.5f;
}

void FranceRoad::SpawnPolice(bool isRight) {
  if (!AddPointAlive()) return;
  PutPoliceInRow(isRight);
  // The fence goes on from the post's end of the row.
  Line row = FenceRow(isRight);
  row.end = RowEnd(isRight);
  row.set = true;
}

void FranceRoad::SpawnMotel(bool isRight) {
  // Unlike SpawnDoughnut, this does not unset the fence line itself, and it sets the side's
  // placingBig count to 7. The wait for the next motel is drawn afresh, 100 to 149.
  if (!AddPointAlive()) return;
  PutStopInRow((isRight ? motelR : motelL).Get(), isRight, {1.4f, 8, 4.5f}, false);
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  (isRight ? placingBigR : placingBigL) = 7;
  ClearQueue(isRight);
  nextMotelRight = Random::Value() > 0.5f;
  nextMotel = Random::R(100, 150);
}
