/*
 * Builds the road's front plane by plane: stops and lots first, then caps and the section switch,
 * then surface, heading and width, each stage one physics step after the last. AddRoadBuildings
 * starts that chain, while MakeTurns runs beside it and plans the turns that HeadingStep bends the
 * road through. The Tables and virtual hooks supply what differs between locations. Order matters
 * because the stages talk through shared members: side occupancy and open row ends steer later
 * placements, missing edges hold back the section count, and placeRocket counts down to the
 * switch.
 */
#include "road/locations/LocationRoad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "car/PowerupManager.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "road/PlaneID.h"
#include "road/roadside/HiddenCap.h"
#include "road/roadside/VisibleCap.h"
#include "road/roadside/WelcomeSign.h"

using engine::GameObject;
using engine::Random;
using engine::Transform;
using engine::Vec3;

namespace {
// A coin flip: true when a unit draw lies above one half.
bool Flip() { return Random::Value() > 0.5f; }
// A random sign: -1 when a unit draw lies above one half.
float RandomSign() { return Random::Value() > 0.5f ? -1.0f : 1.0f; }
// An integer from a to b, both included.
int Inclusive(int a, int b) { return Random::R(a, b + 1); }

// One info line of the road, "road: <what><middle><plane>", formatted on the stack: the game step
// allocates nothing, and these lines come with every section and stop.
void RoadLine(std::string_view what, std::string_view middle, int plane) {
  if (engine::Log::Level() > engine::LogLevel::Info) return;
  char line[96];
  const int n = std::snprintf(line, sizeof line, "road: %.*s%.*s%d", static_cast<int>(what.size()), what.data(),
                              static_cast<int>(middle.size()), middle.data(), plane);
  // snprintf returns the length the whole text would have had, so a cut line is limited to the 95
  // characters that fit before the terminator.
  if (n > 0) engine::Log::Write(engine::LogLevel::Info, std::string_view(line, std::min<size_t>(n, sizeof line - 1)));
}
}  // namespace

std::string_view LocationRoad::StopName(EBigPowerup kind) {
  switch (kind) {
    case EBigPowerup::Gas: return "fuel station";
    case EBigPowerup::Service: return "repair service";
    case EBigPowerup::Doughnut: return "doughnut shop";
    case EBigPowerup::Junkyard: return "junkyard";
    case EBigPowerup::Motel: return "motel";
    case EBigPowerup::Police: return "police post";
    case EBigPowerup::None: break;
  }
  return "none";
}

std::string_view LocationRoad::SectionName(int type) {
  switch (type) {
    case 0: return "town";
    case 1: return "country";
    case 2: return "dirt";
    default: return "unknown";
  }
}

// ---- shared helpers ------------------------------------------------------------------------

Vec3 LocationRoad::Beside(float s, float distance) const {
  const Transform& add = addHelper->transform();
  return add.position() + s * distance * add.right();
}

bool LocationRoad::SideRayHits(float s) const {
  const Transform& add = addHelper->transform();
  return engine::Physics::Raycast(add.position(), s * add.right(), kSideRayLength, kBorderMask);
}

void LocationRoad::ListOnFrontPlane(GameObject* object) {
  if (!object) return;
  if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(object);
  if (PlaneID* id = object->GetComponent<PlaneID>()) id->index = planeNumber;
}

void LocationRoad::ShowAt(GameObject* object, const Vec3& at) {
  if (!object) return;
  const float yaw = addHelper->transform().eulerAngles().y;
  object->SetActive(true);
  object->transform().SetPositionAndRotation(at, engine::Euler(-90, yaw, 180));
  ListOnFrontPlane(object);
}

// Sets the section on every call but logs only a change, since a town sign and the switch after it
// may both announce the same section. OnResetRoad puts the logged value back to -1, so the first
// section after a reset is logged again.
void LocationRoad::BeginSection(int type) {
  roadVisType = type;
  if (type == loggedSection_) return;
  loggedSection_ = type;
  RoadLine(SectionName(type), " begins at plane ", planeNumber);
}

void LocationRoad::OnResetRoad() {
  if (townSignEnd) townSignEnd->SetActive(false);
  edgeSLSet = edgeSRSet = false;
  loggedSection_ = -1;
}

void LocationRoad::PlaceSectionMarker(int stage) {
  PowerupManager* pickups = PowerupManager::Instance;
  GameObject* marker = pickups ? pickups->GetNewRocket(addHelper->transform().position(), stage) : nullptr;
  if (!marker) {
    engine::Log::Warning("road: no section marker for stage ", stage, "; the car's stage will not advance");
    return;
  }
  marker->transform().SetRotation(engine::YawOnly(addHelper->transform().rotation()));
  ListOnFrontPlane(marker);
}

// ---- the stops step --------------------------------------------------------------------------

engine::Sequence LocationRoad::AddRoadBuildings() {
  co_await engine::NextPhysicsStep();
  StopsStep();
  KeepSequence(StartSequence(AddRoadObstacles()));
}

