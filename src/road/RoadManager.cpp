/*
 * Lays an endless road as a strip of fixed length that is shifted forward one plane at a time as
 * the car passes its markers. ResetRoad must come after Awake and builds the whole strip;
 * StartGenerate then starts the surface and turn sequences, and Advance, called per physics step,
 * moves the add point and starts AddRoadPlane, which writes the new front pair a step later.
 * Planes, markers and placed objects are tied together by the plane number: planeIDs maps it to a
 * marker, obstacles to the objects hidden when that plane falls behind. StopRoad ends the kept
 * sequences and forgets those lists.
 */
#include "road/RoadManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "car/CarMovement.h"
#include "catalogue/ScoresManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "road/roadside/BreakFillers.h"
#include "road/roadside/HiddenCap.h"
#include "road/PlaneID.h"
#include "road/RoadGround.h"
#include "road/roadside/RoadIndicators.h"
#include "road/roadside/RoadsideLinks.h"
#include "road/roadside/WelcomeSign.h"
#include "online/GPGSIds.h"
#include "online/GPGSNames.h"

using engine::GameObject;
using engine::Quat;
using engine::Random;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

RoadManager* RoadManager::Instance = nullptr;

namespace {
// A random side: right when a uniform draw exceeds one half.
bool RandomRight() { return Random::Value() > 0.5f; }

// The scene's run controller, read directly.
class SceneCar final : public RoadCarLink {
 public:
  // Every query reads CarMovement::Instance afresh, so the run controller may come and go while
  // this object stays. With none present carLoaded is false, which keeps Advance from doing
  // anything.
  bool carLoaded() const override { return CarMovement::Instance && CarMovement::Instance->carLoaded; }
  bool startDelay() const override { return CarMovement::Instance && CarMovement::Instance->startDelay; }
  bool gameEnded() const override { return CarMovement::Instance && CarMovement::Instance->gameEnded; }
  // Minus one stands for no section yet; AddTownSign adds one before dividing, so it yields town
  // level 0.
  int roadDiff() const override { return CarMovement::Instance ? CarMovement::Instance->roadDiff : -1; }
  int currentDiff() const override { return CarMovement::Instance ? CarMovement::Instance->currentDiff : 0; }
  int gotDonut() const override { return CarMovement::Instance ? CarMovement::Instance->gotDonut : 0; }
  void SetCarOnDirt(float value) override {
    if (CarMovement::Instance) CarMovement::Instance->SetRoadDirt(value);
  }
  void AddDistance() override {
    if (CarMovement::Instance) CarMovement::Instance->AddDistance();
  }
  Transform* controllerTransform() const override {
    return CarMovement::Instance ? &CarMovement::Instance->transform() : nullptr;
  }
};

PlaneID* MarkerId(Transform* marker) { return marker ? marker->gameObject()->GetComponent<PlaneID>() : nullptr; }

// The plane whose marker the car is taken to be at after a reset. A whole multiple of the plane
// length must land on its own marker even when the division comes out a hair above it.
int FirstClosestPlane(float roadStart, float planeLength) {
  // Marker k stands at roadStart + k * planeLength, so this is the first marker at or ahead of z =
  // 0. With roadStart -20 and planes of 5 the quotient 4 gives marker 4; with -22 it is 4.4 and
  // gives marker 5. The small subtraction keeps a quotient such as 4.0000001 from becoming 5.
  return static_cast<int>(std::ceil(static_cast<double>(-roadStart) / planeLength - 1e-4));
}
}  // namespace

// Tests the three objects that everything is laid from. The loss is logged on the first failure
// and remembered, since the callers run every step and would otherwise flood the log.
bool RoadManager::AddPointAlive() {
  if (addHelper && addHelperRight && addHelperLeft) return true;
  if (!addPointLost_) engine::Log::Error("RoadManager: the add point or its edge points are gone; the road stops");
  addPointLost_ = true;
  return false;
}

// A linked controller wins over the scene's. The fallback holds no state, so one static object
// serves all generators.
RoadCarLink& RoadManager::Car() const {
  static SceneCar sceneCar;
  return carController ? *carController : sceneCar;
}

RoadManager::~RoadManager() {
  if (Instance == this) Instance = nullptr;
}

// ---- creation ------------------------------------------------------------------------------

bool RoadManager::ConfigurationFitsScene(std::string* why) const {
  std::ostringstream out;
  bool fits = true;
  if (planeCount < 17) {
    out << "planeCount is " << planeCount << ", a scene needs at least 17";
    fits = false;
  } else {
    // FollowRoad looks up the marker 12 ahead of the closest one, and a fresh strip has markers 0
    // to planeCount. With 20 planes of 5 units, roadStart -40 starts at marker 8 and just fits (8
    // + 12 = 20); -45 starts at 9 and is refused.
    const float length = roadLength / static_cast<float>(planeCount);
    const int first = FirstClosestPlane(roadStart, length);
    if (first + 12 > planeCount) {
      out << "roadStart " << roadStart << " puts the car at marker " << first << ", which leaves fewer than 12 of "
          << planeCount << " planes ahead of it";
      fits = false;
    }
  }
  // Written in both cases, so a caller's old text is replaced by an empty string when the numbers
  // fit.
  if (why) *why = out.str();
  return fits;
}

