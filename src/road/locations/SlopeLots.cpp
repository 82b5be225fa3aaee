// The lot rows and fence rows of the locations with a slope beside their country roads. The lots
// of a side go town, slope, town: its first town lot and its first dirt lot are the transitions,
// and a joined lot may bring a second along when the row lags behind the road.
#include <algorithm>

#include "engine/core/game_object.h"
#include "road/locations/SlopeRoad.h"

using engine::GameObject;
using engine::Vec3;

int SlopeRoad::SlopeClass(bool isRight) const {
  const bool slope = SlopeSide(isRight);
  switch (roadVisType) {
    case 0:
      if (!(isRight ? slopeREnded : slopeLEnded)) return slope ? 8 : 5;
      return TownClass(isRight ? brdrIndRight : brdrIndLeft);
    case 2:
      if (!(isRight ? slopeRStarted : slopeLStarted)) return slope ? 6 : 3;
      return slope ? 7 : 4;
    default:
      return CountryClass(isRight);
  }
}

void SlopeRoad::MarkSlope(bool isRight) {
  if (roadVisType == 0) (isRight ? slopeREnded : slopeLEnded) = true;
  else if (roadVisType == 2) (isRight ? slopeRStarted : slopeLStarted) = true;
}

void SlopeRoad::CopyLotFlags(bool isRight, const Obstacle& lot) {
  LotHasFence(isRight) = lot.hasFence;
  LotSpecEdge(isRight) = lot.edgeSpecial;
  BorderStraight(isRight) = lot.borderStraight;
}

Obstacle SlopeRoad::TakeLot(bool isRight, int k, bool copy, bool fenceRule) {
  ObstacleManager* pool = RowPool();
  if (!pool) return {};
  Obstacle lot = isRight ? pool->GetNewBorderR(k) : pool->GetNewBorderL(k);
  if (!lot.obj) return lot;
  // The lot's wishes hold for this plane whether or not it is put down.
  if (copy) CopyLotFlags(isRight, lot);
  if (fenceRule && ClearsFence(lot, k)) FenceRow(isRight).set = false;
  return lot;
}

Vec3 SlopeRoad::LotTarget(bool isRight, const Obstacle& lot) const {
  return Beside(Side(isRight), (lot.distance + 0.9f) * newRoadWidth) + Vec3(0, 0.1f, 0);
}

void SlopeRoad::PlaceBorder() {
  if (!AddPointAlive()) return;
  const bool leftFree = placingBigL < 1 && !(borderLeftOccupied > 0);
  const bool rightFree = placingBigR < 1 && !(borderRightOccupied > 0);
  if (placingTownSign) {
    // The sign waits for a plane with both sides free; no lots meanwhile.
    if (!leftFree || !rightFree) return;
    AddTownSign();
    OnTownSign();
    if (nextDShop <= 14) nextDShop = 20;
    return;
  }
  if (PlaceSetPiece(leftFree, rightFree)) return;
  float lean = Lean();
  if (leftFree) SlopeLots(false, lean);
  if (rightFree) SlopeLots(true, lean);
  AfterLots();
}

void SlopeRoad::SlopeLots(bool isRight, float& lean) {
  const int k = SlopeClass(isRight);
  const Obstacle lot = TakeLot(isRight, k, true, true);
  GameObject* object = lot.obj.Get();
  if (!object) return;
  if (lot.borderStraight) lean = 0;
  const Vec3 target = LotTarget(isRight, lot);
  if (!RowSet(isRight)) {
    PoseFresh(*object, target, -lean);
    CommitLot(isRight, lot);
    OnLotStood(isRight, lot, true);
    MarkSlope(isRight);
    return;
  }
  // An open row goes on only with lots that can be continued, and only once it lags behind.
  const Vec3 oldEnd = RowEnd(isRight);
  const float gap = engine::Distance(oldEnd, target);
  if (!lot.newAtEnd || !(gap > lot.length)) return;
  PoseJoined(*object, oldEnd, target);
  if (!AcceptJoined(isRight, lot)) return;
  CommitLot(isRight, lot);
  OnLotStood(isRight, lot, false);

  if (!SecondLotOfSlopeClass()) {
    MarkSlope(isRight);
    const Vec3 newEnd = RowEnd(isRight);
    if (!(engine::Distance(newEnd, target) > lot.length && gap > 2 * lot.length)) return;
    int k2 = TownClass(LotCursor(isRight));
    if (roadVisType == 2) k2 = SlopeSide(isRight) ? 7 : 4;
    else if (roadVisType == 1) k2 = CountryClass(isRight);
    const Obstacle second = TakeLot(isRight, k2, true, true);
    if (!second.obj) return;
    if (second.borderStraight) lean = 0;
    PoseJoined(*second.obj, newEnd, target);
    CommitLot(isRight, second);
    OnLotStood(isRight, second, false);
    return;
  }
  // The second lot is of the class the slope flags asked for with the first: a transition is
  // followed by another of its kind.
  const int k2 = SlopeClass(isRight);
  const Obstacle second = TakeLot(isRight, k2, false, true);
  MarkSlope(isRight);
  const Vec3 newEnd = RowEnd(isRight);
  if (!second.obj || !(engine::Distance(newEnd, target) > second.length) ||
      !(engine::Distance(oldEnd, newEnd) < gap))
    return;
  CopyLotFlags(isRight, second);
  if (second.borderStraight) lean = 0;
  PoseJoined(*second.obj, newEnd, target);
  CommitLot(isRight, second);
  OnLotStood(isRight, second, false);
}

