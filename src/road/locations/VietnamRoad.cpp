#include "road/locations/VietnamRoad.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/SideObjects.h"

using engine::GameObject;
using engine::Random;
using engine::Vec3;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LotCycle kTownCycle = {0, 1, 2, 1, 0, 1, 0, 1, 2, 1, 0, 1, 0, 1, 2, 1, 2, 1, 0, 1, 0, 1, 2, 1,
                                 0, 1, 0, 1, 0, 1, 2, 1, 0, 1, 0, 1, 2, 1, 0, 1, 0, 1, 2, 1, 0, 1, 2, 1};
constexpr LotCycle kCountryCycle = [] {
  LotCycle c{};
  for (size_t i = 0; i < c.size(); ++i) c[i] = i % 2 ? 11 : 10;
  return c;
}();
// The flat side's country lot, the transitions and banks of the slope, and the road before the start.
constexpr int kSlopeClasses[] = {3, 4, 5, 6, 7, 8, 9};
// How far out of the road a fence on the slope's top stands in the country.
constexpr float kSlopeFenceShift = 23;
int Inclusive(int a, int b) { return Random::R(a, b + 1); }
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},
    {EBigPowerup::Service, 1},
    {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},
    {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables VietnamRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {kTownCycle, kCountryCycle, {}}, 2.5f, false};
  // The lot rows of these roads come with their own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.gasSignOffset = 0.1f;
  t.dShopRefillMin = 21;
  t.dShopRefillMax = 25;
  t.startClearsRows = false;
  t.surfaceCappedAt5 = true;
  t.waitOnHolds = true;
  t.moreLotClasses = kSlopeClasses;
  return t;
}();

void VietnamRoad::BeforeSideAttempt(EBigPowerup kind) {
  // Big stops stand on the flat side, away from the slope.
  switch (kind) {
    case EBigPowerup::Service: nextServiceRight = !slopeRight; break;
    case EBigPowerup::Police: nextPoliceRight = !slopeRight; break;
    case EBigPowerup::Junkyard: nextJunkyardRight = !slopeRight; break;
    default: break;
  }
}

bool VietnamRoad::FuelStationSide() {
  if (roadVisType == 1) return !slopeRight;
  if (roadVisType == 2) return slopeRight;
  return LocationRoad::FuelStationSide();
}

void VietnamRoad::OnStopSpawned(EBigPowerup kind, bool isRight) {
  if (kind == EBigPowerup::Gas) NextDeco(isRight) = 20;
}

void VietnamRoad::PlaceCacti() {
  if (roadVisType == 0 && !Car().startDelay()) return;
  if (AddPointAlive()) {
    const bool country = roadVisType == 1;
    if (placingBigL <= 0 && nextCactiL < 0 && !noEdgeLeft && (!country || slopeRight)) PlaceCactus(false);
    if (placingBigR <= 0 && nextCactiR < 0 && !noEdgeRight && (!country || !slopeRight)) PlaceCactus(true);
  }
  --nextCactiL;
  --nextCactiR;
}

void VietnamRoad::PlaceCactus(bool isRight) {
  SideObjects* pool = SideObjects::Instance;
  engine::GameObject* cactus = pool ? (isRight ? pool->GetNewObjR() : pool->GetNewObjL()) : nullptr;
  if (!cactus) return;
  const engine::Transform& add = addHelper->transform();
  const float s = isRight ? 1.0f : -1.0f;
  cactus->transform().SetPositionAndRotation(add.position() + s * add.right() * newRoadWidth * Random::U(1.3f, 2.3f),
                                             engine::YawOnly(add.rotation()));
  cactus->SetActive(true);
  ListOnFrontPlane(cactus);
  (isRight ? nextCactiR : nextCactiL) = Random::R(4, 12);
}

float VietnamRoad::NormalAngle(int v, int diff) const {
  if (v == 0) return 20;
  if (v == 1) return Random::U(15, engine::Clamp(15.0f + 2.0f * static_cast<float>(diff), 45, 70));
  return Random::U(10, 45);
}

float VietnamRoad::BackLo(int v) const { return engine::Clamp(10.0f + 5.0f * static_cast<float>(2 - v), 10, 20); }
float VietnamRoad::BackK(int v, int diff) const { return static_cast<float>((4 - 2 * v) * diff); }

int VietnamRoad::TurnLength(int v) const { return v == 2 ? Random::R(15, 20) : Random::R(10, 14); }
int VietnamRoad::TurnWait(int v, int length) const { return v == 0 ? 2 * length : length; }

void VietnamRoad::PlaceRockets() {
  const int d = placeRocketDiff;
  switch (roadVisType) {
    case 0:
    case 1: placeRocket = 60 + d / 2; break;
    default:
      placeRocket = 70 + d;
      placeRocketDiff += 20;
      break;
  }
}

// ---- lots ---------------------------------------------------------------------------------------

int VietnamRoad::TownClass(int cursor) const {
  return kTownCycle[static_cast<size_t>(std::clamp(cursor, 0, kLotCycleLength - 1))];
}