void RoadManager::Awake() {
  // Road generators built into a scene must carry enough planes for every reader of the markers
  // (traffic looks 17 behind the front, the anchor 12 ahead of the car); one built by code outside
  // a scene (tools, tests) may use fewer.
  if (gameObject()->sceneHandle() > 0) {
    std::string why;
    if (!ConfigurationFitsScene(&why)) {
      engine::Log::Error("RoadManager on '", gameObject()->name(), "' refused: ", why);
      // Leaves before Instance and created_ are set, so a refused generator is not found by others
      // and ResetRoad and Advance turn back at once.
      SetEnabled(false);
      return;
    }
  }
  if (planeCount < 1) {
    engine::Log::Error("RoadManager: planeCount ", planeCount, " is not a road; using 10");
    planeCount = 10;
  }
  // Written as a negated comparison so that a NaN length is caught as well as zero and negative
  // ones.
  if (!(roadLength > 0)) {
    engine::Log::Error("RoadManager: roadLength ", roadLength, " is not a road; using 100");
    roadLength = 100;
  }
  // This number is a divisor in the vertex colour and in the marker's surface type, so zero must
  // not get past here.
  if (roadTypeSegments < 1) {
    engine::Log::Error("RoadManager: roadTypeSegments ", roadTypeSegments, " must be at least 1; using 5");
    roadTypeSegments = 5;
  }

  // 1. The generator and its neighbours on the same object.
  Instance = this;
  // Links set beforehand are kept; the generator's own object is searched just for those left
  // empty.
  if (!wreckedCarPlacer) wreckedCarPlacer = GetComponent<RoadWreckLink>();
  if (!riObj) riObj = GetComponent<RoadIndicators>();
  // The road's one mesh, rewritten in place every plane. Without a renderer (headless tools) the
  // generator still keeps it, for the collider.
  auto* renderer = GetComponent<engine::MeshRenderer>();
  // A mesh already on the renderer is taken over, so what is drawn and what is rewritten stay one
  // object.
  if (renderer && renderer->mesh()) mesh = renderer->mesh();
  if (!mesh) mesh = std::make_shared<engine::Mesh>("Road");
  mesh->MarkDynamic();
  if (renderer && !renderer->mesh()) renderer->SetMesh(mesh);
  if (!coll) coll = GetComponent<engine::MeshCollider>();

  if (!addHelper) {
    engine::Log::Warning("RoadManager: no add point linked; making one");
    addHelper = GameObject::Create("AddHelper");
  }
  // The edge points are children of the add point, at plus and minus the road width on its local x
  // axis. Moving or turning the add point therefore carries both edges along, and their world
  // positions are the next vertex pair.
  if (!addHelperRight) addHelperRight = GameObject::Create("AddHelperRight", &addHelper->transform());
  if (!addHelperLeft) addHelperLeft = GameObject::Create("AddHelperLeft", &addHelper->transform());

  // 2.
  planeLength = roadLength / static_cast<float>(planeCount);

  // 3. The markers, made once and only moved from now on.
  markerRoot_ = GameObject::Create("PlaneIDs");
  GameObject* markerTemplate = planeIDObj.Get();
  if (!markerTemplate) engine::Log::Warning("RoadManager: no plane marker template; using bare markers");
  // One marker more than there are planes, because a strip of planeCount planes has planeCount + 1
  // edges across it.
  planeMarkers.assign(static_cast<size_t>(planeCount) + 1, nullptr);
  for (int i = 0; i <= planeCount; ++i) {
    GameObject* marker = nullptr;
    if (markerTemplate) {
      marker = engine::World::Get().Instantiate(markerTemplate, Vec3(0), engine::IdentityQuat(),
                                                &markerRoot_->transform());
    } else {
      marker = GameObject::Create("PlaneID", &markerRoot_->transform());
    }
    PlaneID* id = marker->GetComponent<PlaneID>();
    // Template or not, a marker ends up with a PlaneID, which carries its number and surface type.
    if (!id) id = marker->AddComponent<PlaneID>();
    id->index = i;
    planeMarkers[static_cast<size_t>(i)] = &marker->transform();
  }

  // 4. The mesh arrays, rewritten in place from now on.
  size_t vertexCount = 2 * static_cast<size_t>(planeCount) + 2;
  // Two vertices per edge across the road and six indices per plane: 20 planes give 42 vertices
  // and 120 indices. AddRoadPlane and PushMesh rely on these sizes staying fixed.
  verts.assign(vertexCount, Vec3(0));
  uvsList.assign(vertexCount, Vec2(0));
  colorsList.assign(vertexCount, Vec4(0));
  triangles.assign(6 * static_cast<size_t>(planeCount), 0);
  // The capacity is also the threshold at which KeepSequence throws out ended handles.
  cors.reserve(64);
  spareLists_.reserve(static_cast<size_t>(planeCount) + 4);
  // Set last: ResetRoad and Advance use the arrays and markers made above and refuse to run until
  // this is true.
  created_ = true;
}

void RoadManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// ---- reset and stop ------------------------------------------------------------------------

void RoadManager::ResetRoad() {
  // The reset rewrites markers, mesh and arrays that Awake makes, so an early call is dropped and
  // has to be made again later.
  if (!created_) {
    engine::Log::Warning("RoadManager: ResetRoad before the generator was created; ignored");
    return;
  }
  if (!AddPointAlive()) return;
  Transform& add = addHelper->transform();

  // 1. Width back to the standard.
  lastRoadChange = static_cast<float>(engine::Time::realtimeSinceStartup());
  // Minus one means that no width change is in progress. CheckTurnSteps tests for exactly this
  // value before it starts a new one.
  roadChangeStep = -1;
  roadChangeSteps = 6;
  // Old and new width are made equal and the edge points are set directly, so a new run does not
  // begin in the middle of a width change.
  newRoadWidth = prevRoadWidth = standardRoadWidth;
  addHelperRight->transform().SetLocalPosition({newRoadWidth, 0, 0});
  addHelperLeft->transform().SetLocalPosition({-newRoadWidth, 0, 0});

  // 2. Placement state.
  borderStraightLeft = borderStraightRight = false;
  borderLeftOccupied = borderRightOccupied = 0;
  borderLSet = borderRSet = false;
  fenceLSet = fenceRSet = false;
  // While this is false the markers take their surface from dirtStart and not from the road's
  // ramp; MakeRoadAsphalt turns it on.
  roadRandom = false;
  backToCenter = false;
  firstTownPlaced = false;
  waitingBigLeft = waitingBigRight = false;
  placingBigL = placingBigR = 0;
  noEdgeLeft = noEdgeRight = false;
  edgeLSet = edgeRSet = false;
  roadVisType = 0;
  bigTypeLeft = bigTypeRight = EBigPowerup::None;

  // 3. The single signs go too: the recycle lists are dropped below without hiding their objects,
  // and a sign left standing from the last run would never be offered again.
  if (WelcomeSign* sign = townSign.Get()) sign->gameObject()->SetActive(false);
  if (hugeFarm) hugeFarm->SetActive(false);
  for (auto* signs : {&speedSign, &capBillboard})
    for (ObjectRef& o : *signs)
      if (o) o->SetActive(false);
  if (gasSign) gasSign->SetActive(false);
  if (gasSignRoad) gasSignRoad->SetActive(false);
  OnResetRoad();
  placingTownSign = false;

  // 4. First stops, decorations and caps.
  nextDecoL = Random::R(20, 30);
  nextDecoR = Random::R(20, 30);
  borderLeftFront = borderRightFront = false;
  // Counted from the start of the road; the planes laid by this reset are taken off further down.
  nextGasStation = 140;
  nextService = 1;
  nextDShop = Random::R(60, 120);
  nextMotel = Random::R(200, 300);
  nextJunkyard = Random::R(180, 230);
  nextPolice = Random::R(160, 200);
  nextGasStationRight = RandomRight();
  nextServiceRight = RandomRight();
  nextDShopRight = RandomRight();
  nextMotelRight = RandomRight();
  nextJunkyardRight = RandomRight();
  nextPoliceRight = RandomRight();
  placeRocket = 80;
  placeRocketDiff = 0;
  placeCoins = Random::R(20, 25);
  moreCoins = false;
  lastService = 0;

  // 5.
  StopRoad();

  // 6. Surface.
  roadType = dirtStart ? roadTypeSegments : 0;
  roadTypeChange = 0;
  roadLevel = 0;
  narrowingRoad = false;
  if (eagle) eagle->SetActive(false);

  // 7. Big stops and their arrows off, pavement gone.
  if (RoadIndicators* arrows = riObj.Get()) arrows->HideArrows();
  {
    std::vector<GameObject*> found;
    engine::World::Get().FindAllWithTag("bigpower", found);
    // Big stops are kept and hidden for reuse, whereas the pavement pieces are destroyed.
    for (GameObject* o : found) o->SetActive(false);
    found.clear();
    engine::World::Get().FindAllWithTag("pavement", found);
    for (GameObject* o : found) GameObject::Destroy(o);
  }

  // 8. A fresh strip starts one plane before the road's start.
  mesh->Clear();
  std::fill(verts.begin(), verts.end(), Vec3(0));
  // One plane short of the start because the loop moves the point forward before it writes: pair 0
  // then lands exactly on roadStart.
  add.SetPositionAndRotation({0, 0, roadStart - planeLength}, engine::IdentityQuat());
  // The window's nodes are kept for the new run's planes, so a restart allocates none.
  while (!planeIDs.empty()) spareIDs_.push_back(planeIDs.extract(planeIDs.begin()));
  planeNumber = 0;
  NewObstacleList(0);
  closestPlane = FirstClosestPlane(roadStart, planeLength);

  // 9. Lay every vertex pair; the pre-start placers furnish pairs 2 ... planeCount.
  const int last = 2 * planeCount + 1;
  // Even steps move the add point and write the right edge, odd steps write the left edge and set
  // the marker. On an even step planeNumber still holds the previous pair's number, so the test
  // below is first true at pair 2 and objects placed there see planeNumber 1.
  for (int i = 0; i <= last; ++i) {
    const int k = i / 2;
    const size_t v = static_cast<size_t>(i);
    if (i % 2 == 0) {
      add.SetPosition(add.position() + engine::kForward * planeLength);
      verts[v] = addHelperRight->transform().position();
      if (planeNumber > 0) {
        PlaceBorderStart();
        PlaceEdgeStart();
        PlaceFenceStart();
      }
    } else {
      planeNumber = k;
      if (k > 0) NewObstacleList(k);
      verts[v] = addHelperLeft->transform().position();
      Transform* marker = planeMarkers[static_cast<size_t>(k)];
      // Map nodes saved from the last run are given a new key and put back. A node's key can be
      // changed only while it is out of the map.
      if (spareIDs_.empty()) {
        planeIDs[k] = marker;
      } else {
        auto node = std::move(spareIDs_.back());
        spareIDs_.pop_back();
        node.key() = k;
        node.mapped() = marker;
        planeIDs.insert(std::move(node));
      }
      if (PlaneID* id = MarkerId(marker)) {
        id->type = dirtStart ? 1.0f : 0.0f;
        id->index = k;
      }
      marker->SetPositionAndRotation(add.position(), add.rotation());
    }
    // The texture advances 0.2 per plane, one repeat in five planes. AddRoadPlane uses the same
    // factor on the plane number, so the texture runs on without a jump from the first strip to
    // later planes.
    uvsList[v] = Vec2(i % 2 == 0 ? 0.0f : 1.0f, 0.2f * static_cast<float>(k));
    colorsList[v] = GetRoadVertexColor(roadType);
  }

  // 10. Two triangles per plane, facing up.
  for (int i = 0; i < 2 * planeCount; ++i) {
    const size_t t = 3 * static_cast<size_t>(i);
    const uint32_t u = static_cast<uint32_t>(i);
    // Odd triangles swap their first two indices so that both halves of a plane wind the same way:
    // plane 0 gives (0, 1, 2) and (2, 1, 3).
    if (i % 2 == 0) {
      triangles[t] = u;
      triangles[t + 1] = u + 1;
    } else {
      triangles[t] = u + 1;
      triangles[t + 1] = u;
    }
    triangles[t + 2] = u + 2;
  }

  // 11.
  nextGasStation -= planeNumber;
  // planeNumber equals planeCount here, so distances to the first stops count from the front of
  // the strip and not from the car.
  lastBigTreshhold = static_cast<float>(planeNumber);

  // 12.
  PushMesh(true);

  // 13.
  startRotation = targetRotation = add.eulerAngles();

  // 14.
  if (trafficManager) trafficManager->ResetCars();

  // 15.
  brdrIndLeft = Random::R(0, 6);
  brdrIndRight = Random::R(6, 10);

  // 16.
  if (BreakFillers* pool = breakfillersL.Get()) pool->DeactivateAll();
  if (BreakFillers* pool = breakfillersR.Get()) pool->DeactivateAll();
}

