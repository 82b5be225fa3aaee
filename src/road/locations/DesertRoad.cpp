#include "road/locations/DesertRoad.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/CityDecors.h"

using engine::Random;

const LocationRoad::Tables DesertRoad::kTables = OpenRoad::MakeTables(21, 25);

void DesertRoad::PlaceBillboards() {
  if (placeCoins != 9 || roadVisType < 1) return;
  const float now = static_cast<float>(engine::Time::time());
  if (!(lastBillboard + 15.0f < now)) return;
  const float v = Random::Value();
  const int k = Random::R(0, 3);
  const bool right = v > 0.5f;
  // Only a side nothing stands on this plane: the board would stand in a lot or a stop.
  if (Occupied(right) != 0 || static_cast<size_t>(k) >= capBillboard.size()) return;
  engine::GameObject* board = capBillboard[static_cast<size_t>(k)].Get();
  if (!board || board->activeSelf()) return;
  ShowAt(board, Beside(right ? 1.0f : -1.0f, newRoadWidth + 1.5f) + engine::Vec3(0, 0.05f, 0));
  lastBillboard = now;
}

void DesertRoad::PlaceCacti() {
  if (roadVisType == 0) return;
  if (AddPointAlive()) {
    if (placingBigL <= 0 && nextCactiL < 0 && !noEdgeLeft) PlaceCactus(false);
    if (placingBigR <= 0 && nextCactiR < 0 && !noEdgeRight) PlaceCactus(true);
  }
  --nextCactiL;
  --nextCactiR;
}

void DesertRoad::PlaceCactus(bool isRight) {
  CityDecors* pool = CityDecors::Instance;
  engine::GameObject* cactus = pool ? pool->GetNewDecor() : nullptr;
  if (!cactus) return;
  const engine::Transform& add = addHelper->transform();
  const float s = isRight ? 1.0f : -1.0f;
  cactus->transform().SetPositionAndRotation(add.position() + s * add.right() * newRoadWidth * Random::U(1.2f, 1.9f),
                                             engine::YawOnly(add.rotation()));
  cactus->SetActive(true);
  ListOnFrontPlane(cactus);
  (isRight ? nextCactiR : nextCactiL) = Random::R(4, 8);
}
