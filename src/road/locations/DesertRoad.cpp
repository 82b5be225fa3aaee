/*
 * Dresses the desert road as it is laid: decorations, cap billboards and cacti beside the front
 * plane, plus the random choice of set piece and fence class. Decorations, side objects and cacti
 * come from shared pools, billboards from a fixed set. Each side has its own countdowns for
 * decorations and cacti, while one game-clock time spaces the billboards. PlaceCacti runs from the
 * AfterDecos hook.
 */
#include "road/locations/DesertRoad.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/SideObjects.h"

using engine::GameObject;
using engine::Random;
using engine::Vec3;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LotCycle kTownLots = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};
constexpr LotCycle kCountryLots = {3, 3, 4, 5, 4, 5, 5, 3, 3, 4, 5, 3, 5, 4, 3, 3, 5, 3, 5, 3, 5, 5, 4, 3,
                                   3, 3, 5, 5, 4, 5, 3, 3, 5, 4, 4, 3, 5, 4, 3, 3, 5, 3, 3, 5, 4, 5, 4, 3};
int Inclusive(int a, int b) { return Random::R(a, b + 1); }
}  // namespace

const LocationRoad::Tables DesertRoad::kTables = OpenRoad::MakeTables(21, 25, kTownLots, kCountryLots);

GameObject* DesertRoad::ChooseSetPiece() { return Random::Value() > 0.5f ? hugeFarm.Get() : overRoadObj.Get(); }

int DesertRoad::FenceClass(bool /*preStart*/) { return Random::Value() > 0.9f ? 2 : 1; }

void DesertRoad::OnResetRoad() {
  OpenRoad::OnResetRoad();
  if (overRoadObj) overRoadObj->SetActive(false);
}

void DesertRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  ObstacleManager* pool = RowPool();
  const bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  const bool town = roadVisType == 0;
  auto place = [&](bool isRight) {
    // Further into the run the desert opens up: some decorations stand wider, turned any way.
    const bool wide = !town && Random::Value() > (Car().roadDiff() < 10 ? 1.0f : 0.7f);
    // Wide pieces take class 2 in the country and 3 on dirt, others 0 in town and 1 elsewhere; the
    // right side adds 4, so a wide one on the right of a dirt road is 3 + 4 = 7.
    const int k = wide ? roadVisType + 1 : (town ? 0 : 1);
    GameObject* object = pool ? pool->GetNewDecoration(k + (isRight ? 4 : 0)) : nullptr;
    if (object) {
      PoseFresh(*object, Beside(Side(isRight), newRoadWidth * (wide ? 0.9f : 1.0f)),
                wide ? Random::U(-20.0f, 20.0f) : 0.0f);
      ShowListed(*object);
    }
    // The wait restarts even when the pool gave nothing, and an 8 drawn here is already 7 when
    // this call ends.
    NextDeco(isRight) = Inclusive(8, 11);
    if (town || !(Random::Value() > 0.75f)) return;
    SideObjects* sides = SideObjects::Instance;
    GameObject* side = sides ? (isRight ? sides->GetNewObjR() : sides->GetNewObjL()) : nullptr;
    if (!side) return;
    PoseFresh(*side, Beside(Side(isRight), newRoadWidth * 2));
    ShowListed(*side);
  };
  if (left) place(false);
  if (right) place(true);
  --nextDecoL;
  --nextDecoR;
}

void DesertRoad::PlaceBillboards() {
  if (placeCoins != 9 || roadVisType < 1) return;
  const float now = static_cast<float>(engine::Time::time());
  // Only a board really shown moves lastBillboard, so a try refused further down may be repeated
  // at the next call.
  if (!(lastBillboard + 15.0f < now)) return;
  const float v = Random::Value();
  const int k = Random::R(0, 3);
  const bool right = v > 0.5f;
  // Only a side nothing stands on this plane: the board would stand in a lot or a stop.
  if (Occupied(right) != 0 || static_cast<size_t>(k) >= capBillboard.size()) return;
  engine::GameObject* board = capBillboard[static_cast<size_t>(k)].Get();
  // A board still standing is left alone rather than pulled off its place.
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
  // A gap of 4 drawn in this call reads 3 after it and -1 after four more, so the next cactus
  // comes five calls later at the earliest. Town freezes the count.
  --nextCactiL;
  --nextCactiR;
}

void DesertRoad::PlaceCactus(bool isRight) {
  CityDecors* pool = CityDecors::Instance;
  engine::GameObject* cactus = pool ? pool->GetNewDecor() : nullptr;
  // With no cactus to hand the countdown stays below zero, so the next call tries again.
  if (!cactus) return;
  const engine::Transform& add = addHelper->transform();
  const float s = isRight ? 1.0f : -1.0f;
  cactus->transform().SetPositionAndRotation(add.position() + s * add.right() * newRoadWidth * Random::U(1.2f, 1.9f),
                                             engine::YawOnly(add.rotation()));
  cactus->SetActive(true);
  ListOnFrontPlane(cactus);
  (isRight ? nextCactiR : nextCactiL) = Random::R(4, 8);
}