// Ends every sequence kept in cors, including a pending service request. Objects on the forgotten
// lists stay visible, because their recycling will not come any more; ResetRoad hides the signs
// and big stops itself.
void RoadManager::StopRoad() {
  for (engine::SequenceHandle h : cors) StopSequence(h);
  cors.clear();
  // The lists are forgotten, their objects left as they are; the storage is kept for reuse.
  while (!obstacles.empty()) {
    auto node = obstacles.extract(obstacles.begin());
    node.mapped().clear();
    spareLists_.push_back(std::move(node));
  }
}

// Call after ResetRoad, whose StopRoad would end these two again. Both loop without end and stop
// through their kept handles.
void RoadManager::StartGenerate() {
  KeepSequence(StartSequence(RoadTypeChanger()));
  KeepSequence(StartSequence(MakeTurns()));
}

// Handles kept here belong to the run and are stopped with it. An empty handle is ignored.
void RoadManager::KeepSequence(engine::SequenceHandle handle) {
  if (!handle) return;
  // Handles of ended sequences are dropped before the list would grow, so a long run keeps the
  // list at the size of what is actually waiting.
  if (cors.size() == cors.capacity()) {
    auto& scheduler = engine::World::Get().scheduler();
    // Erasing leaves the capacity as it is, so the storage grows only if nearly everything in a
    // full list is still waiting.
    std::erase_if(cors, [&](engine::SequenceHandle h) { return !scheduler.IsRunning(h); });
  }
  cors.push_back(handle);
}

// ---- recycle lists -------------------------------------------------------------------------

RoadManager::ObjectList& RoadManager::NewObstacleList(int plane) {
  // Asking again for a plane that has a list empties it without hiding its objects; they would
  // then stay in the scene after the plane is gone.
  auto it = obstacles.find(plane);
  if (it != obstacles.end()) {
    it->second.clear();
    return it->second;
  }
  // A stored list keeps its vector's capacity, so in a steady run new planes take over the storage
  // of recycled ones.
  if (!spareLists_.empty()) {
    auto node = std::move(spareLists_.back());
    spareLists_.pop_back();
    node.key() = plane;
    return obstacles.insert(std::move(node)).position->second;
  }
  ObjectList& list = obstacles[plane];
  list.reserve(16);
  return list;
}

// Hides what stands on the plane and puts the emptied list aside for the next one. Objects are
// switched off, not destroyed, so pools and single signs can offer them again. References that
// have gone empty are skipped, and an unknown plane is ignored.
void RoadManager::RecycleObstacleList(int plane) {
  auto it = obstacles.find(plane);
  if (it == obstacles.end()) return;
  for (ObjectRef& ref : it->second)
    if (GameObject* o = ref.Get()) o->SetActive(false);
  auto node = obstacles.extract(it);
  node.mapped().clear();
  spareLists_.push_back(std::move(node));
}

// Null once the plane has been recycled or before it is begun, so callers test it before adding an
// object.
RoadManager::ObjectList* RoadManager::ObstaclesOf(int plane) {
  auto it = obstacles.find(plane);
  return it == obstacles.end() ? nullptr : &it->second;
}

Transform* RoadManager::PlaneMarker(int plane) const {
  auto it = planeIDs.find(plane);
  return it == planeIDs.end() ? nullptr : it->second;
}

// Takes the object off its plane's list so that a later recycling does not switch it off, for
// instance after it has been placed elsewhere. The object itself is not changed.
void RoadManager::DeletePowerupOnPickup(int index, GameObject* go) {
  ObjectList* list = ObstaclesOf(index);
  if (!list || !go) return;
  auto it = std::find_if(list->begin(), list->end(), [go](const ObjectRef& r) { return r.Get() == go; });
  if (it != list->end()) list->erase(it);
}

void RoadManager::DeleteRock(int index, GameObject* go) { DeletePowerupOnPickup(index, go); }

