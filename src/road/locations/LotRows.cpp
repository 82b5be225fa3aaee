// The lot rule of the locations whose lots go by their end first: a lot that can be continued
// joins its row or starts it afresh by the gap to the row's end, never refused for the way it
// faces; one that cannot be continued stands on its own and closes the row.
#include "engine/core/game_object.h"
#include "road/locations/LocationRoad.h"

using engine::GameObject;
using engine::Vec3;

namespace {
// A row's end further than this many of the lot's lengths from its place is left behind.
constexpr float kRestartBeyond = 2.8f;
}  // namespace

bool LocationRoad::PlaceEndLot(bool isRight, int k, float& lean, bool preStart, Obstacle* taken) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return false;
  const Obstacle lot = isRight ? pool->GetNewBorderR(k) : pool->GetNewBorderL(k);
  if (taken) *taken = lot;
  GameObject* object = lot.obj.Get();
  if (!object) return false;
  // The lot's wishes hold for this plane whether or not it is put down; out on the road the
  // special edges keep to what the signs and stops last asked for.
  LotHasFence(isRight) = lot.hasFence;
  BorderStraight(isRight) = lot.borderStraight;
  if (preStart) LotSpecEdge(isRight) = lot.edgeSpecial;
  if (lot.borderStraight) lean = 0;

  const float s = Side(isRight);
  const Vec3 target = Beside(s, (lot.distance + 0.9f) * newRoadWidth) + Vec3(0, 0.1f, 0);
  if (lot.newAtEnd) {
    const float gap = engine::Distance(RowEnd(isRight), target);
    if (!RowSet(isRight) || gap > kRestartBeyond * lot.length) {
      PoseFresh(*object, target, -lean);
    } else if (gap > lot.length) {
      PoseJoined(*object, RowEnd(isRight), target);
    } else {
      return false;  // too near its row's end: offered again on the next plane
    }
  } else {
    PoseFresh(*object, target, -lean);
  }
  CommitLot(isRight, lot);
  // A lot lined with special edges instead of a fence lets a fence go on beyond it. Only a lot
  // that stands here does: a refused one's object lies wherever it was last put.
  if (!preStart && !lot.hasFence && lot.edgeSpecial) {
    Line row = FenceRow(isRight);
    row.end = object->transform().TransformPoint(lot.endPoint);
    row.set = true;
  }
  return true;
}
