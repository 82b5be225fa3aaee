#pragma once
// The road generator of a track scene: one short strip of planes that slides forward under the car
// without end. Planes are laid at the front along a walking add point, recycled at the back with
// everything placed on them, and each new plane runs the placement chain that the location
// generators override (they derive from this class and replace the virtual operations).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "road/RoadLinks.h"

namespace engine {
class GameObject;
class Mesh;
class MeshCollider;
class Transform;
}  // namespace engine

class PlaneID;
class HiddenCap;
class WelcomeSign;
class BreakFillers;
class RoadIndicators;
class RoadGround;

// Kinds of large roadside stops queued on a side of the road.
enum class EBigPowerup : int { None = 0, Gas = 1, Service = 2, Doughnut = 3, Junkyard = 4, Motel = 5, Police = 6 };

class RoadManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // The scene's generator; set when it is created (and let go when it is destroyed).
  static RoadManager* Instance;

  RoadManager() = default;
  RoadManager(const RoadManager&) = delete;  // one per scene, never copied
  ~RoadManager() override;

  // ---- configuration (per scene) ----
  int planeCount = 10;
  float roadLength = 100;
  float roadStart = -30;
  float standardRoadWidth = 4;
  int roadTypeSegments = 5;
  bool dirtStart = true;
  float roadChangeTreshhold = 15;
  bool firstStraight = false;
  ObjectRef planeIDObj;  // template of a plane marker (carries a PlaneID)

  // ---- scene links ----
  ObjectRef car;             // the player car
  ObjectRef addHelper;       // the add point
  ObjectRef addHelperRight;  // children of the add point at the right and left road edge
  ObjectRef addHelperLeft;
  ObjectRef camFollower;        // road-following anchor on the centre line
  ObjectRef camFollowerHelper;  // set sideways towards the car, in its parent's frame
  engine::Ref<WelcomeSign> townSign;
  ObjectRef eagle;
  std::vector<ObjectRef> speedSign;  // 0-2 left, 3-5 right, by the kind of section that begins
  std::vector<ObjectRef> gasStationL, gasStationR;  // indexed by roadVisType
  ObjectRef garageL, garageR, doughnutL, doughnutR, motelL, motelR, junkyardL, junkyardR;
  ObjectRef policePatrolL, policePatrolR;
  engine::Ref<BreakFillers> breakfillersL, breakfillersR;
  std::vector<ObjectRef> capBillboard;
  ObjectRef gasSign, gasSignRoad, hugeFarm;

  // Taken at creation: the mesh drawn by this object's mesh renderer (made here when it has none).
  std::shared_ptr<engine::Mesh> mesh;
  // Taken at creation: this object's mesh collider, which the car's ground probes hit.
  engine::Ref<engine::MeshCollider> coll;
  // The scene's ground, rebuilt round the strip each time the mesh is handed on; none: no ground.
  engine::Ref<RoadGround> ground;

  // Neighbours reached through links (null: absent).
  RoadCarLink* carController = nullptr;        // the run controller; null: CarMovement::Instance
  RoadTrafficLink* trafficManager = nullptr;   // the scene's traffic manager
  RoadWreckLink* wreckedCarPlacer = nullptr;   // taken from this object at creation
  RoadAlertLink* sideAlerts = nullptr;         // the run screen's side alerts of the big stops
  engine::Ref<RoadIndicators> riObj;           // taken from this object at creation

  // ---- road strip and markers ----
  float planeLength = 1;
  std::vector<engine::Transform*> planeMarkers;  // planeCount + 1, made once
  std::map<int, engine::Transform*> planeIDs;    // plane number -> marker, exactly the window
  std::map<int, ObjectList> obstacles;           // recycle lists: plane number -> placed objects
  std::vector<engine::SequenceHandle> cors;      // sequences of the chain that StopRoad stops
  std::vector<engine::Vec3> verts;               // 2 x planeCount + 2 vertices, in pairs
  std::vector<engine::Vec2> uvsList;
  std::vector<engine::Vec4> colorsList;
  std::vector<uint32_t> triangles;
  int planeNumber = 0;
  int closestPlane = 0;

  // ---- turn planner ----
  engine::Vec3 startRotation{0};
  engine::Vec3 targetRotation{0};
  float turnStep = 20;
  float turnSteps = 20;
  int waitValue = 0;
  float turnLastY = 0, turnBLastY = 0, turnSumY = 0;
  bool backToCenter = false;

  // ---- surface and width ----
  int roadType = 0;
  int roadTypeChange = 0;
  int roadLevel = 0;
  bool roadRandom = false;
  bool narrowingRoad = false;
  float newRoadWidth = 4;
  float prevRoadWidth = 4;
  int roadChangeStep = -1;
  int roadChangeSteps = 6;
  float lastRoadChange = 0;
  int roadVisType = 0;  // 0 town, 1 country road, 2 dirt road

  // ---- big stops ----
  int nextGasStation = 0, nextService = 0, nextDShop = 0, nextMotel = 0, nextJunkyard = 0, nextPolice = 0;
  bool nextGasStationRight = false, nextServiceRight = false, nextDShopRight = false;
  bool nextMotelRight = false, nextJunkyardRight = false, nextPoliceRight = false;
  EBigPowerup bigTypeLeft = EBigPowerup::None, bigTypeRight = EBigPowerup::None;
  bool waitingBigLeft = false, waitingBigRight = false;
  int placingBigL = 0, placingBigR = 0;
  int lastService = 0;

  // ---- sections and caps ----
  int placeRocket = 0;
  int placeRocketDiff = 0;
  int placeCoins = 0;
  int placeCoinsX = 0;
  bool moreCoins = false;
  engine::Ref<HiddenCap> superCoin;  // the super cap of the run being laid

  // ---- town signs ----
  bool placingTownSign = false;
  bool firstTownPlaced = false;

  // ---- roadside placement state of the location generators ----
  bool borderLSet = false, borderRSet = false;
  engine::Vec3 borderLLast{0}, borderRLast{0};
  bool edgeLSet = false, edgeRSet = false;
  engine::Vec3 edgeLLast{0}, edgeRLast{0};
  bool fenceLSet = false, fenceRSet = false;
  engine::Vec3 fenceLLast{0}, fenceRLast{0};
  bool noEdgeLeft = false, noEdgeRight = false;
  bool borderStraightLeft = false, borderStraightRight = false;
  float borderLeftOccupied = 0, borderRightOccupied = 0;
  bool borderLeftFront = false, borderRightFront = false;
  bool lotLHasFence = false, lotRHasFence = false;
  bool lotLSpecEdge = false, lotRSpecEdge = false;
  int nextDecoL = 0, nextDecoR = 0;
  int brdrIndLeft = 0, brdrIndRight = 0;
  int obstacleLastSpawned = 0;
  bool obstacleOnRight = true;
  int sideL = 0, sideR = 0;
  float lastBigTreshhold = 0;
  float lastHugeFarm = 0;

  // ---- operations ----
  // Lays a fresh road and resets the generator for a new run.
  void ResetRoad();
  // Stops every sequence of the chain, then forgets them and the recycle lists.
  void StopRoad();
  // Starts the surface changer and the turn planner.
  void StartGenerate();
  // The front-plane update for the plane the advance was made for.
  engine::Sequence AddRoadPlane(int plane);

  void DeletePowerupOnPickup(int index, engine::GameObject* go);
  void DeleteRock(int index, engine::GameObject* go);
  void AddWreckToObstacles(engine::GameObject* wreckGO, engine::GameObject* wreckCanvas);
  void SetCurrentDistance(float currentDistance);
  void ResetWrecks();
  void AddNewHighScore(const ScoreData& score);

  // ---- big stops: queue one on a side (re-arming the countdown), then put it beside the front
  // plane. Zen mode queues only fuel and motels.
  void PlaceFuel(bool fuelOnRight);
  void PlaceService(bool serviceOnRight);
  void PlaceDoughnut(bool shopOnRight);
  void PlaceMotel(bool motelOnRight);
  void PlaceJunkyard(bool junkyardOnRight);
  void PlacePolice(bool policeOnRight);
  void SpawnFuel(bool isRight);
  void SpawnService(bool isRight);
  void SpawnJunkyard(bool isRight);
  // After a survived hit: a service is wanted again once 100 planes have been added since the
  // last one was queued. Restarts a delay already running.
  void PlaceServiceNow();

  // ---- towns ----
  // The welcome sign at the add point, the town counted, the border gaps closed.
  void AddTownSign();
  // Closes the gap between each side's last border block and the road edge with a filler piece.
  void AddBreakFillBefore();

  // ---- sections, caps and signs ----
  // Arms the next cap run: its lane and the planes until it starts.
  void PlaceCoins();
  // The speed signs where a section of kind `diff` (0 town, 1 country, 2 dirt) begins.
  void AddSpeedSign(int diff);
  // The desert's eagle beside the add point.
  void AddEagle();

  void MakeRoadDirt();
  void MakeRoadAsphalt();
  void ResetRoadChange(int rtp);
  void RoadNarrow();

  // The marker of a plane of the window, or null when that plane has none.
  engine::Transform* PlaneMarker(int plane) const;
  // The recycle list of a plane, or null.
  ObjectList* ObstaclesOf(int plane);

  // Whether the configuration fits a scene (enough planes for every reader of the markers);
  // `why` says what is wrong.
  bool ConfigurationFitsScene(std::string* why = nullptr) const;

  // ---- virtual operations, in slot order; the location generators replace them ----
  virtual engine::Vec4 GetRoadVertexColor(int type);
  virtual engine::Sequence AddRoadBuildings();
  virtual engine::Sequence AddRoadObstacles();
  virtual engine::Sequence AddRoadTurns();
  virtual engine::Sequence RoadTypeChanger();
  virtual void PlaceFirstTownSign();
  virtual void CheckTurnSteps();
  virtual engine::Sequence MakeTurns();
  virtual void PlaceRockets();
  virtual void SpawnDoughnut(bool isRight);
  virtual void SpawnMotel(bool isRight);
  virtual void SpawnPolice(bool isRight);
  virtual void PlaceDecos() {}
  virtual void PlaceBorder() {}
  virtual void PlaceBorderStart() {}
  virtual void PlaceEdge() {}
  virtual void PlaceEdgeStart() {}
  virtual void PlaceFence() {}
  virtual void PlaceFenceStart() {}

  // Component handlers: creation, the per-step advance, the per-frame anchor.
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // Run reset, before the pre-start road is laid: a generator puts away its own single objects.
  virtual void OnResetRoad() {}
  // The run controller the road reads: the linked one, else the scene's CarMovement.
  RoadCarLink& Car() const;
  // The add point and its edge points are scene objects; without them nothing can be laid.
  bool AddPointAlive();
  // One plane of the surface ramp: ends a ramp that has arrived, else moves one step.
  void SurfaceStep();
  // Adds a started sequence to `cors`, dropping handles of sequences that have ended.
  void KeepSequence(engine::SequenceHandle handle);
  // The service request after a bump; stopped with the road.
  engine::Sequence DelayedService();
  // Puts a stop object beside the front plane and marks the side as taken.
  void SpawnBigStop(engine::GameObject* stop, bool isRight, float distance, float lift,
                    engine::GameObject* arrow, int sideTaken);
  // A stop's arrow at the marker 11 planes back, 0.5 towards the stop's side, turned to point at it.
  void PlaceStopArrow(engine::GameObject* arrow, bool isRight);

 private:
  void Advance();
  void FollowRoad();
  // Hands the arrays to the mesh and its collider (triangles too when `withTriangles`).
  void PushMesh(bool withTriangles);
  ObjectList& NewObstacleList(int plane);
  void RecycleObstacleList(int plane);

  void FillBreak(BreakFillers* pool, const engine::Vec3& rowEnd, engine::GameObject* edgePoint, float side);
  // The town-sign achievements of the loaded location, when it is one of the ten.
  void CountTown(int level);
  // Index of the loaded location scene in track order, -1 for any other scene.
  int SceneLocation();
  static constexpr int kLocationUnknown = -2;
  int sceneLocation_ = kLocationUnknown;
  std::vector<std::map<int, engine::Transform*>::node_type> spareIDs_;  // planeIDs' nodes between runs

  engine::SequenceHandle serviceDelay_;
  bool created_ = false;
  bool addPointLost_ = false;
  engine::GameObject* markerRoot_ = nullptr;
  std::vector<std::map<int, ObjectList>::node_type> spareLists_;  // recycled list storage
};