// Wreck and canvas go on the front plane's list together, so both disappear when that plane is
// recycled.
void RoadManager::AddWreckToObstacles(GameObject* wreckGO, GameObject* wreckCanvas) {
  ObjectList* list = ObstaclesOf(planeNumber);
  if (!list) return;
  list->push_back(wreckGO);
  list->push_back(wreckCanvas);
}

void RoadManager::SetCurrentDistance(float currentDistance) {
  if (wreckedCarPlacer) wreckedCarPlacer->UpdateCurrentDistance(currentDistance);
}

void RoadManager::ResetWrecks() {
  if (wreckedCarPlacer) wreckedCarPlacer->ResetWrecks();
}

void RoadManager::AddNewHighScore(const ScoreData& score) {
  if (wreckedCarPlacer) wreckedCarPlacer->AddNewHighScore(score);
}

// ---- the per-step advance ------------------------------------------------------------------

void RoadManager::FixedUpdate() { Advance(); }

// Runs each physics step but lays at most one plane per call, when the car is at least as near to
// the next marker as to the current one. Moving the add point, opening the new list and recycling
// the old one happen at once; the mesh follows a step later in AddRoadPlane.
void RoadManager::Advance() {
  // 1.
  RoadCarLink& carLink = Car();
  if (!created_ || !carLink.carLoaded()) return;
  if (!AddPointAlive()) return;
  // 2.
  const auto& meshVertices = mesh->vertices();
  // The mesh's vertices are taken as the current state when the counts agree; after a Clear they
  // do not, and verts is left alone.
  if (meshVertices.size() == verts.size()) std::copy(meshVertices.begin(), meshVertices.end(), verts.begin());
  // 3. A marker missing from the window (the car rolled past its end after the run) stops here.
  Transform* here = PlaneMarker(closestPlane);
  Transform* ahead = PlaneMarker(closestPlane + 1);
  GameObject* carObject = car.Get();
  if (!here || !ahead || !carObject) return;
  const Vec3 carPos = carObject->transform().position();
  // Squared distances are enough to compare and save two square roots.
  const float d0 = engine::SqrMagnitude(carPos - here->position());
  const float d1 = engine::SqrMagnitude(carPos - ahead->position());
  // 4.
  if (PlaneID* id = MarkerId(ahead)) carLink.SetCarOnDirt(id->type);
  // 5.
  if (d1 > d0) return;
  // Counted before the check for the end of the run, so the closest marker keeps following a car
  // that rolls on although no more road is laid.
  closestPlane += 1;
  // 6.
  if (carLink.gameEnded()) return;
  // 7.
  carLink.AddDistance();
  // 8.
  Transform& add = addHelper->transform();
  // Moves along the add point's own heading, so a turn applied to it shapes the next plane.
  add.SetPosition(add.position() + add.forward() * planeLength);
  // 9.
  planeNumber += 1;
  // The list must exist before anything is placed: the placers look it up by planeNumber, and an
  // object that finds none is not recorded for hiding.
  NewObstacleList(planeNumber);
  // 10.
  RecycleObstacleList(planeNumber - planeCount);
  // 11.
  KeepSequence(StartSequence(AddRoadPlane(planeNumber)));
}

engine::Sequence RoadManager::AddRoadPlane(int plane) {
  // The step's wait is why the plane number comes in as a parameter: it stays fixed for this
  // sequence whatever planeNumber does meanwhile.
  co_await engine::NextPhysicsStep();
  // Asked again because the objects may have been destroyed during the wait.
  if (!AddPointAlive()) co_return;
  // 1. Shift the strip by one plane.
  const size_t n = verts.size();
  if (n < 2) co_return;
  // Drops the rear pair and moves the others back by two entries. With 42 vertices entries 2 to 41
  // move to 0 to 39, and the last two are then overwritten. The triangles refer to positions in
  // the array, so they stay valid.
  for (size_t j = 0; j + 2 < n; ++j) {
    verts[j] = verts[j + 2];
    uvsList[j] = uvsList[j + 2];
    colorsList[j] = colorsList[j + 2];
  }
  // 2. The new front pair.
  const float v = 0.2f * static_cast<float>(plane);
  const Vec4 colour = GetRoadVertexColor(roadType);
  verts[n - 2] = addHelperRight->transform().position();
  uvsList[n - 2] = Vec2(0, v);
  colorsList[n - 2] = colour;
  verts[n - 1] = addHelperLeft->transform().position();
  uvsList[n - 1] = Vec2(1, v);
  colorsList[n - 1] = colour;
  // 3. The oldest marker moves to the front.
  const bool startDelay = Car().startDelay();
  // The window holds planeCount + 1 markers, so the one leaving it is planeCount + 1 numbers
  // behind: plane 21 of a 20-plane road takes over marker 0.
  auto oldest = planeIDs.find(plane - planeCount - 1);
  if (oldest != planeIDs.end()) {
    auto node = planeIDs.extract(oldest);
    Transform* marker = node.mapped();
    const Transform& add = addHelper->transform();
    marker->SetPositionAndRotation(add.position(), add.rotation());
    if (PlaneID* id = MarkerId(marker)) {
      id->index = plane;
      // At a reset and before the start the surface is uniform, so dirtStart decides.
      if (!roadRandom || startDelay) id->type = dirtStart ? 1.0f : 0.0f;
      else id->type = static_cast<float>(roadType / roadTypeSegments);
    }
    // The same node goes back under its new number, which keeps the window's size constant without
    // allocating.
    node.key() = plane;
    planeIDs.insert(std::move(node));
  }
  // 4.
  PushMesh(false);
  if (startDelay) {
    // 5. Before the start only the pre-start placers run, and the surface keeps ramping.
    PlaceBorderStart();
    PlaceEdgeStart();
    PlaceFenceStart();
    SurfaceStep();
  } else {
    // 6.
    KeepSequence(StartSequence(AddRoadBuildings()));
    if (trafficManager) trafficManager->CarsUpdate(plane);
  }
}

// The one place where the arrays reach the mesh, the collider and the ground, so the three
// describe the same strip. Triangles are sent just after a reset, since shifting planes does not
// change them.
void RoadManager::PushMesh(bool withTriangles) {
  // Rewritten in place: the arrays keep their size, so nothing is allocated after the first reset.
  mesh->SetVertices(verts);
  mesh->SetUVs(uvsList);
  mesh->SetColors(colorsList);
  if (withTriangles) mesh->SetTriangles(triangles);
  // The strip has moved on, and bounds left at its old place could get it culled while it is in
  // view.
  mesh->RecalculateBounds();
  // The collider keeps its own copy; with the same counts it is refitted, not rebuilt.
  if (engine::MeshCollider* c = coll.Get()) c->SetMesh(verts, triangles);
  if (RoadGround* g = ground.Get()) g->Rebuild(verts);
}

// ---- the per-frame anchor ------------------------------------------------------------------

void RoadManager::Update() { FollowRoad(); }