// The order follows from what the calls read. The rays refresh occupancy before a waiting stop
// looks at it, and a stop takes its side before PlaceBorder offers that side to lots. Countdowns
// drop last, once this plane has tested them. nextService is not among them.
void LocationRoad::StopsStep() {
  if (!AddPointAlive()) return;
  ChooseStop();
  FuelSigns();
  OccupancyRays();
  PlaceBillboards();
  // Not while the section switch is due or has just run: the stop would stand in the switch.
  if (placeRocket > 1) {
    SpawnWaiting(false);
    SpawnWaiting(true);
  }
  BeforeRoadside();
  PlaceBorder();
  if (!tables().fenceOutOfTown || roadVisType > 0) PlaceFence();
  PlaceEdge();
  AfterRoadside();
  --nextGasStation;
  --nextDShop;
  --nextMotel;
  --nextPolice;
  --nextJunkyard;
  AfterCountdowns();
}

// Section -1 in a row means any section. Most counters are due below zero, so one that reads 0 has
// to drop once more; the service counter is due at exactly 0 and at no other value.
bool LocationRoad::Due(const StopRow& row) const {
  if (row.section >= 0 && roadVisType != row.section) return false;
  switch (row.kind) {
    case EBigPowerup::Gas: return nextGasStation < 0;
    case EBigPowerup::Service: return nextService == 0;
    case EBigPowerup::Doughnut: return nextDShop < 0;
    case EBigPowerup::Junkyard: return nextJunkyard < 0;
    case EBigPowerup::Motel: return nextMotel < 0;
    case EBigPowerup::Police: return nextPolice < 0;
    case EBigPowerup::None: break;
  }
  return false;
}

// Walks the location's stops in priority order and handles the first due one. Whether the car
// already has a doughnut is looked at later, in QueueDoughnut, so a due shop ends the walk even if
// nothing is queued.
void LocationRoad::ChooseStop() {
  for (const StopRow& row : tables().stops) {
    if (!Due(row)) continue;
    if (row.kind == EBigPowerup::Doughnut) {
      QueueDoughnut();
    } else {
      SideAttempt(row.kind);
    }
    // A service pushes a doughnut shop that is about due back, queued or not.
    if (row.kind == EBigPowerup::Service && nextDShop <= 9)
      nextDShop = Inclusive(tables().dShopRefillMin, tables().dShopRefillMax);
    return;  // one kind per plane; the rows after a due one wait behind it
  }
}

void LocationRoad::SideAttempt(EBigPowerup kind) {
  // Runs before the side is read, so an override can still change which side is wanted.
  BeforeSideAttempt(kind);
  bool right = false;
  switch (kind) {
    case EBigPowerup::Gas: right = nextGasStationRight; break;
    case EBigPowerup::Service: right = nextServiceRight; break;
    case EBigPowerup::Doughnut: right = nextDShopRight; break;
    case EBigPowerup::Junkyard: right = nextJunkyardRight; break;
    case EBigPowerup::Motel: right = nextMotelRight; break;
    case EBigPowerup::Police: right = nextPoliceRight; break;
    case EBigPowerup::None: return;
  }
  // A side already waiting keeps the kind due: the same row wins again on the next plane.
  if (right ? waitingBigRight : waitingBigLeft) return;
  CallPlace(kind, right);
}

void LocationRoad::QueueDoughnut() {
  if (Car().gotDonut() == 0) SideAttempt(EBigPowerup::Doughnut);
}

void LocationRoad::CallPlace(EBigPowerup kind, bool isRight) {
  switch (kind) {
    case EBigPowerup::Gas: PlaceFuel(isRight); break;
    case EBigPowerup::Service: PlaceService(isRight); break;
    case EBigPowerup::Doughnut: PlaceDoughnut(isRight); break;
    case EBigPowerup::Junkyard: PlaceJunkyard(isRight); break;
    case EBigPowerup::Motel: PlaceMotel(isRight); break;
    case EBigPowerup::Police: PlacePolice(isRight); break;
    case EBigPowerup::None: return;
  }
  OnStopAttempted(kind, isRight);
}

void LocationRoad::FuelSigns() {
  // The signs depend on exact counts. At 10 the side is chosen and a sign stands just beyond the
  // road's width; at 5 a second one stands 1.4 units from the centre. On dirt the second sign is
  // left out.
  if (nextGasStation == 5 && roadVisType <= 1) {
    ShowAt(gasSignRoad.Get(), Beside(Side(nextGasStationRight), 1.4f) + Vec3(0, 0.05f, 0));
  } else if (nextGasStation == 10) {
    nextGasStationRight = FuelStationSide();
    if (!NoEdge(nextGasStationRight))
      ShowAt(gasSign.Get(), Beside(Side(nextGasStationRight), newRoadWidth + tables().gasSignOffset) +
                                Vec3(0, 0.05f, 0));
    // No new traffic until the station stands, so the car can reach it.
    if (trafficManager) trafficManager->SetCars(false);
  }
}

