/*
 * Holds the roadside rules shared by the locations built on OpenRoad. A plane's border step
 * settles one thing in order: a waiting town sign, else a set piece on dirt, else a lot on each
 * free side. Edges and fences then follow the flags that step leaves behind, mainly noEdgeLeft,
 * noEdgeRight and the lot fence flags, together with a ray on each side. Derived locations change
 * waits, classes and pieces through the virtual hooks without touching that order.
 */
#include "road/locations/OpenRoad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

using engine::GameObject;
using engine::Vec3;

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},   {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1}, {EBigPowerup::Motel, 1},   {EBigPowerup::Junkyard, 1},
};
// The dirt roads of all three, and the road laid before the start.
constexpr LocationRoad::LotCycle kDirtLots = {6, 7, 6, 8, 7, 8, 6, 6, 7, 6, 8, 7, 6, 8, 6, 7, 6, 8, 7, 6, 7, 6, 7, 7,
                                              6, 7, 6, 8, 7, 8, 6, 6, 7, 6, 8, 7, 6, 8, 6, 7, 6, 8, 7, 6, 7, 6, 7, 7};
}  // namespace

// A location passes in just its town and country cycles and the refill range; dirt takes kDirtLots
// for every caller. The cycles must stay in the order town, country, dirt.
LocationRoad::Tables OpenRoad::MakeTables(int dShopRefillMin, int dShopRefillMax, const LotCycle& town,
                                          const LotCycle& country) {
  Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {town, country, kDirtLots}, 2.8f, true};
  t.lotsByEnd = true;
  t.dShopRefillMin = dShopRefillMin;
  t.dShopRefillMax = dShopRefillMax;
  t.fenceOutOfTown = true;
  t.surfaceCappedAt5 = true;
  return t;
}

// ---- lots ----------------------------------------------------------------------------------

void OpenRoad::PlaceBorder() {
  if (!AddPointAlive()) return;
  const bool needsRay = BorderNeedsClearRay();
  // The ray is cast last, and just for locations that ask for it on a side that passed both
  // counters.
  const bool leftFree = placingBigL <= 0 && borderLeftOccupied <= 0 && !(needsRay && SideRayHits(-1));
  const bool rightFree = placingBigR <= 0 && borderRightOccupied <= 0 && !(needsRay && SideRayHits(1));
  if (placingTownSign) {
    // The sign waits for a plane with both sides free; no lots meanwhile.
    if (leftFree && rightFree) {
      BeforeTownSign();
      AddTownSign();
      // Section 0 is the town. It begins on the plane that takes the sign, not on the one that
      // asked for it.
      BeginSection(0);
    }
    return;
  }
  if (PlaceSetPiece(leftFree, rightFree)) return;
  float lean = Lean();
  if (leftFree) PlaceLot(false, lean, false);
  if (rightFree) PlaceLot(true, lean, false);
}

// Before the start the side rays alone decide whether a side is free; the big stop and occupied
// counters are not read. A free side also gets its edge back before the lot is laid.
// BeforeTownSign is not called here.
void OpenRoad::PlaceBorderStart() {
  if (!AddPointAlive()) return;
  const bool rightFree = !SideRayHits(1);
  if (rightFree) noEdgeRight = false;
  const bool leftFree = !SideRayHits(-1);
  if (leftFree) noEdgeLeft = false;
  if (placingTownSign) {
    if (leftFree && rightFree) {
      AddTownSign();
      BeginSection(0);
    }
    return;
  }
  float lean = Lean();
  if (leftFree) PlaceLot(false, lean, true);
  if (rightFree) PlaceLot(true, lean, true);
}

GameObject* OpenRoad::ChooseSetPiece() { return hugeFarm.Get(); }

bool OpenRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  if (!leftFree || !rightFree) return false;
  const float now = static_cast<float>(engine::Time::time());
  // Here lastHugeFarm is the time the last piece was put up, so with the default wait of 60 a
  // piece placed at 100 seconds allows another after 160.
  if (!(now > lastHugeFarm + SetPieceWait())) return false;
  // Gives a 60 percent chance on each plane that gets this far. The number is drawn before the
  // section is tested, so it is used up off the dirt as well.
  if (!(engine::Random::Value() > 0.4f) || roadVisType != 2) return false;
  GameObject* piece = ChooseSetPiece();
  // A piece this scene does not hold: the lots go on, and a later plane draws again.
  if (!piece) return false;
  const engine::Transform& add = addHelper->transform();
  piece->SetActive(true);
  // Yaw alone is taken from the add point, so the piece stands upright on a sloping road.
  piece->transform().SetPositionAndRotation(add.position() + Vec3(0, SetPieceLift(), 0),
                                            engine::YawOnly(add.rotation()));
  ListOnFrontPlane(piece);
  // The piece takes both sides and holds the road straight through it; the lot rows stay as
  // they are and go on beyond it.
  borderStraightLeft = borderStraightRight = true;
  // Counts as not free in PlaceBorder until it has run down to 0, which keeps lots out of the
  // piece.
  borderLeftOccupied = borderRightOccupied = 2;
  lotLHasFence = lotRHasFence = false;
  // LayEdges and LayFences both check these flags, so neither lays anything beside the piece.
  noEdgeLeft = noEdgeRight = true;
  lastHugeFarm = now;
  if (trafficManager) trafficManager->SetLeft(false);
  return true;
}

// ---- edges and fences ------------------------------------------------------------------------

void OpenRoad::LayEdges(int leftClass, int rightClass) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  // Both rays first: what stands on one side must not depend on the other side's piece.
  const bool rightHit = RayHits(1, kEdgeMask);
  const bool leftHit = RayHits(-1, kEdgeMask);
  auto lay = [&](bool isRight, int k) {
    // Both kinds of piece join the same line, so a side can change between special and normal edge
    // without a break in it.
    const Edge piece = LotSpecEdge(isRight) ? pool->GetNewSEdge(k) : pool->GetNewEdge(k);
    JoinEdgePlain(piece, EdgeLine(isRight), Side(isRight), kEdgeJoinFactor);
  };
  if (!leftHit && !noEdgeLeft) lay(false, leftClass);
  if (!rightHit && !noEdgeRight) lay(true, rightClass);
}

void OpenRoad::PlaceEdge() {
  const int t = std::clamp(roadVisType, 0, 2);
  // Classes 0 to 2 belong to the left and 3 to 5 to the right, so a country road lays 1 and 4.
  LayEdges(t, t + 3);
}

void OpenRoad::LayFences(bool preStart) {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  const bool rightHit = RayHits(1, kFenceMask);
  const bool leftHit = RayHits(-1, kFenceMask);
  auto lay = [&](bool isRight) {
    // Asked for inside the lambda, so a location with a random class draws just for sides that get
    // a fence. The clamp keeps an override's answer within the pool's classes.
    const int k = std::clamp(FenceClass(preStart), 0, ObstacleManager::kFenceClasses - 1);
    JoinFence(pool->GetNewFence(k), FenceRow(isRight), Side(isRight), 1.0f, FenceJitter());
  };
  if (!leftHit && !noEdgeLeft && lotLHasFence) lay(false);
  if (!rightHit && !noEdgeRight && lotRHasFence) lay(true);
}

void OpenRoad::PlaceFence() { LayFences(false); }