// Places the camera's follower on the centre line beside the car. The road is taken as the line
// through the two nearest markers and cut with a line across it through the car, both written as z
// = slope * x + offset. If a needed marker is missing, the follower stays where it is.
void RoadManager::FollowRoad() {
  if (planeIDs.empty()) return;
  Transform* carTransform = Car().controllerTransform();
  GameObject* follower = camFollower.Get();
  if (!carTransform || !follower) return;
  Transform* m0 = PlaneMarker(closestPlane);
  Transform* m1 = PlaneMarker(closestPlane + 1);
  Transform* m12 = PlaneMarker(closestPlane + 12);
  if (!m0 || !m1 || !m12) return;

  // 1.
  const Vec3 p0 = m0->position(), p1 = m1->position(), p12 = m12->position();
  const Vec3 carPos = carTransform->position();
  const float a = carPos.x, b = carPos.z;
  const Vec3 d = p1 - p0;
  // 2. A horizontal perpendicular to the road.
  const Vec3 p = engine::AngleAxis(90, engine::kUp) * d;
  // 3. The line through the car across the road.
  float den = a - (a + p.x);
  // A road running along x makes the crossing line parallel to z, which has no finite slope; a
  // tiny divisor stands in for zero and gives a very steep line instead.
  if (den == 0) den = 0.001f;
  const float N = (b - (b + p.z)) / den;
  const float D = (b + p.z) - (a + p.x) * N;
  // 4. The centre line.
  float den2 = p1.x - p0.x;
  // The same guard for a road running along z, which is how a fresh strip lies. Markers 5 units
  // apart then give a slope of about 500000.
  if (den2 == 0) den2 = 0.00001f;
  const float K = (p1.z - p0.z) / den2;
  const float E = p0.z - K * p0.x;
  // 5. Where they meet. Two markers on one spot give no road direction: nothing to follow.
  if (K - N == 0) return;
  // Both lines are equal at this x. With markers at (0, 0, 0) and (0, 0, 5) and the car at (2, 0,
  // 1), N is 0, D is 1, K is 500000 and E is 0, so x is nearly 0 and z is 1: the point on the
  // centre line level with the car.
  const float x = (D - E) / (K - N);
  const float z = D + N * x;
  // Near-parallel lines can still overflow the division, and a position that is not finite must
  // not reach the follower's transform.
  if (!std::isfinite(x) || !std::isfinite(z)) return;
  follower->transform().SetPosition({x, 0, z});
  // 6.
  const float offset = std::sqrt((a - x) * (a - x) + (b - z) * (b - z));
  // 7.
  follower->transform().SetRotation(engine::LookRotation(p12 - p0, engine::kUp));
  // 8. Which side of the centre line the car is on.
  const Vec3 toCar(a - p0.x, -p0.y, b - p0.z);
  // The cross product's y is positive when the car is right of the road's direction. In the
  // example above it is 5 * 2 = 10, so the helper goes to local x 1.5 * 2 = 3, further out than
  // the car on the same side.
  const float side = glm::cross(d, toCar).y >= 0 ? 1.0f : -1.0f;
  // 9.
  if (GameObject* helper = camFollowerHelper.Get()) helper->transform().SetLocalPosition({1.5f * offset * side, 0, 0});
}

// ---- surface, width and turns --------------------------------------------------------------

void RoadManager::MakeRoadDirt() {
  // Level 4 makes RoadTypeChanger keep asking for dirt, so the surface stays there once its ramp
  // is done.
  roadLevel = 4;
  if (roadType != roadTypeSegments) roadTypeChange = 1;
}

void RoadManager::MakeRoadAsphalt() {
  // From here on new markers report the road's actual surface instead of the starting one.
  roadRandom = true;
  roadTypeChange = -1;
}

// Cuts straight to asphalt without a ramp and ends a narrowing in progress. The caller's value
// becomes the change per step from there on, and level 0 keeps the automatic pattern off.
void RoadManager::ResetRoadChange(int rtp) {
  roadType = 0;
  roadTypeChange = rtp;
  roadLevel = 0;
  narrowingRoad = false;
}

void RoadManager::RoadNarrow() {
  narrowingRoad = true;
  // Starts the same ramp as CheckTurnSteps but without waiting for its timer, and replaces a
  // change already running.
  roadChangeStep = roadChangeSteps = 6;
  prevRoadWidth = newRoadWidth;
  newRoadWidth = standardRoadWidth;
}

void RoadManager::SurfaceStep() {
  // The change is cleared on the call after the last step, not with it: with 5 segments five calls
  // go from 0 to 5 and the sixth clears it. RoadTypeChanger waits for that zero before it picks
  // the next change.
  if ((roadTypeChange > 0 && roadType == roadTypeSegments) || (roadTypeChange < 0 && roadType == 0))
    roadTypeChange = 0;
  else
    roadType += roadTypeChange;
  roadType = std::clamp(roadType, 0, roadTypeSegments);
}

Vec4 RoadManager::GetRoadVertexColor(int type) {
  // The share of dirt goes into all four channels alike: step 2 of 5 gives 0.4 in each.
  return Vec4(1, 1, 1, 1) * (static_cast<float>(type) / static_cast<float>(roadTypeSegments));
}

// Sets the direction of the surface change by the level's pattern; SurfaceStep does the stepping.
// Every path through the loop waits, since a path without a wait would hang the frame.
engine::Sequence RoadManager::RoadTypeChanger() {
  while (true) {
    // Level 0 has no pattern, and a ramp in progress is left to finish; both are looked at again
    // after a fifth of a second.
    if (roadLevel == 0 || roadTypeChange != 0) {
      co_await engine::WaitSeconds(0.2);
      continue;
    }
    switch (roadLevel) {
      case 1:
        // Alternates between short stretches of dirt and longer ones of asphalt. The wait starts
        // with the ramp, so the ramp's own time is part of it.
        if (roadType == 0) {
          roadTypeChange = 1;
          co_await engine::WaitSeconds(Random::U(1.5f, 2.5f));
        } else {
          roadTypeChange = -1;
          co_await engine::WaitSeconds(Random::U(2.0f, 5.0f));
        }
        break;
      case 2:
        roadTypeChange = roadType == 0 ? 1 : -1;
        co_await engine::WaitSeconds(Random::U(0.5f, 5.0f));
        break;
      case 4:
        if (roadType != roadTypeSegments) roadTypeChange = 1;
        co_await engine::WaitSeconds(2.0);
        break;
      default:  // no other pattern is set; treat one like "no automatic change"
        co_await engine::WaitSeconds(0.2);
        break;
    }
  }
}

void RoadManager::CheckTurnSteps() {
  // 1. Every so often the width follows the kind of road.
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  // The timer alone is not enough: replacing widths in the middle of a change would make the edge
  // jump.
  if (now - lastRoadChange > roadChangeTreshhold && roadChangeStep == -1) {
    prevRoadWidth = newRoadWidth;
    // The width is the distance from the centre to one edge, so road kind 2 adds one unit on both
    // sides.
    newRoadWidth = standardRoadWidth + 0.5f * static_cast<float>(roadVisType);
    if (newRoadWidth != prevRoadWidth) roadChangeStep = roadChangeSteps = 6;
    lastRoadChange = now;
  }
  // 2.
  if (roadChangeStep < 0 || !AddPointAlive()) return;
  // 3.
  const float fraction =
      roadChangeSteps > 0 ? static_cast<float>(roadChangeStep) / static_cast<float>(roadChangeSteps) : 0.0f;
  // The fraction counts down from 1 to 0, that is from the old width to the new. Going from 5 to 6
  // in 6 steps, step 6 gives 5, step 3 gives 5.5 and step 0 gives 6, seven calls in all.
  const float w = newRoadWidth + (prevRoadWidth - newRoadWidth) * fraction;
  addHelperRight->transform().SetLocalPosition({w, 0, 0});
  addHelperLeft->transform().SetLocalPosition({-w, 0, 0});
  // 4. A narrowing into town ends on asphalt at once.
  roadChangeStep -= 1;
  if (roadChangeStep < 0 && narrowingRoad) {
    roadType = 0;
    // With the surface already at 0, the next SurfaceStep finds the ramp finished and clears this
    // again.
    roadTypeChange = -1;
    roadLevel = 0;
    narrowingRoad = false;
  }
}