void SlopeRoad::PlaceBorderStart() {
  if (!AddPointAlive()) return;
  const bool rightFree = !SideRayHits(1);
  if (rightFree) noEdgeRight = false;
  const bool leftFree = !SideRayHits(-1);
  if (leftFree) noEdgeLeft = false;
  if (placingTownSign && StartTownSigns()) {
    if (rightFree && leftFree) AddTownSign();
    return;
  }
  float lean = Lean();
  Obstacle left, right;
  if (leftFree) StartLots(false, lean, left);
  if (rightFree) StartLots(true, lean, right);
  AfterStartLots(left, right);
  // No transition lot before the next country section.
  slopeLStarted = slopeRStarted = slopeLEnded = slopeREnded = true;
}

void SlopeRoad::StartLots(bool isRight, float& lean, Obstacle& last) {
  const bool rule = StartFenceRule();
  const Obstacle lot = TakeLot(isRight, StartClass(), true, rule);
  last = lot;
  GameObject* object = lot.obj.Get();
  if (!object) return;
  if (lot.borderStraight) lean = 0;
  const Vec3 target = LotTarget(isRight, lot);
  if (!RowSet(isRight)) {
    PoseFresh(*object, target, -lean);
    CommitLot(isRight, lot);
    return;
  }
  const Vec3 oldEnd = RowEnd(isRight);
  const float gap = engine::Distance(oldEnd, target);
  if (!lot.newAtEnd || !(gap > lot.length)) return;
  PoseJoined(*object, oldEnd, target);
  CommitLot(isRight, lot);
  const Obstacle second = TakeLot(isRight, StartClass(), false, false);
  last = second;
  const Vec3 newEnd = RowEnd(isRight);
  if (!second.obj || !(engine::Distance(newEnd, target) > second.length) ||
      !(engine::Distance(oldEnd, newEnd) < gap))
    return;
  CopyLotFlags(isRight, second);
  if (rule && ClearsFence(second, StartClass())) FenceRow(isRight).set = false;
  if (second.borderStraight) lean = 0;
  PoseJoined(*second.obj, newEnd, target);
  CommitLot(isRight, second);
}

// ---- fences ------------------------------------------------------------------------------------

void SlopeRoad::LayFencePiece(const Fence& piece, bool isRight) {
  GameObject& object = *piece.obj;
  Line row = FenceRow(isRight);
  // The left row is the right one mirrored, its end point with it.
  object.transform().SetLocalScale(isRight ? Vec3(1, 1, 1) : Vec3(-1, 1, 1));
  row.end = object.transform().TransformPoint(piece.endPoint);
  row.set = true;
  ShiftFence(object, isRight);
  ShowListed(object);
}

void SlopeRoad::CatchUpFence(bool isRight, int c) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const float s = Side(isRight);
  const Fence first = pool->GetNewFence(std::clamp(c, 0, ObstacleManager::kFenceClasses - 1));
  if (!first.obj) return;
  Vec3 target = RowTarget(s, first.dis);
  if (!LiftFences()) target.y -= 0.1f;
  Line row = FenceRow(isRight);
  const float gap = engine::Distance(row.end, target);
  // A row whose end was left far behind (beyond a stop, a town) starts again where the road is,
  // rather than run a fence across whatever stands in between.
  if (!row.set || gap > kFenceJoinFactor * first.length) {
    PoseFresh(*first.obj, target);
    LayFencePiece(first, isRight);
    return;
  }
  if (!(gap > first.length)) return;
  PoseJoined(*first.obj, row.end, target);
  LayFencePiece(first, isRight);
  const Vec3 p1 = first.obj->transform().position();
  const int c2 = std::clamp(CatchUpClass(isRight, c), 0, ObstacleManager::kFenceClasses - 1);
  const Fence second = pool->GetNewFence(c2);
  if (!second.obj || !(engine::Distance(row.end, target) > second.length) || !(engine::Distance(p1, row.end) < gap))
    return;
  PoseJoined(*second.obj, row.end, target);
  LayFencePiece(second, isRight);
}
