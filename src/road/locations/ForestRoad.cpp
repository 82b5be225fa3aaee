/*
 * Fills the forest's roadside: floors and front trees for the lots, decorations, the set piece and
 * the doughnut shop. When a lot is placed, OnLotPlaced adds its extra object and stores the lot's
 * rotation, which JoinedLotFits compares with the next joined lot on that side. Decorations run on
 * per-side countdowns, and in town also on cursors into a fixed cycle.
 */
#include "road/locations/ForestRoad.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "road/roadside/CityDecors.h"
#include "road/roadside/ForestCityBuildings.h"
#include "road/roadside/FrontTrees.h"
#include "road/roadside/RoadIndicators.h"

using engine::GameObject;
using engine::Random;
using engine::Vec3;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LotCycle kTownLots = {0, 1, 0, 1, 2, 0, 1, 0, 2, 1, 0, 1, 1, 0, 1, 2, 1, 0, 1, 0, 1, 0, 2, 0,
                                1, 1, 0, 1, 0, 1, 0, 2, 1, 0, 1, 0, 1, 2, 0, 1, 0, 0, 1, 0, 1, 2, 1, 0};
constexpr LotCycle kCountryLots = {3, 3, 4, 5, 4, 3, 5, 3, 3, 4, 5, 3, 4, 4, 3, 3, 5, 3, 5, 3, 5, 3, 4, 3,
                                   3, 3, 5, 3, 4, 5, 3, 3, 5, 4, 4, 3, 5, 4, 3, 3, 5, 3, 3, 4, 4, 5, 4, 3};
// Town decorations: 0 a decoration of the pool's town class, else one of the town's own.
constexpr std::array<int, LocationRoad::kDecorCycleLength> kTownDecor = {0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1};
int Inclusive(int a, int b) { return Random::R(a, b + 1); }
}  // namespace

const LocationRoad::Tables ForestRoad::kTables = OpenRoad::MakeTables(21, 25, kTownLots, kCountryLots);

void ForestRoad::BeforeTownSign() {
  if (trafficManager) trafficManager->SetLeft(false);
}

GameObject* ForestRoad::ChooseSetPiece() { return Random::Value() > 0.6f ? hugeFarm.Get() : trainObj.Get(); }

bool ForestRoad::JoinedLotFits(bool isRight, const GameObject& lot, bool preStart) const {
  // Before the start nothing is compared. Later a lot turned 80 degrees from the side's last one
  // passes, and one at exactly 90 is refused.
  if (preStart) return true;
  // A row that would fold back on itself leaves the lot for a later plane.
  return engine::Angle(lot.transform().rotation(), isRight ? prevRotR : prevRotL) < 90.0f;
}

void ForestRoad::OnLotPlaced(bool isRight, const Obstacle& lot, bool preStart) {
  GameObject* object = lot.obj.Get();
  if (!object) return;
  engine::Transform& at = object->transform();
  const Vec3 scale = isRight ? Vec3(1, 1, 1) : Vec3(-1, 1, 1);
  // The two extras exclude each other: a lot with newAtEnd gets a town floor or nothing, and its
  // edgeSpecial is not looked at.
  if (lot.newAtEnd) {
    ForestCityBuildings* buildings = ForestCityBuildings::Instance;
    if (!preStart && roadVisType == 0 && buildings) {
      if (GameObject* floor = buildings->GetNewFloor()) {
        floor->transform().SetPositionAndRotation(at.position(), at.rotation());
        floor->transform().SetLocalScale(scale);
        ListOnFrontPlane(floor);
        floor->SetActive(true);
      }
    }
  } else if (lot.edgeSpecial && FrontTrees::Instance) {
    if (GameObject* tree = FrontTrees::Instance->GetNewTree()) {
      // A local scale counts against the current parent, so the order around SetParent matters:
      // before the start it is set ahead of the move, later under the lot itself.
      if (preStart) tree->transform().SetLocalScale(scale);
      tree->transform().SetPositionAndRotation(at.TransformPoint(lot.endPoint), at.rotation());
      tree->transform().SetParent(&at);
      if (!preStart) tree->transform().SetLocalScale(scale);
      tree->SetActive(true);
      // On the plane's list as well as under the lot: hidden with the plane, it goes back to its
      // pool at once rather than waiting under the lot for the lot's next use.
      ListOnFrontPlane(tree);
    }
  }
  (isRight ? prevRotR : prevRotL) = at.rotation();
}

void ForestRoad::OnResetRoad() {
  OpenRoad::OnResetRoad();
  if (trainObj) trainObj->SetActive(false);
}

// ---- decorations -----------------------------------------------------------------------------

void ForestRoad::PlaceDecos() {
  if (!AddPointAlive()) return;
  ObstacleManager* pool = RowPool();
  const bool left = DecoGateOpen(false), right = DecoGateOpen(true);
  // The placing below only increments the cursors, so this check against the cycle length has to
  // run before they index kTownDecor.
  DecoCursorCheck(decorIndexL, decorIndexR, kDecorCycleLength);
  const bool town = roadVisType == 0;
  // In town a decoration comes every plane or every second one.
  if (town && (nextDecoL >= 2 || nextDecoR >= 2)) nextDecoL = nextDecoR = 1;
  auto place = [&](bool isRight) {
    GameObject* object = nullptr;
    float factor = 0.9f;
    if (town) {
      const int e = kTownDecor[static_cast<size_t>(isRight ? decorIndexR : decorIndexL)];
      if (e != 0) {
        object = CityDecors::Instance ? CityDecors::Instance->GetNewDecor() : nullptr;
        // A pooled piece may still carry the other side's scale from its last use, so both sides
        // write it.
        if (object) object->transform().SetLocalScale(isRight ? decorRScale : Vec3(1, 1, 1));
      } else if (pool) {
        object = pool->GetNewDecoration(isRight ? 3 : 0);
      }
    } else if (pool) {
      const bool dirt = roadVisType == 2;
      // Country is class 1 and dirt 2, with 3 added on the right: the right of a dirt road asks
      // for 2 + 3 = 5 and stands at factor 1.5.
      object = pool->GetNewDecoration((dirt ? 2 : 1) + (isRight ? 3 : 0));
      factor = dirt ? 1.5f : 1.0f;
    }
    PlaceDecoration(object, Side(isRight), factor);
    // Only town steps the cursors; elsewhere they stay put and the wait drawn is far longer, 20 to
    // 29 against 0 or 1.
    if (town) {
      NextDeco(isRight) = Inclusive(0, 1);
      ++(isRight ? decorIndexR : decorIndexL);
    } else {
      NextDeco(isRight) = Inclusive(20, 29);
    }
  };
  if (left) place(false);
  if (right) place(true);
  --nextDecoL;
  --nextDecoR;
}

// ---- the doughnut shop in its lot row --------------------------------------------------------

void ForestRoad::SpawnDoughnut(bool isRight) {
  if (!AddPointAlive()) return;
  PlaceStopArrow(riObj ? riObj->GetDonutIndicator() : nullptr, isRight);
  PutStopInRow((isRight ? doughnutR : doughnutL).Get(), isRight, {1.4f, 6, 7.2f}, false);
  BorderStraight(isRight) = true;
  // The edge and fence lines are unset once the shop is in the row, so that the next pieces start
  // new lines instead of joining older ones.
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = false;
  FenceRow(isRight).set = false;
  ClearQueue(isRight);
  nextDShopRight = Random::Value() > 0.5f;
}