// Plans turns one after another by setting a target heading and a number of steps. It looks once
// per physics step and plans again only when turnStep has reached turnSteps and its own countdown
// has run out.
engine::Sequence RoadManager::MakeTurns() {
  // 1.
  if (Car().startDelay()) co_await engine::NextFrame();
  // 2.
  waitValue = engine::RoundToInt(turnSteps);
  // 3.
  while (true) {
    co_await engine::NextPhysicsStep();
    // No new turn is planned while a big stop takes up a side or the road narrows, and the
    // countdown stands still too.
    if (placingBigL > 0 || placingBigR > 0 || narrowingRoad) continue;  // a.
    if (turnStep != turnSteps || waitValue > 0) {                      // b.
      waitValue -= 1;
      continue;
    }
    // c. Plan the next turn.
    if (!AddPointAlive()) continue;
    // The new turn begins at the heading the last one was aimed at, so the road has no kink
    // between them.
    startRotation = targetRotation;
    const Transform& add = addHelper->transform();
    const Vec3 pos = add.position();
    // The angle between the road's heading and the direction back to the world's origin, used
    // below to steer the road home.
    const float A = engine::Angle(engine::LookRotation(-pos, engine::kUp), add.rotation());
    const float s = engine::SqrMagnitude(pos);
    // Two thresholds keep the mode from flickering: it starts beyond 1000 units from the origin
    // and ends within about 949.
    if (s > 1000000.0f && !backToCenter) backToCenter = true;
    else if (s < 900000.0f && backToCenter) backToCenter = false;

    const float vis = static_cast<float>(roadVisType);
    const int diff = Car().roadDiff();
    // The smallest turn is 10, 15 or 20 degrees for road kinds 0, 1 and 2. The largest grows with
    // the section count but stays between 25 and 55 outside the way home: kind 2 at roadDiff 5
    // gives 20 + 20 = 40.
    const float m = engine::Clamp(10.0f + 5.0f * vis, 10.0f, 20.0f);
    const float c = 2.0f * vis * static_cast<float>(diff);
    // Zero makes every turn 0 degrees while firstStraight holds in road kind 0; the steps are
    // still counted, so planning goes on as usual.
    const float k = (roadVisType == 0 && firstStraight) ? 0.0f : 1.0f;
    float t = 0;
    if (!backToCenter) {
      const float angle = Random::U(m, engine::Clamp(m + c, 25.0f, 55.0f));
      t = angle * k;
      if (Random::Value() > 0.5f) t = -t;
      if (std::fabs(t + turnLastY) > 160.0f) t = -t;
      else if (std::fabs(t + turnLastY + turnBLastY) > 220.0f) t = -t;
    } else if (A > 40.0f) {
      // Heading more than 40 degrees away from home, the road keeps turning the same way, with t
      // positive, until it points back.
      t = Random::U(m, engine::Clamp(m + c, 35.0f, 45.0f)) * k;
    } else {
      // Roughly on course, the turn goes against the previous one, so the road winds while its
      // heading stays near home.
      t = -std::fabs(Random::U(m, engine::Clamp(m + c, 25.0f, 55.0f)) * k) * engine::Sign(turnLastY);
    }
    const float oldLast = turnLastY;
    turnBLastY = oldLast;
    turnLastY = t;
    turnSumY = t + oldLast;
    // The angle is added up and not wrapped at 360, so a full circle does not show as a jump
    // between start and target.
    targetRotation.y += t;

    turnStep = 0;
    // Rounding 0.48 times the kind gives 0, 0 and 1, so only road kind 2 has its turns shortened,
    // by one step.
    const int n = Random::R(10, 14) - engine::RoundToInt(0.48 * roadVisType);
    turnSteps = static_cast<float>(n);
    waitValue = n;
  }
}

// ---- the placement chain's base ------------------------------------------------------------

engine::Sequence RoadManager::AddRoadBuildings() { co_await engine::NextPhysicsStep(); }
// At this level the links of the chain wait a physics step and place nothing.
engine::Sequence RoadManager::AddRoadObstacles() { co_await engine::NextPhysicsStep(); }
engine::Sequence RoadManager::AddRoadTurns() { co_await engine::NextPhysicsStep(); }

// Only notes the wish; AddTownSign clears it when the sign is placed.
void RoadManager::PlaceFirstTownSign() { placingTownSign = true; }

void RoadManager::PlaceRockets() {
  // Sets the distance to the next rocket by road kind. The default case grows by 20 each time,
  // giving 70, 90, 110, and kind 1 takes half of that growth, so it gives 70 after one such pass.
  // ResetRoad returns the growth to zero.
  switch (roadVisType) {
    case 0: {
      const int diff = Car().roadDiff();
      placeRocket = diff >= 16 ? 30 : 50;
      break;
    }
    case 1:
      placeRocket = 60 + engine::RoundToInt(placeRocketDiff / 2.0);
      break;
    default:
      placeRocket = 70 + placeRocketDiff;
      placeRocketDiff += 20;
      break;
  }
}

// The common last step for all stops: place the object, put up its arrow and mark the side as
// taken. A missing object is logged but the rest still happens, so the queue is consumed and does
// not ask for the same stop again.
void RoadManager::SpawnBigStop(GameObject* stop, bool isRight, float distance, float lift, GameObject* arrow,
                               int sideTaken) {
  const float s = isRight ? 1.0f : -1.0f;
  if (!AddPointAlive()) return;
  const Transform& add = addHelper->transform();
  // 1-2. The stop beside the front plane, on that plane's recycle list.
  if (stop) {
    stop->SetActive(true);
    // Only the heading of the add point is used, so the building stands upright whatever the
    // road's tilt.
    stop->transform().SetPositionAndRotation(add.position() + s * add.right() * distance + Vec3(0, lift, 0),
                                             engine::YawOnly(add.rotation()));
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(stop);
  } else {
    engine::Log::Warning("RoadManager: no stop object linked for the ", isRight ? "right" : "left", " side");
  }
  // 3. Its arrow stands back down the road.
  PlaceStopArrow(arrow, isRight);
  // 4. The side is taken; its queue is consumed.
  if (isRight) {
    edgeRSet = borderRSet = fenceRSet = waitingBigRight = false;
    noEdgeRight = true;
    bigTypeRight = EBigPowerup::None;
    // While this is above zero MakeTurns plans no turn, which keeps the road from bending into the
    // stop.
    placingBigR = sideTaken;
  } else {
    edgeLSet = borderLSet = fenceLSet = waitingBigLeft = false;
    noEdgeLeft = true;
    bigTypeLeft = EBigPowerup::None;
    placingBigL = sideTaken;
  }
}