// A last turn of 30 puts the station on the left and one of -30 on the right; with no last turn a
// coin decides.
bool LocationRoad::FuelStationSide() {
  // The station goes on the outside of the last turn, where the driver looks.
  return turnLastY != 0 ? turnLastY < 0 : Flip();
}

// A hit marks the side as taken. A miss frees it fully: edges may be laid again, and placingBigL
// or placingBigR no longer holds the heading or the planning of turns.
void LocationRoad::OccupancyRays() {
  if (SideRayHits(1)) {
    borderRightOccupied = 2;
  } else {
    borderRightOccupied = 0;
    noEdgeRight = false;
    placingBigR = 0;
  }
  if (SideRayHits(-1)) {
    borderLeftOccupied = 2;
  } else {
    borderLeftOccupied = 0;
    noEdgeLeft = false;
    placingBigL = 0;
  }
}

// Looks at the stop's object, not at the queue, so SpawnWaiting logs a stop only when it is
// active. Fuel stations are picked by section, and a list too short for the section counts as not
// standing.
bool LocationRoad::StopStands(EBigPowerup kind, bool isRight) const {
  const ObjectRef* stop = nullptr;
  switch (kind) {
    case EBigPowerup::Gas: {
      const auto& stations = isRight ? gasStationR : gasStationL;
      const size_t k = static_cast<size_t>(std::clamp(roadVisType, 0, 2));
      stop = k < stations.size() ? &stations[k] : nullptr;
      break;
    }
    case EBigPowerup::Service: stop = isRight ? &garageR : &garageL; break;
    case EBigPowerup::Doughnut: stop = isRight ? &doughnutR : &doughnutL; break;
    case EBigPowerup::Junkyard: stop = isRight ? &junkyardR : &junkyardL; break;
    case EBigPowerup::Motel: stop = isRight ? &motelR : &motelL; break;
    case EBigPowerup::Police: stop = isRight ? &policePatrolR : &policePatrolL; break;
    case EBigPowerup::None: break;
  }
  return stop && stop->Get() && stop->Get()->activeSelf();
}

void LocationRoad::SpawnWaiting(bool isRight) {
  bool& waiting = isRight ? waitingBigRight : waitingBigLeft;
  const float occupied = isRight ? borderRightOccupied : borderLeftOccupied;
  if (!waiting || occupied >= 1) return;
  const EBigPowerup kind = isRight ? bigTypeRight : bigTypeLeft;
  switch (kind) {
    case EBigPowerup::Gas:
      SpawnFuel(isRight);
      if (sideAlerts) sideAlerts->FuelAnimation(isRight);
      // Lifts the traffic stop that FuelSigns set along with its first sign.
      if (trafficManager) trafficManager->SetCars(true);
      break;
    case EBigPowerup::Service:
      if (sideAlerts) sideAlerts->ServiceAnimation(isRight);
      SpawnService(isRight);
      break;
    case EBigPowerup::Doughnut:
      if (sideAlerts) sideAlerts->SpecialAnimation(isRight);
      SpawnDoughnut(isRight);
      break;
    case EBigPowerup::Junkyard:
      if (sideAlerts) sideAlerts->SpecialAnimation(isRight);
      SpawnJunkyard(isRight);
      break;
    case EBigPowerup::Motel:
      SpawnMotel(isRight);
      break;
    case EBigPowerup::Police:
      if (sideAlerts) sideAlerts->PoliceAnimation(isRight);
      SpawnPolice(isRight);
      break;
    case EBigPowerup::None:
      // Clears a flag that has no stop behind it; left set, it would make SideAttempt refuse this
      // side.
      waiting = false;
      return;
  }
  if (StopStands(kind, isRight)) RoadLine(StopName(kind), " at plane ", planeNumber);
  OnStopSpawned(kind, isRight);
}

// ---- the obstacles step: caps and the section switch ---------------------------------------

engine::Sequence LocationRoad::AddRoadObstacles() {
  co_await engine::NextPhysicsStep();
  ObstaclesStep();
  KeepSequence(StartSequence(AddRoadTurns()));
}

void LocationRoad::ObstaclesStep() {
  if (!AddPointAlive()) return;
  PlaceDecos();
  AfterDecos();
  --obstacleLastSpawned;
  // A plane without an edge on either side (a stop, a sign) never counts towards the section.
  if (placeCoins >= 9 && !noEdgeLeft && !noEdgeRight) {
    SectionSwitch();
    --placeCoins;
  } else {
    CapBranch();
  }
}

