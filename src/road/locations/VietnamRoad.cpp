#include "road/locations/VietnamRoad.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "road/roadside/SideObjects.h"

using engine::Random;

namespace {
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},
    {EBigPowerup::Service, 1},
    {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},
    {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables VietnamRoad::kTables = [] {
  LocationRoad::Tables t{kStops, SwitchKind::ThreeStart, {}, 5, {}, 2.5f, false};
  // The lot rows of these roads come with their own lot procedure, not the town roads' cycles.
  t.placesLots = false;
  t.gasSignOffset = 0.1f;
  t.dShopRefillMin = 21;
  t.dShopRefillMax = 25;
  t.startClearsRows = false;
  t.surfaceCappedAt5 = true;
  t.waitOnHolds = true;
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