// The arrow goes by the plane 11 behind the front and onto that plane's list, so it disappears
// before the stop does. Without both markers in the window nothing is placed.
void RoadManager::PlaceStopArrow(GameObject* arrow, bool isRight) {
  const float s = isRight ? 1.0f : -1.0f;
  Transform* p = PlaneMarker(planeNumber - 11);
  Transform* q = PlaneMarker(planeNumber - 10);
  if (arrow && p && q) {
    // One arrow per kind: a later stop takes it off the plane it announced the last one on, so
    // that plane's recycling leaves it where it stands now; its own plane's recycling takes it off.
    for (auto& [plane, list] : obstacles) {
      // Without this the arrow would be on two lists, and recycling the older plane would hide it
      // while it announces the newer stop.
      auto it = std::find_if(list.begin(), list.end(), [arrow](const ObjectRef& r) { return r.Get() == arrow; });
      if (it != list.end()) list.erase(it);
    }
    arrow->transform().SetPositionAndRotation(p->position() + s * 0.5f * q->right(),
                                              p->rotation() * engine::Euler(0, isRight ? -115.0f : 115.0f, 0));
    arrow->SetActive(true);
    if (ObjectList* list = ObstaclesOf(planeNumber - 11)) list->push_back(arrow);
  }
}

void RoadManager::SpawnDoughnut(bool isRight) {
  GameObject* arrow = riObj ? riObj->GetDonutIndicator() : nullptr;
  SpawnBigStop((isRight ? doughnutR : doughnutL).Get(), isRight, newRoadWidth, 0, arrow, 12);
  // The side of the next shop is drawn here, as soon as this one stands.
  nextDShopRight = RandomRight();
}

void RoadManager::SpawnMotel(bool isRight) {
  SpawnBigStop((isRight ? motelR : motelL).Get(), isRight, newRoadWidth, 0, nullptr, 11);
  nextMotelRight = RandomRight();
}

void RoadManager::SpawnPolice(bool isRight) {
  SpawnBigStop((isRight ? policePatrolR : policePatrolL).Get(), isRight, newRoadWidth - 0.5f, 0.05f, nullptr, 7);
  nextPoliceRight = RandomRight();
}

// ---- big stops: queueing ---------------------------------------------------------------------

namespace {
// Only records what is wanted on a side; SpawnBigStop clears the entry once the stop stands. A
// second request for the same side replaces the first.
void Queue(RoadManager& r, bool onRight, EBigPowerup kind) {
  if (onRight) {
    r.bigTypeRight = kind;
    r.waitingBigRight = true;
  } else {
    r.bigTypeLeft = kind;
    r.waitingBigLeft = true;
  }
}
}  // namespace

void RoadManager::PlaceFuel(bool fuelOnRight) {
  Queue(*this, fuelOnRight, EBigPowerup::Gas);
  nextGasStation = 200;
}

void RoadManager::PlaceService(bool serviceOnRight) {
  if (!ScoresManager::isZenMode) {
    Queue(*this, serviceOnRight, EBigPowerup::Service);
    // Remembered so that DelayedService can hold off the next request for 100 planes.
    lastService = planeNumber;
  }
  // Takes back the request that DelayedService makes by setting this to 0, in zen mode as well.
  nextService = 1;
}

void RoadManager::PlaceDoughnut(bool shopOnRight) {
  // Zen mode skips the stop but still draws the next distance, so the count goes on and does not
  // ask again at every plane.
  if (!ScoresManager::isZenMode) Queue(*this, shopOnRight, EBigPowerup::Doughnut);
  nextDShop = Random::R(100, 200);
}

void RoadManager::PlaceMotel(bool motelOnRight) {
  Queue(*this, motelOnRight, EBigPowerup::Motel);
  nextMotel = Random::R(250, 500);
}

void RoadManager::PlaceJunkyard(bool junkyardOnRight) {
  if (!ScoresManager::isZenMode) Queue(*this, junkyardOnRight, EBigPowerup::Junkyard);
  nextJunkyard = Random::R(200, 300);
}

void RoadManager::PlacePolice(bool policeOnRight) {
  if (!ScoresManager::isZenMode) Queue(*this, policeOnRight, EBigPowerup::Police);
  nextPolice = Random::R(200, 300);
}

// ---- big stops: placing ----------------------------------------------------------------------

void RoadManager::SpawnFuel(bool isRight) {
  static constexpr int kSideTaken[] = {18, 14, 12};
  // The clamped kind indexes both tables, so an unexpected road kind falls back to the nearest
  // station.
  const int kind = std::clamp(roadVisType, 0, 2);
  if (kind != roadVisType) engine::Log::Warning("RoadManager: road kind ", roadVisType, " has no fuel station; using ", kind);
  const auto& stations = isRight ? gasStationR : gasStationL;
  // A short list gives null here, which SpawnBigStop reports while still consuming the queue.
  GameObject* station = static_cast<size_t>(kind) < stations.size() ? stations[static_cast<size_t>(kind)].Get() : nullptr;
  GameObject* arrow = (riObj && !ScoresManager::isZenMode) ? riObj->GetGasIndicator() : nullptr;
  SpawnBigStop(station, isRight, newRoadWidth, 0, arrow, kSideTaken[kind] + 2);
  nextGasStationRight = RandomRight();
}

void RoadManager::SpawnService(bool isRight) {
  GameObject* arrow = riObj ? riObj->GetServiceIndicator() : nullptr;
  SpawnBigStop((isRight ? garageR : garageL).Get(), isRight, newRoadWidth, 0, arrow, 20);
  nextServiceRight = RandomRight();
  nextService = 1;
}

void RoadManager::SpawnJunkyard(bool isRight) {
  GameObject* arrow = riObj ? riObj->GetJunkIndicator() : nullptr;
  SpawnBigStop((isRight ? junkyardR : junkyardL).Get(), isRight, newRoadWidth, 0, arrow, 22);
  nextJunkyardRight = RandomRight();
}

void RoadManager::PlaceServiceNow() {
  // A new request replaces the waiting one, so at most one sequence sets nextService.
  if (serviceDelay_) StopSequence(serviceDelay_);
  // Kept with the chain's sequences, so the end of a run stops it too: a bump late in one run
  // must not ask for a service in the next.
  serviceDelay_ = StartSequence(DelayedService());
  KeepSequence(serviceDelay_);
}

// Waits until 100 planes lie between the last queued service and the front: after a service at
// plane 250 the request is made at 350. If they already do, it is made without waiting.
engine::Sequence RoadManager::DelayedService() {
  while (planeNumber - 100 < lastService) co_await engine::NextFrame();
  nextService = 0;
}

// ---- towns -----------------------------------------------------------------------------------