// Lays one group of caps while placeCoins runs down from 7. At 7 a hidden super cap is fetched;
// from 7 to 3 a visible cap that points to it is laid per plane, if one is to be had; 2 and 1 stay
// empty; at 0 the super cap moves into the lane and PlaceCoins is called. Counts above 7 only tick
// down.
void LocationRoad::CapBranch() {
  if (placeCoins > 7) {
    --placeCoins;
    return;
  }
  if (ScoresManager::isZenMode) {
    PlaceCoins();
    return;
  }
  const Transform& add = addHelper->transform();
  const Vec3 lane = add.position() + add.right() * static_cast<float>(placeCoinsX);
  PowerupManager* pickups = PowerupManager::Instance;
  if (placeCoins >= 1) {
    if (placeCoins == 7) {
      GameObject* super = pickups ? pickups->GetNewSCoin(Vec3(0)) : nullptr;
      superCoin = super ? super->GetComponent<HiddenCap>() : nullptr;
    }
    if (placeCoins >= 3 && pickups) {
      if (GameObject* cap = pickups->GetNewCoin(lane)) {
        if (VisibleCap* visible = cap->GetComponent<VisibleCap>()) visible->hc = superCoin;
        ListOnFrontPlane(cap);
      }
    }
    --placeCoins;
    return;
  }
  if (HiddenCap* super = superCoin.Get()) {
    super->transform().SetPosition(lane);
    ListOnFrontPlane(super->gameObject());
  }
  PlaceCoins();
}

// placeRocket counts down over planes that have both edges: 5 may start the return to asphalt, 2
// may ask for a town sign, 1 switches and 0 draws a new count. The stage stands for the section
// being left, so stage 0 leads to country, 1 to dirt and 2 to town.
void LocationRoad::SectionSwitch() {
  const int stage = Car().currentDiff();
  switch (placeRocket) {
    case 0:
      // By now roadVisType is the new section, so the count suits the section that has just begun.
      // Returning here keeps the new count from losing one at once.
      PlaceRockets();
      return;
    case 1:
      // The switch waits for the border step to put the requested sign up.
      if (placingTownSign) return;
      switch (tables().switchKind) {
        case SwitchKind::ExitStart: SwitchExitStart(stage); break;
        case SwitchKind::ExitSign: SwitchExitSign(stage); break;
        case SwitchKind::ThreeStart: SwitchThreeStart(stage); break;
      }
      break;
    case 2:
      // Towns without an exit sign ask only for the entry sign.
      if (stage == 2 || (stage == 0 && tables().switchKind != SwitchKind::ThreeStart)) placingTownSign = true;
      break;
    case 5:
      // A dirt section ramps back to asphalt five switch planes before its town.
      if (tables().switchKind == SwitchKind::ExitSign && stage == 2) {
        MakeRoadAsphalt();
        roadLevel = 0;
      }
      break;
    default:
      break;
  }
  --placeRocket;
}

void LocationRoad::SwitchExitStart(int stage) {
  const bool fences = tables().startClearsFences;
  if (stage == 2) {
    edgeLSet = edgeRSet = borderLSet = borderRSet = false;
    if (fences) fenceLSet = fenceRSet = false;
    BeginSection(0);
    RoadNarrow();
  } else if (stage == 1) {
    AddBreakFillBefore();  // while the row ends still hold
    edgeLSet = edgeRSet = borderLSet = borderRSet = false;
    if (fences) fenceLSet = fenceRSet = false;
    BeginSection(2);
    MakeRoadDirt();
    prevRoadWidth = newRoadWidth;
    newRoadWidth = standardRoadWidth;
    OnDirtBegins();
    // The dirt sign stands over the road's centre line, or as a pair beside it.
    GameObject* sign = speedSign.empty() || tables().dirtSpeedSignPair ? nullptr : speedSign[0].Get();
    if (tables().dirtSpeedSignPair) AddSpeedSign(2);
    if (sign) {
      sign->SetActive(true);
      sign->transform().SetPositionAndRotation(addHelper->transform().position(),
                                               engine::YawOnly(addHelper->transform().rotation()));
      ListOnFrontPlane(sign);
    }
  }
  // Stage 0's marker comes with the town exit sign.
  if (stage != 0) PlaceSectionMarker(stage);
}

void LocationRoad::SwitchExitSign(int stage) {
  edgeLSet = edgeRSet = borderLSet = borderRSet = fenceLSet = fenceRSet = false;
  if (stage == 2) {
    BeginSection(0);
    RoadNarrow();
  } else if (stage == 1) {
    BeginSection(2);
    MakeRoadDirt();
    prevRoadWidth = newRoadWidth;
    newRoadWidth = standardRoadWidth;
    OnDirtBegins();
    AddSpeedSign(2);
  } else {
    BeginSection(1);
    // Level 1 selects the country branch of SurfaceStepOfLevel, where roadType stops at 5.
    roadLevel = 1;
  }
  PlaceSectionMarker(stage);
}