// The slope side climbs through its own cycle; the flat side is one long paddy.
int VietnamRoad::CountryClass(bool isRight) const {
  if (!SlopeSide(isRight)) return 9;
  return kCountryCycle[static_cast<size_t>(std::clamp(isRight ? brdrIndRight : brdrIndLeft, 0, kLotCycleLength - 1))];
}

void VietnamRoad::AfterLots() {
  // Out of a town the first country plane gets the special edges on both sides.
  if (roadVisType == 1 && lastRoadType == 0) lotLSpecEdge = lotRSpecEdge = true;
  lastRoadType = roadVisType;
}

// ---- decorations -------------------------------------------------------------------------------

void VietnamRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  ObstacleManager* pool = RowPool();
  const bool town = roadVisType == 0;
  auto side = [&](bool isRight) {
    if (!DecoGateOpen(isRight) || LotSpecEdge(isRight) || roadVisType < 0) return;
    if (town && !(Random::Value() > 0.85f)) return;
    const int k = (isRight ? 4 : 1) + (town ? 1 : 0);
    const float factor = town ? 0.7f : Random::U(1.05f, 1.2f);
    if (pool) PlaceDecoration(pool->GetNewDecoration(k), Side(isRight), factor);
    NextDeco(isRight) = Inclusive(4, 11);
  };
  side(false);
  // Now and then something strung over the road or painted on it, never on dirt.
  if (decorIndexL < 0 && ((town && Random::Value() > 0.5f) || (roadVisType == 1 && Random::Value() > 0.25f))) {
    PlaceDecoration(CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr, 0, 0);
    decorIndexL = town ? Inclusive(0, 14) : Inclusive(0, 7);
  }
  side(true);
  --nextDecoL;
  --nextDecoR;
  --decorIndexL;
}

// ---- road edges --------------------------------------------------------------------------------

void VietnamRoad::PlaceEdge() {
  ObstacleManager* pool = RowPool();
  if (!pool || !AddPointAlive()) return;
  // Both sides or neither; in a run the towns have none.
  if (noEdgeLeft || noEdgeRight || (roadVisType == 0 && !Car().startDelay())) return;
  const int t = std::clamp(roadVisType, 0, 2);
  Edge left, right;
  if (lotLSpecEdge || lotRSpecEdge) {
    left = pool->GetNewSEdge(t);
    right = pool->GetNewSEdge(t + 3);
  } else {
    // Plain pairs alternate between their two kinds.
    left = pool->GetNewEdge(emptyPost ? 1 : 0);
    right = pool->GetNewEdge(emptyPost ? 4 : 3);
    emptyPost = !emptyPost;
  }
  JoinEdgePlain(left, EdgeLine(false), -1, 5, false, false);
  JoinEdgePlain(right, EdgeLine(true), 1, 5, false, false);
}

void VietnamRoad::PlaceEdgeStart() {
  PlaceEdge();
  PlaceCacti();
}

// ---- fences ------------------------------------------------------------------------------------

int VietnamRoad::FenceClassOf(bool isRight, bool& stop) const {
  switch (roadVisType) {
    case 2:
      if (!(isRight ? slopeRStarted : slopeLStarted)) {
        stop = !isRight;
        return -1;
      }
      return (slopeRight == isRight) ? 2 : 0;
    case 1:
      return (slopeRight == isRight) ? 0 : 1;
    default:
      if (!(isRight ? slopeREnded : slopeLEnded)) {
        stop = !isRight;
        return -1;
      }
      return 0;
  }
}

void VietnamRoad::PlaceFence() {
  if (!AddPointAlive()) return;
  for (bool isRight : {false, true}) {
    if (!LotHasFence(isRight)) continue;
    bool stop = false;
    const int c = FenceClassOf(isRight, stop);
    // A left side still waiting for its slope holds both sides back on this plane.
    if (stop) return;
    if (c >= 0) CatchUpFence(isRight, c);
  }
}

void VietnamRoad::ShiftFence(GameObject& piece, bool isRight) {
  // In the country the slope side's fence runs along the top of the bank.
  if (roadVisType != 1 || slopeRight != isRight) return;
  const Vec3 out = piece.transform().rotation() * Vec3(isRight ? kSlopeFenceShift : -kSlopeFenceShift, 0, 0);
  piece.transform().SetPosition(piece.transform().position() + out);
}

// ---- the doughnut shop -------------------------------------------------------------------------

void VietnamRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  GameObject* shop = (isRight ? doughnutR : doughnutL).Get();
  const Vec3 target = Beside(Side(isRight), 1.05f * newRoadWidth);
  // Too near the last shop's end: it waits on its side for a later plane.
  if (shop && engine::Distance(RowEnd(isRight), target) > 10) {
    if (RowSet(isRight)) PoseJoined(*shop, RowEnd(isRight), target);
    else PoseFresh(*shop, target);
    RowEnd(isRight) = shop->transform().TransformPoint(Vec3(0, 0, 10));
    RowSet(isRight) = false;
    ShowListed(*shop);
    EdgeLine(isRight).set = false;
    NoEdge(isRight) = false;
    ClearQueue(isRight);
  } else if (!shop) {
    engine::Log::Warning("road: no doughnut shop linked for the ", isRight ? "right" : "left", " side");
  }
  nextDShopRight = Random::Value() > 0.5f;
}