namespace {
// The ten location scenes in track order; the index is the location's in the towns-visited counts.
constexpr std::string_view kLocationScenes[] = {
    "scene_desert_day", "scene_snow_day",   "scene_forest_day", "scene_japan_day",  "scene_vietnam_day",
    "scene_france_day", "scene_mars_day",   "scene_poland_day", "scene_mexico_day", "scene_ukraine_day"};
constexpr std::string_view kLocationIds[] = {"desert", "snow",   "forest", "japan",  "vietnam",
                                              "france", "mars",   "poland", "mexico", "ukraine"};
constexpr int kDesert = 0;
constexpr int kVietnam = 4;

// The whole name has to match; any other scene gives -1, and CountTown then records nothing.
int LocationOfScene(std::string_view scene) {
  for (int i = 0; i < 10; ++i)
    if (kLocationScenes[i] == scene) return i;
  return -1;
}

// Achievement identifiers of the games service's configuration, made once.
struct TownAchievements {
  std::string firstTown[10];
  std::string towns[10];
  std::string desertTownFive = GPGSIds::achievement_road_to_nowhere;
  TownAchievements() {
    for (int i = 0; i < 10; ++i) {
      firstTown[i] = GPGSNames::VisitAchievement(i);
      towns[i] = GPGSNames::FurtherAchievement(i);
    }
  }
};
// Built at the first call and kept, so the twenty-one strings are not made again at every town.
const TownAchievements& Achievements() {
  static const TownAchievements ids;
  return ids;
}

// Floor division: the section count is -1 before the first town.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

int RoadManager::SceneLocation() {
  // The scene does not change under its road: asked once, at the first town of the road's life,
  // not at every run (copying the scene's name allocates).
  if (sceneLocation_ == kLocationUnknown) sceneLocation_ = LocationOfScene(RoadsideLinks::Get().ActiveSceneName());
  return sceneLocation_;
}

void RoadManager::CountTown(int level) {
  const int location = SceneLocation();
  if (location < 0) return;
  RoadsideLinks& links = RoadsideLinks::Get();
  const TownAchievements& ids = Achievements();
  if (level == 0) links.UnlockAch(ids.firstTown[location]);
  if (level == 5 && location == kDesert) links.UnlockAch(ids.desertTownFive);
  const int before = links.TownsVisited(location);
  // Only a town at or beyond the recorded count adds progress, so driving through early towns
  // again counts nothing. With 3 recorded, level 3 stores 4 and adds one step; with 0 recorded,
  // level 2 stores 3 and adds three. One call adds at most 5.
  if (level >= before) {
    links.TownVisitAdd(location, level + 1);
    links.IncrementAch(ids.towns[location], std::clamp(level + 1 - before, 1, 5));
  }
}

// A town comes every three sections: roadDiff -1 gives level 0, 2 gives level 1 and 5 gives level
// 2. The gap fillers are placed before the side flags are cleared, because they read those flags
// to know which border rows are open.
void RoadManager::AddTownSign() {
  if (!AddPointAlive()) return;
  // 1.
  const int level = FloorDiv(Car().roadDiff() + 1, 3);
  // 2.
  CountTown(level);
  // 3.
  AddBreakFillBefore();
  const bool vietnam = SceneLocation() == kVietnam;
  WelcomeSign* sign = townSign.Get();
  if (sign) {
    // 4.
    sign->ShowTownSign(level);
    // 5.
    const Transform& add = addHelper->transform();
    Transform& t = sign->transform();
    t.SetPositionAndRotation(add.position() + Vec3(0, 0.05f, 0), engine::YawOnly(add.rotation()));
    // In this location the first town's sign stands 17 units back along the road from the front
    // plane.
    if (level == 0 && vietnam) t.SetPosition(t.position() - t.forward() * 17.0f);
    // 6.
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(sign->gameObject());
  } else {
    engine::Log::Warning("RoadManager: no town sign linked; the town goes unannounced");
  }
  // 7.
  borderStraightLeft = borderStraightRight = true;
  noEdgeLeft = noEdgeRight = true;
  fenceLSet = fenceRSet = false;
  borderLeftOccupied = borderRightOccupied = 2;
  // Clearing the flags ends the border rows at the town; in the one excepted location they run on
  // through it.
  if (!vietnam) borderLSet = borderRSet = false;
  // 8.
  if (sign) sign->gameObject()->SetActive(true);
  roadVisType = 0;
  placingTownSign = false;
  firstTownPlaced = true;
}

// Closes the gap from the last border piece to the road's present edge. A side without an open row
// has no valid end point and is left out.
void RoadManager::AddBreakFillBefore() {
  if (!AddPointAlive()) return;
  if (borderLSet) FillBreak(breakfillersL.Get(), borderLLast, addHelperLeft.Get(), -1);
  if (borderRSet) FillBreak(breakfillersR.Get(), borderRLast, addHelperRight.Get(), 1);
}

// Picks a piece by the length of the gap, sets it at the row's end and turns it towards the edge.
// An empty pool or a missing edge point leaves the gap open.
void RoadManager::FillBreak(BreakFillers* pool, const Vec3& rowEnd, GameObject* edgePoint, float side) {
  if (!pool || !edgePoint) return;
  // 1.
  const float length = engine::Distance(rowEnd, edgePoint->transform().position());
  // 2.
  GameObject* piece = pool->GetObj(length);
  if (!piece) return;
  // 3.
  const Transform& add = addHelper->transform();
  const Vec3 edge = add.position() + side * add.right() * newRoadWidth + Vec3(0, 0.1f, 0);
  Transform& t = piece->transform();
  t.SetPosition(rowEnd);
  t.LookAt(edge);
  // 4. A piece that would point back against the road stays in the pool.
  if (engine::Angle(edgePoint->transform().forward(), t.forward()) < 90.0f) {
    // The piece is switched on only now, after its direction has been checked, so a rejected one
    // does not appear for a moment.
    piece->SetActive(true);
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(piece);
  }
}

// ---- sections, caps and signs ----------------------------------------------------------------

void RoadManager::PlaceCoins() {
  placeCoinsX = 2 * Random::R(-1, 2);
  // With moreCoins set the groups come about three times as often.
  placeCoins = moreCoins ? Random::R(8, 12) : Random::R(25, 35);
}

// Entries 0 to 2 are the left signs by road kind and 3 to 5 the right ones: kind 1 uses entries 1
// and 4. Signs are single objects, so placing one again moves it.
void RoadManager::AddSpeedSign(int diff) {
  if (diff < 0 || diff > 2) {
    engine::Log::Warning("RoadManager: no speed sign for road kind ", diff);
    return;
  }
  if (!AddPointAlive()) return;
  const Transform& add = addHelper->transform();
  const float yaw = add.eulerAngles().y;
  auto place = [&](size_t entry, float side) {
    GameObject* sign = entry < speedSign.size() ? speedSign[entry].Get() : nullptr;
    if (!sign) {
      engine::Log::Warning("RoadManager: speed sign ", entry, " is not linked");
      return;
    }
    sign->SetActive(true);
    sign->transform().SetPositionAndRotation(
        add.position() + side * add.right() * newRoadWidth * 0.9f + Vec3(0, 0.05f, 0), engine::Euler(-90, yaw, 180));
    if (ObjectList* list = ObstaclesOf(planeNumber)) list->push_back(sign);
    // Names the plane whose list holds the sign, so that whoever meets the sign can find that
    // list.
    if (PlaneID* id = sign->GetComponent<PlaneID>()) id->index = planeNumber;
  };
  // A side whose edge is taken, by a big stop or a town, gets no sign.
  if (!noEdgeLeft) place(static_cast<size_t>(diff), -1);
  if (!noEdgeRight) place(static_cast<size_t>(diff) + 3, 1);
}

// The bird is moved to the right edge of the front plane. It goes on no recycle list, so passing
// planes do not hide it; ResetRoad switches it off.
void RoadManager::AddEagle() {
  GameObject* bird = eagle.Get();
  if (!bird || !AddPointAlive()) return;
  const Transform& add = addHelper->transform();
  bird->transform().SetPositionAndRotation(add.position() + add.right() * newRoadWidth, engine::YawOnly(add.rotation()));
  bird->SetActive(true);
}