void LocationRoad::SwitchThreeStart(int stage) {
  edgeLSet = edgeRSet = false;
  // With startClearsRows off, open lot and fence rows run on across the switch, so the next lot
  // can still join the last one.
  if (tables().startClearsRows) borderLSet = borderRSet = fenceLSet = fenceRSet = false;
  if (stage == 2) {
    BeginSection(0);
    OnTownBegins();
    RoadNarrow();
    AddSpeedSign(0);
  } else if (stage == 1) {
    BeginSection(2);
    MakeRoadDirt();
    AddSpeedSign(2);
    OnDirtBegins();
  } else {
    // This hook runs while roadVisType still holds the old section; the town and dirt hooks run
    // after BeginSection and see the new one.
    OnCountryBegins();
    BeginSection(1);
    roadLevel = 2;
    AddSpeedSign(1);
  }
  PlaceSectionMarker(stage);
}

// ---- the turns step: surface, heading and width -----------------------------------------------

engine::Sequence LocationRoad::AddRoadTurns() {
  co_await engine::NextPhysicsStep();
  TurnsStep();
}

void LocationRoad::TurnsStep() {
  if (!AddPointAlive()) return;
  if (tables().surfaceCappedAt5) SurfaceStepCapped();
  else SurfaceStepOfLevel();
  HeadingStep();
  CheckTurnSteps();
}

// Adds roadTypeChange to roadType once per plane until an end is reached. The change is cancelled
// one plane after arrival: with 8 segments a rise of 1 takes 7 to 8, and the next call sets the
// change to 0. Outside level 1 a change is cancelled only at the end it points to, so the surface
// can leave either end again.
void LocationRoad::SurfaceStepOfLevel() {
  if (roadLevel == 1) {
    // The country ramp rises to 5 and stays: a change of either sign is cancelled there.
    if (roadTypeChange != 0 && roadType == 5) roadTypeChange = 0;
    else roadType += roadTypeChange;
  } else if ((roadTypeChange >= 1 && roadType == roadTypeSegments) || (roadTypeChange <= -1 && roadType == 0)) {
    roadTypeChange = 0;
  } else {
    roadType += roadTypeChange;
  }
  roadType = std::clamp(roadType, 0, roadTypeSegments);
}

void LocationRoad::SurfaceStepCapped() {
  // The top is 5 whatever the scene's segment count: the road colour reaches fully dirt there.
  constexpr int kTop = 5;
  if (roadTypeChange >= 1) {
    if (roadType == kTop) roadTypeChange = 0;
    else roadType += roadTypeChange;
  }
  if (roadTypeChange <= -1) {
    if (roadType == 0) roadTypeChange = 0;
    else roadType += roadTypeChange;
  }
  roadType = std::clamp(roadType, 0, kTop);
}

void LocationRoad::HeadingStep() {
  // A held plane does not advance turnStep, so a turn interrupted by a stop, a straight lot or a
  // set piece resumes where it paused.
  const bool hold = placingBigL > 0 || placingBigR > 0 || borderStraightLeft || borderStraightRight ||
                    (roadVisType == 0 && firstStraight);
  if (hold) {
    if (tables().waitOnHolds) waitValue -= 1;
    return;
  }
  // With 4 steps the planes use the fractions 0, 1/4, 1/2, 3/4 and 1. Zero steps count as a
  // finished turn, which also avoids dividing by zero.
  const float f = turnSteps > 0 ? engine::Clamp01(turnStep / turnSteps) : 1.0f;
  const engine::Quat q =
      glm::normalize(glm::lerp(engine::Euler(startRotation), engine::Euler(targetRotation), f));
  addHelper->transform().SetRotation(q);
  if (turnStep < turnSteps) turnStep += 1;
  waitValue -= 1;
}

void LocationRoad::CheckTurnSteps() {
  if (!AddPointAlive()) return;
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (now - lastRoadChange > roadChangeTreshhold && roadChangeStep == -1) {
    prevRoadWidth = newRoadWidth;
    newRoadWidth = WidthTarget();
    if (newRoadWidth != prevRoadWidth) roadChangeStep = roadChangeSteps = 6;
    lastRoadChange = now;
  }
  if (roadChangeStep < 0) return;
  // roadChangeStep runs from 6 down to 0, so the fraction falls from 1 to 0. Going from width 5 to
  // 5.5, step 3 gives 5.5 - 0.5 * 0.5 = 5.25. Step 0 lands on the new width, and the -1 after it
  // marks the blend as over.
  const float fraction =
      roadChangeSteps > 0 ? static_cast<float>(roadChangeStep) / static_cast<float>(roadChangeSteps) : 0.0f;
  const float w = newRoadWidth + (prevRoadWidth - newRoadWidth) * fraction;
  addHelperRight->transform().SetLocalPosition({w, 0, 0});
  addHelperLeft->transform().SetLocalPosition({-w, 0, 0});
  roadChangeStep -= 1;
  if (roadChangeStep < 0 && narrowingRoad) ResetRoadChange(-1);
}

