#include "road/locations/PolandRoad.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "road/roadside/BreakFillers.h"

using engine::Random;

namespace {
using LotCycle = LocationRoad::LotCycle;
constexpr LocationRoad::StopRow kStops[] = {
    {EBigPowerup::Gas, -1},     {EBigPowerup::Service, 0}, {EBigPowerup::Doughnut, 0},
    {EBigPowerup::Police, 1},   {EBigPowerup::Motel, 2},   {EBigPowerup::Junkyard, 1},
};
}  // namespace

const LocationRoad::Tables PolandRoad::kTables = {
    kStops,
    SwitchKind::ExitStart,
    {
        {12, 6, 20},                           // shortest turn: town, country, dirt
        {17, 9, 23},                           // longest turn
        {kWaitTurnLength, 20, kWaitTurnLength},  // country roads run straight between short turns
        80, 90, 109, 0, 110,                   // the sharp dirt bend: 80 to 90..109 degrees
    },
    5,
    {
        // town
        LotCycle{1, 1, 2, 1, 0, 1, 2, 1, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0, 1, 2, 0, 1, 1, 1,
                 1, 2, 0, 1, 1, 0, 1, 2, 1, 0, 1, 0, 1, 1, 0, 2, 1, 1, 1, 0, 1, 2, 1, 0},
        // country
        LotCycle{3, 4, 3, 5, 3, 3, 3, 4, 3, 4, 4, 3, 3, 3, 4, 5, 4, 3, 3, 4, 4, 4, 3, 3,
                 3, 4, 4, 3, 3, 4, 3, 3, 4, 5, 3, 3, 3, 5, 3, 4, 4, 3, 4, 4, 3, 3, 3, 4},
        // dirt, and the road before the start
        LotCycle{7, 7, 7, 6, 7, 7, 8, 8, 8, 7, 7, 7, 6, 7, 8, 8, 7, 7, 8, 9, 8, 7, 6, 7,
                 7, 7, 7, 7, 6, 8, 7, 7, 8, 9, 7, 6, 7, 7, 7, 8, 8, 8, 7, 6, 7, 7, 7, 6},
    },
    2.5f,  // the gap a lot starts afresh beyond, in its lengths
    false,
};

void PolandRoad::PlaceRockets() {
  const int d = placeRocketDiff;
  switch (roadVisType) {
    case 0: placeRocket = 60 + d / 4; break;
    case 1: placeRocket = 70 + d / 2; break;
    default: placeRocket = 80 + d; break;
  }
  if (roadVisType == 2) placeRocketDiff += 20;
}

void PolandRoad::OnStopAttempted(EBigPowerup kind, bool isRight) {
  // Decorations keep away from a doughnut shop's side for a few planes.
  if (kind == EBigPowerup::Doughnut) NextDeco(isRight) = 5;
}

void PolandRoad::OnStopSpawned(EBigPowerup kind, bool isRight) {
  LotSpecEdge(isRight) = false;
  if (kind == EBigPowerup::Doughnut) NextDeco(isRight) = 5;
}

void PolandRoad::PlaceBillboards() {
  if (placeCoins != 9 || roadVisType < 1) return;
  const float now = static_cast<float>(engine::Time::time());
  if (!(lastBillboard + 5.0f * static_cast<float>(roadVisType) < now)) return;
  const float v = Random::Value();
  const int k = Random::R(0, 3);
  const bool right = v > 0.5f;
  if (NoEdge(right) || static_cast<size_t>(k) >= capBillboard.size()) return;
  engine::GameObject* board = capBillboard[static_cast<size_t>(k)].Get();
  if (!board || board->activeSelf()) return;
  const float s = right ? 1.0f : -1.0f;
  ShowAt(board, Beside(s, newRoadWidth + 1.25f));
  board->transform().SetLocalScale({s, 1, 1});  // the left one is the right one mirrored
  lastBillboard = now;
}

void PolandRoad::AfterCountdowns() {
  if (nextEdgeBreakL <= 0) {
    nextEdgeBreakL = Random::R(16, 20);
    currentEdgeBreakL = Random::R(8, 12);
  }
  if (nextEdgeBreakR <= 0) {
    nextEdgeBreakR = Random::R(16, 20);
    currentEdgeBreakR = Random::R(8, 12);
  }
}

void PolandRoad::OnTownEntered(bool /*preStart*/) {
  lastHugeFarm = static_cast<float>(engine::Time::time()) + Random::U(3, 6);
  MakeRoadAsphalt();
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  lotLSpecEdge = lotRSpecEdge = false;
  roadLevel = 0;
}

void PolandRoad::AddTownSignEnd() {
  PlaceTownExit();
  lotLSpecEdge = lotRSpecEdge = false;
  edgeLSet = edgeRSet = edgeSLSet = edgeSRSet = false;
  roadLevel = 1;
  PlaceSectionMarker(Car().currentDiff());
}

void PolandRoad::ExitTown() {
  AddTownSignEnd();
  RearmEdgeBreaks();
}

void PolandRoad::RearmEdgeBreaks() {
  nextEdgeBreakL = Random::R(16, 20);
  currentEdgeBreakL = Random::R(8, 12);
  nextEdgeBreakR = Random::R(16, 20);
  currentEdgeBreakR = Random::R(8, 12);
}

bool PolandRoad::PlaceSetPiece(bool leftFree, bool rightFree) {
  const float now = static_cast<float>(engine::Time::time());
  if (!leftFree || !rightFree || roadVisType == 1 || !(now > lastHugeFarm)) return false;
  engine::GameObject* piece = Random::Value() > 0.5f ? hugeFarm.Get() : trainObj.Get();
  // A piece this scene does not hold: the lots go on, and the next plane draws again.
  if (!piece) return false;
  // The gaps at the old row ends are filled before the rows move on beyond the piece.
  if (roadVisType == 0) AddCityBreakFillBefore();
  else AddBreakFillBefore();
  StandSetPiece(*piece, 4, 14);
  lastHugeFarm = now + Random::U(20, 30);
  lotLSpecEdge = lotRSpecEdge = false;
  return true;
}

void PolandRoad::AddCityBreakFillBefore() {
  auto fill = [&](BreakFillers* pool, bool rowSet, const engine::Vec3& rowEnd, engine::GameObject* edgePoint) {
    if (!pool || !rowSet || !edgePoint) return;
    engine::GameObject* filler = pool->GetObj(engine::Distance(rowEnd, edgePoint->transform().position()));
    if (!filler) return;
    engine::Transform& t = filler->transform();
    t.SetPosition(rowEnd);
    t.LookAt(edgePoint->transform().position());
    // A filler that would point back against the road stays in its pool.
    if (engine::Angle(edgePoint->transform().forward(), t.forward()) < 90.0f) {
      filler->SetActive(true);
      ListOnFrontPlane(filler);
    }
  };
  fill(cityBreakfillersL.Get(), borderLSet, borderLLast, addHelperLeft.Get());
  fill(cityBreakfillersR.Get(), borderRSet, borderRLast, addHelperRight.Get());
}