// Plans a turn when the last one has used up its steps, the wait has run out and no stop or
// narrowing holds it back. HeadingStep counts the wait down, from 8 at the start. turnStep and
// turnSteps hold whole numbers, so comparing the floats for equality works.
engine::Sequence LocationRoad::MakeTurns() {
  if (Car().startDelay()) co_await engine::NextFrame();
  waitValue = 8;
  while (true) {
    const bool held = placingBigL > 0 || placingBigR > 0 || narrowingRoad;
    if (!held && turnStep == turnSteps && waitValue <= 0 && AddPointAlive()) PlanTurn();
    co_await engine::NextPhysicsStep();
  }
}

// Picks a signed turn in degrees. In town with diff 10 the size is 20 to 60, since 20 + 4 * 10 =
// 60; in the country it is 15 to 45, because 15 + 2 * 10 = 35 is raised to 45. The sign is random
// there, while on dirt it follows from the last turn.
float LocationRoad::NormalTurn(int v, int diff) const {
  if (v < 2) {
    const float lo = 20.0f - 5.0f * static_cast<float>(v);
    const float hi = engine::Clamp(lo + static_cast<float>((4 - 2 * v) * diff), 45, 65);
    return Random::U(lo, hi) * RandomSign();
  }
  // Dirt zig-zags: after a big turn a nudge the same way, after a small one a sharp bend back.
  if (std::fabs(turnLastY) > 10) {
    const int a = Inclusive(1, 4);
    const int b = Inclusive(5, 8);
    return engine::Sign(turnLastY) * Random::U(static_cast<float>(a), static_cast<float>(b));
  }
  const TurnTable& t = tables().turns;
  const int c = Inclusive(t.sharpCMin, t.sharpCMax);
  const float hi = engine::Clamp(static_cast<float>(c) + t.sharpPerDiff * static_cast<float>(diff), 0, t.sharpCap);
  return -engine::Sign(turnLastY) * Random::U(t.sharpLo, hi);
}

void LocationRoad::PlanTurn() {
  // The new turn starts from the heading the last one aimed for, so its first plane, with fraction
  // 0, stands exactly on that heading.
  startRotation = targetRotation;
  const Transform& add = addHelper->transform();
  const Vec3 pos = add.position();
  const float A = engine::Angle(engine::LookRotation(-pos, engine::kUp), add.rotation());
  const float d = engine::SqrMagnitude(pos);
  // The distances are squared: the road is sent back beyond 1000 units from the origin and
  // released below about 949. The band between keeps the mode from flickering.
  if (d > 1000000.0f && !backToCenter) backToCenter = true;
  else if (d < 900000.0f && backToCenter) backToCenter = false;

  const int v = std::clamp(roadVisType, 0, 2);
  const int diff = Car().roadDiff();
  float T = 0;
  if (backToCenter) {
    const float lo = engine::Clamp(20.0f - 5.0f * static_cast<float>(v), 0, 20);
    const float k = static_cast<float>((4 - 2 * v) * diff);
    // A is the angle between the heading and the direction to the origin. Above 40 the turns are
    // all positive, so the road keeps coming round towards the origin; otherwise each turn goes
    // against the last. In town with diff 5 both lo and k are 20, so the draw is from 20 to 40.
    if (A > 40) T = Random::U(lo, engine::Clamp(lo + k, 35, 45));
    else T = -engine::Sign(turnLastY) * Random::U(lo, engine::Clamp(lo + k, 25, 55));
  } else {
    T = NormalTurn(v, diff);
    // Never two turns that add up to a hairpin, nor three to a loop.
    if (std::fabs(T + turnLastY) > 160) T = -T;
    else if (std::fabs(T + turnLastY + turnBLastY) > 200) T = -T;
  }
  targetRotation.y += T;
  turnBLastY = turnLastY;
  turnLastY = T;
  turnSumY = T + turnBLastY;

  const TurnTable& t = tables().turns;
  const size_t s = static_cast<size_t>(v);
  const int n = Inclusive(t.stepsMin[s], t.stepsMax[s]);
  turnStep = 0;
  turnSteps = static_cast<float>(n);
  // The wait runs alongside the turn, not after it: 6 steps with a wait of 20 leave about 14
  // straight planes.
  waitValue = t.wait[s] == kWaitTurnLength ? n : t.wait[s];
}

// ---- the border step: town signs -----------------------------------------------------------

void LocationRoad::PlaceBorder() {
  if (!AddPointAlive()) return;
  const bool rightFree = !SideRayHits(1) && placingBigR <= 0 && borderRightOccupied <= 0;
  const bool leftFree = !SideRayHits(-1) && placingBigL <= 0 && borderLeftOccupied <= 0;
  if (placingTownSign) {
    // The sign waits for a plane with both sides free; no lots meanwhile.
    if (!rightFree || !leftFree) return;
    if (trafficManager) trafficManager->SetLeft(false);
    const int stage = Car().currentDiff();
    if (stage == 2 || !firstTownPlaced) TownEntry(false);
    else if (stage == 0) ExitTown();
    if (firstTownPlaced && nextDShop <= 14) nextDShop = Random::R(20, 25);
    return;
  }
  if (PlaceSetPiece(leftFree, rightFree)) return;
  PlaceLots(leftFree, rightFree);
}

void LocationRoad::PlaceLots(bool leftFree, bool rightFree) {
  if (!tables().placesLots) {
    // No lot takes a free side, so none holds the road straight beyond a sign or a set piece.
    if (leftFree) borderStraightLeft = false;
    if (rightFree) borderStraightRight = false;
    return;
  }
  float lean = Lean();
  // lean is passed by reference: a left lot that wants a straight border sets it to 0, and the
  // right lot then gets no lean either. It does not work the other way round, as the left goes
  // first.
  if (leftFree) PlaceLot(false, lean, false);
  if (rightFree) PlaceLot(true, lean, false);
}

void LocationRoad::PlaceStartLots(bool leftFree, bool rightFree) {
  if (!tables().placesLots) return;
  float lean = Lean();
  if (leftFree) PlaceLot(false, lean, true);
  if (rightFree) PlaceLot(true, lean, true);
}

// Puts a piece across the road and lets both rows go on from it. x and z give the row ends in the
// piece's own space, so it must be posed before TransformPoint is called. Straight sides without
// edges stop the bend and the section count on this plane.
void LocationRoad::StandSetPiece(GameObject& piece, float x, float z) {
  const Transform& add = addHelper->transform();
  piece.SetActive(true);
  piece.transform().SetPositionAndRotation(add.position() + Vec3(0, 0.05f, 0), engine::YawOnly(add.rotation()));
  ListOnFrontPlane(&piece);
  borderStraightLeft = borderStraightRight = true;
  borderLeftOccupied = borderRightOccupied = 2;
  noEdgeLeft = noEdgeRight = true;
  borderLLast = piece.transform().TransformPoint(Vec3(-x, 0, z));
  borderRLast = piece.transform().TransformPoint(Vec3(x, 0, z));
  borderLSet = borderRSet = true;
  if (trafficManager) trafficManager->SetLeft(false);
}

void LocationRoad::PlaceBorderStart() {
  if (!AddPointAlive()) return;
  const bool rightFree = !SideRayHits(1);
  if (rightFree) noEdgeRight = false;
  const bool leftFree = !SideRayHits(-1);
  if (leftFree) noEdgeLeft = false;
  if (placingTownSign) {
    if (rightFree && leftFree) TownEntry(true);
    return;
  }
  PlaceStartLots(leftFree, rightFree);
}

// Gives the extra yaw for lots placed while a turn is planned but not begun. From 0 to 30 degrees
// in 10 steps it is 2 * (0 - 30) / 10 = -6, which PlaceLotOfClass negates to 6. The early return
// also keeps zero steps out of the division.
float LocationRoad::Lean() const {
  if (placingBigL > 0 || placingBigR > 0 || roadVisType == 0 || turnStep > 0 || turnSteps == 0) return 0;
  return 2.0f * (startRotation.y - targetRotation.y) / turnSteps;
}

void LocationRoad::PlaceLot(bool isRight, float& lean, bool preStart) {
  int& cursor = LotCursor(isRight);
  cursor = std::clamp(cursor, 0, kLotCycleLength - 1);
  const int section = preStart ? 2 : std::clamp(roadVisType, 0, 2);
  PlaceLotOfClass(isRight, tables().lotCycles[static_cast<size_t>(section)][static_cast<size_t>(cursor)], lean, preStart);
}

// Offers a lot of class k to one side and returns true when it is put down. The cursor moves on
// only after a placement or past a class the pool lacks, so after a refusal the same place in the
// cycle comes up again. taken, if given, receives the lot even when it is refused.
bool LocationRoad::PlaceLotOfClass(bool isRight, int k, float& lean, bool preStart, Obstacle* taken) {
  ObstacleManager* pool = RowPool();
  if (!pool) return false;
  int& cursor = LotCursor(isRight);
  if (!pool->HasBorderClass(isRight, k)) {
    // A class the location's pool has no lots of would stall this side for good: say so once and
    // go on to the next lot of the cycle.
    const uint32_t bit = 1u << static_cast<uint32_t>(std::clamp(k, 0, 31));
    if (!(missingLotClasses_ & bit)) {
      missingLotClasses_ |= bit;
      engine::Log::Warning("road: no lots of size class ", k, " in this location's pool; that lot is skipped");
    }
    cursor = (cursor + 1) % kLotCycleLength;
    return false;
  }
  const Obstacle lot = isRight ? pool->GetNewBorderR(k) : pool->GetNewBorderL(k);
  if (taken) *taken = lot;
  GameObject* object = lot.obj.Get();
  if (!object) return false;
  // The lot's wishes hold for this plane whether or not it is put down.
  LotHasFence(isRight) = lot.hasFence;
  if (CopiesLotSpecEdge(preStart)) LotSpecEdge(isRight) = lot.edgeSpecial;
  BorderStraight(isRight) = lot.borderStraight;
  if (lot.borderStraight) lean = 0;

  const float s = Side(isRight);
  const Vec3 target = Beside(s, (lot.distance + 0.9f) * newRoadWidth) + Vec3(0, 0.1f, 0);
  const Vec3 rowEnd = RowEnd(isRight);
  const bool rowOpen = RowSet(isRight);
  const float gap = engine::Distance(rowEnd, target);
  // Posed as a joined lot first, because the facing tests below read this pose; PoseFresh replaces
  // it when the lot does not join.
  PoseJoined(*object, rowEnd, target);

  // Under this rule a lot without newAtEnd is put at its own place whatever the gap, so it is not
  // refused; the rule further down ignores newAtEnd when choosing the pose.
  if ((preStart && tables().startLotsByEnd) || tables().lotsByEnd) {
    // A lot that ends its row goes at its place; a joined one faces where it may.
    if (!lot.newAtEnd || !rowOpen || gap > tables().gapFactor * lot.length) {
      PoseFresh(*object, target, -lean);
    } else if (!(gap > lot.length) || !JoinedLotFits(isRight, *object, preStart)) {
      return false;
    }
    CommitLot(isRight, lot);
    OnLotPlaced(isRight, lot, preStart);
    return true;
  }
  // With length 10 and gapFactor 2.5, a gap above 25 starts a new row, one over 10 and up to 25
  // may join, and one of 10 or less is refused until the road has moved on.
  if (!rowOpen || gap > tables().gapFactor * lot.length) {
    PoseFresh(*object, target, -lean);
  } else {
    const float facing = engine::Angle(addHelper->transform().forward(), object->transform().forward());
    // Too near to join, or joined it would turn its back on the road: offered again next plane.
    if (!(gap > lot.length) || !(facing < 90.0f)) return false;
  }
  CommitLot(isRight, lot);
  OnLotPlaced(isRight, lot, preStart);
  return true;
}

// Needs the lot's final pose, as endPoint is in the lot's own space. A lot without newAtEnd closes
// the row, so the next one on this side is placed fresh. The cursor wraps to 0 after the cycle's
// last entry.
void LocationRoad::CommitLot(bool isRight, const Obstacle& lot) {
  GameObject* object = lot.obj.Get();
  RowSet(isRight) = lot.newAtEnd;
  if (lot.newAtEnd) RowEnd(isRight) = object->transform().TransformPoint(lot.endPoint);
  object->SetActive(true);
  ListOnFrontPlane(object);
  Occupied(isRight) = 2;
  int& cursor = LotCursor(isRight);
  cursor = (cursor + 1) % kLotCycleLength;
}

void LocationRoad::TownEntry(bool preStart) {
  AddTownSign();
  BeginSection(0);
  OnTownEntered(preStart);
  borderLSet = borderRSet = true;
  const Transform& at = townSign ? townSign->transform() : addHelper->transform();
  const float x = tables().townRowX, z = tables().townRowZ;
  borderLLast = at.TransformPoint(Vec3(-x, 0, z));
  borderRLast = at.TransformPoint(Vec3(x, 0, z));
  // The road runs straight through the gate: the turn in progress counts as finished.
  targetRotation = addHelper->transform().eulerAngles();
  turnStep = turnSteps = 6;
  // The two sides of a town start at opposite ends of the town's lot cycle.
  brdrIndLeft = Flip() ? Random::R(0, 6) : Random::R(35, 40);
  // A left cursor of 3 gives the right side 35 to 39, and one of 37 gives it 0 to 5.
  brdrIndRight = brdrIndLeft <= 10 ? Random::R(35, 40) : Random::R(0, 6);
}

// Ends the town on this plane and begins the country section at once, with or without a linked
// sign. Both rows restart from the sign's sides, or from the add helper's. Clearing
// placingTownSign at the end lets SectionSwitch, held at a count of 1, go on.
void LocationRoad::PlaceTownExit() {
  const Transform& add = addHelper->transform();
  GameObject* sign = townSignEnd.Get();
  if (sign) {
    sign->transform().SetPositionAndRotation(add.position() + Vec3(0, 0.05f, 0), engine::YawOnly(add.rotation()));
    ListOnFrontPlane(sign);
  } else {
    engine::Log::Warning("road: no town exit sign linked; the town ends unannounced");
  }
  borderStraightLeft = borderStraightRight = true;
  borderLSet = borderRSet = true;
  borderLeftOccupied = borderRightOccupied = 2;
  noEdgeLeft = noEdgeRight = true;
  const Transform& at = sign ? sign->transform() : add;
  const float x = tables().townRowX, z = tables().townRowZ;
  borderLLast = at.TransformPoint(Vec3(-x, 0, z));
  borderRLast = at.TransformPoint(Vec3(x, 0, z));
  if (sign) sign->SetActive(true);
  BeginSection(1);
  placingTownSign = false;
}
