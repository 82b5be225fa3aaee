#pragma once
// The family of location generators over RoadManager. Each plane after the start runs one chain of
// steps, each a timed sequence one physics step after the last: the stops step (big stops queued and
// put down, gas signs, occupancy rays, then the roadside rows), the obstacles step (cap runs and the
// section switch), and the turns step (surface ramp, heading, width). The rules live here once, for
// both sides of the road; a location keeps its numbers as constant tables (`Tables`) and overrides
// the few hooks where its rules differ.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "road/RoadManager.h"
#include "road/roadside/ObstacleManager.h"

class LocationRoad : public RoadManager {
 public:
  using ObstacleRecord = Obstacle;
  // How the section switch begins each kind of section.
  enum class SwitchKind {
    ExitStart,  // the town exit sign of the border step begins the country section
    ExitSign,   // towns have exit signs; the switch itself begins the country section
    ThreeStart, // towns have no exit sign; the switch begins every section, with its speed signs
  };

  // One row of the stop choice: the kind and the section type it is due on (-1: any).
  struct StopRow {
    EBigPowerup kind;
    int section;
  };

  // The turn planner's numbers, by section type (0 town, 1 country, 2 dirt). Ranges are inclusive.
  struct TurnTable {
    std::array<int, 3> stepsMin, stepsMax;  // length of a turn in planes
    std::array<int, 3> wait;                // planes before the next turn; -1: the turn's length
    // The sharp dirt bend after a small turn: a float from `sharpLo` to
    // clamp(c + sharpPerDiff x roadDiff, 0, sharpCap), with c an integer from sharpCMin to sharpCMax.
    float sharpLo;
    int sharpCMin, sharpCMax;
    float sharpPerDiff, sharpCap;
  };

  // The lot-size class of each lot cursor (0 to 47), by section type; the dirt cycle also serves
  // the road laid before the start.
  static constexpr int kLotCycleLength = 48;
  using LotCycle = std::array<int, kLotCycleLength>;

  struct Tables {
    std::span<const StopRow> stops;  // the stop choice, first due row wins
    SwitchKind switchKind;
    TurnTable turns;
    float townRowZ;  // the row ends at a town sign: its local points (-x, 0, z) and (x, 0, z)
    std::array<LotCycle, 3> lotCycles;  // town, country, dirt
    // A lot further than this many of its lengths from its row's end starts afresh at its place.
    float gapFactor;
    // Before the start, a lot that ends its row is put at its place, and a joined one is not
    // checked for facing the road.
    bool startLotsByEnd;
    // Every plane's lots go by the rule above, not only those before the start.
    bool lotsByEnd = false;
    // The border step lines the road with lots from the cycles above (false: it puts up only the
    // town signs and set pieces of the location).
    bool placesLots = true;
    // The big gas sign stands this far beyond the road's edge.
    float gasSignOffset = 0.2f;
    // A due repair service pushes a doughnut shop about due back to a countdown in this range.
    int dShopRefillMin = 15, dShopRefillMax = 19;
    // The fence step runs only out of town.
    bool fenceOutOfTown = false;
    // The switch into a section clears the fence lines with the edges and rows (exit-start kind),
    // and the switch into dirt puts up the pair of dirt speed signs instead of one over the road.
    bool startClearsFences = false, dirtSpeedSignPair = false;
    // The three-start switch clears the lot rows and fences with the edges at each start.
    bool startClearsRows = true;
    // The surface step of the later locations: capped at 5, no rule of its own for a level.
    bool surfaceCappedAt5 = false;
    // The heading step counts the wait down on held planes as well.
    bool waitOnHolds = false;
    // The x of the row ends at a town sign (see townRowZ).
    float townRowX = 4;
    // Lot classes the location asks for beyond its cycles (its own lot rules), checked in its pool.
    std::span<const int> moreLotClasses = {};
  };

  static constexpr int kWaitTurnLength = -1;
  // Physics layer of roadside things that keep a big stop or a lot away (the side rays' mask).
  static constexpr int kBorderLayer = 12;
  static constexpr uint32_t kBorderMask = 1u << kBorderLayer;
  static constexpr float kSideRayLength = 30;

  // ---- scene objects ----
  ObjectRef townSignEnd;  // the town exit sign

  // ---- the special edge lines (their pieces come with the road edges) ----
  bool edgeSLSet = false, edgeSRSet = false;
  engine::Vec3 edgeSLLast{0}, edgeSRLast{0};
  // The decoration cursors into the location's decor cycles; they carry over between runs.
  int decorIndexL = 0, decorIndexR = 0;

  // ---- virtual operations of the chain ----
  engine::Sequence AddRoadBuildings() override;
  engine::Sequence AddRoadObstacles() override;
  engine::Sequence AddRoadTurns() override;
  void CheckTurnSteps() override;
  engine::Sequence MakeTurns() override;
  void PlaceBorder() override;
  void PlaceBorderStart() override;

  // The lean of a plane's fresh lots towards a turn that has been planned but has not begun.
  float Lean() const;
  // One lot of the side's cycle at its cursor, placed by the row rules; `lean` is the plane's lean,
  // cleared by a straight lot. `preStart`: the road laid before the start (the dirt cycle).
  void PlaceLot(bool isRight, float& lean, bool preStart);
  // Shows a placed lot and takes its side: the row goes on from its end when it can be continued.
  void CommitLot(bool isRight, const ObstacleRecord& lot);
  // One lot of class k on a side by the location's row rules (`PlaceLot` takes k from the cycles);
  // the record taken goes to `taken`. True when the lot was placed.
  bool PlaceLotOfClass(bool isRight, int k, float& lean, bool preStart, ObstacleRecord* taken = nullptr);
  // A special lot without a fence, standing, lets its side's fence line go on from its end.
  void FenceAfterLot(bool isRight, const ObstacleRecord& lot);

  // The steps themselves, once, as the chain's sequences run them (tests call them directly).
  void StopsStep();
  void ObstaclesStep();
  void TurnsStep();
  // Plans the next turn from the current state (the planner calls it when a turn has run out).
  virtual void PlanTurn();
  // The half-width the periodic width check aims at.
  virtual float WidthTarget() const { return standardRoadWidth; }

  SwitchKind switchKind() const { return tables().switchKind; }

  // The name a stop kind goes by in the log.
  static std::string_view StopName(EBigPowerup kind);
  // The name a section type goes by in the log.
  static std::string_view SectionName(int type);

 protected:
  virtual const Tables& tables() const = 0;

  // ---- hooks where a location's rules differ ----
  // The stops step's doughnut attempt (the shop's side; only while the car carries no doughnut).
  virtual void QueueDoughnut();
  // After a place operation of the stop choice was called for `kind` on a side.
  virtual void OnStopAttempted(EBigPowerup /*kind*/, bool /*isRight*/) {}
  // After a waiting big stop of `kind` was spawned on a side.
  virtual void OnStopSpawned(EBigPowerup /*kind*/, bool /*isRight*/) {}
  // The side a stop of `kind` is queued on may be set just before the side attempt.
  virtual void BeforeSideAttempt(EBigPowerup /*kind*/) {}
  // The side of the coming fuel station, ten planes before it.
  virtual bool FuelStationSide();
  // After the spawns, before the roadside rows.
  virtual void BeforeRoadside() {}
  // Right after the obstacles step's decorations (the cactus placers).
  virtual void AfterDecos() {}
  // Cap billboards, between the occupancy rays and the spawns.
  virtual void PlaceBillboards() {}
  // After the roadside rows of the plane, before the countdowns.
  virtual void AfterRoadside() {}
  // After the countdowns.
  virtual void AfterCountdowns() {}
  // The switch into a dirt section (after the width change).
  virtual void OnDirtBegins() {}
  // The three-start switch begins a town / a country section (after the section type is set).
  virtual void OnTownBegins() {}
  virtual void OnCountryBegins() {}
  // A town entry has put up its sign; `preStart` on the road laid before the start.
  virtual void OnTownEntered(bool /*preStart*/) {}
  // The town exit at stage 0 (the exit sign and what comes with it).
  virtual void ExitTown() = 0;
  // A set piece across both sides instead of this plane's lots; true when one was put up.
  virtual bool PlaceSetPiece(bool /*leftFree*/, bool /*rightFree*/) { return false; }
  // The lots of a plane's free sides, after the town sign and the set piece; `PlaceStartLots` on
  // the road laid before the start. By default the cycles of the tables by the town roads' rules.
  virtual void PlaceLots(bool leftFree, bool rightFree);
  virtual void PlaceStartLots(bool leftFree, bool rightFree);
  // Whether this location lays fence pieces (all three fence classes then must exist).
  virtual bool LaysFences() const { return false; }
  // The lot rules' hooks: whether a lot taken hands its special-edge wish on to the edges; whether
  // a lot joined to its row by the by-end rule may stand; what comes with a lot once it stands.
  virtual bool CopiesLotSpecEdge(bool /*preStart*/) const { return true; }
  virtual bool JoinedLotFits(bool /*isRight*/, const engine::GameObject& /*lot*/, bool /*preStart*/) const {
    return true;
  }
  virtual void OnLotPlaced(bool /*isRight*/, const Obstacle& /*lot*/, bool /*preStart*/) {}

  void OnResetRoad() override;

  // ---- shared rules ----
  // Sets the front plane's section type, and logs when a new kind of section begins.
  void BeginSection(int type);
  // The town entry: the welcome sign, the rows opened at it, the heading held, both lot cursors.
  void TownEntry(bool preStart);
  // The exit sign at the add point with the rows opened beyond it; the country section begins.
  void PlaceTownExit();
  // A set piece at the add point with its yaw, both sides taken and held straight, the road's
  // edges off; the rows go on from its local points (-x, 0, z) and (x, 0, z).
  void StandSetPiece(engine::GameObject& piece, float x, float z);
  // A section marker of `stage` at the add point, on the front plane's list.
  void PlaceSectionMarker(int stage);
  // Shows a single roadside object at a point, turned by (-90, yaw, 180), on the front plane's list.
  void ShowAt(engine::GameObject* object, const engine::Vec3& at);
  // Puts an object on the front plane's recycle list, naming the plane on its PlaneID.
  void ListOnFrontPlane(engine::GameObject* object);
  // The point beside the add point on side s (+1 right, -1 left) at `distance`.
  engine::Vec3 Beside(float s, float distance) const;
  // Whether a ray from the add point along its right axis (s = +1) or against it hits layer 12.
  bool SideRayHits(float s) const;
  // The side fields of a pair, by side.
  bool& NoEdge(bool isRight) { return isRight ? noEdgeRight : noEdgeLeft; }
  int& NextDeco(bool isRight) { return isRight ? nextDecoR : nextDecoL; }
  bool& LotSpecEdge(bool isRight) { return isRight ? lotRSpecEdge : lotLSpecEdge; }
  bool& EdgeSpecialSet(bool isRight) { return isRight ? edgeSRSet : edgeSLSet; }
  bool& RowSet(bool isRight) { return isRight ? borderRSet : borderLSet; }
  engine::Vec3& RowEnd(bool isRight) { return isRight ? borderRLast : borderLLast; }
  int& LotCursor(bool isRight) { return isRight ? brdrIndRight : brdrIndLeft; }
  bool& BorderStraight(bool isRight) { return isRight ? borderStraightRight : borderStraightLeft; }
  bool& LotHasFence(bool isRight) { return isRight ? lotRHasFence : lotLHasFence; }
  float& Occupied(bool isRight) { return isRight ? borderRightOccupied : borderLeftOccupied; }
  static float Side(bool isRight) { return isRight ? 1.0f : -1.0f; }

 public:
  // ---- the roadside rows: edges, fences and decorations (written in RoadsideRows.cpp) ----
  // One row of pieces on one side: its end, and whether the next piece may continue from it.
  struct Line {
    bool& set;
    engine::Vec3& end;
  };
  Line EdgeLine(bool isRight) { return {isRight ? edgeRSet : edgeLSet, isRight ? edgeRLast : edgeLLast}; }
  Line SpecialEdgeLine(bool isRight) { return {EdgeSpecialSet(isRight), isRight ? edgeSRLast : edgeSLLast}; }
  Line FenceRow(bool isRight) { return {isRight ? fenceRSet : fenceLSet, isRight ? fenceRLast : fenceLLast}; }
  // Beside the add point on side s at `dis` road widths (times `jitter`), raised by 0.1.
  engine::Vec3 RowTarget(float s, float dis, float jitter = 1) const;
  // Stands an object at a point with the add point's heading plus `yaw` degrees, upright.
  void PoseFresh(engine::GameObject& object, const engine::Vec3& at, float yaw = 0) const;
  // Stands an object at `from`, upright, its forward axis towards `to` seen from above.
  void PoseJoined(engine::GameObject& object, const engine::Vec3& from, const engine::Vec3& to) const;
  // Whether a ray from the add point to side s hits anything on the layers of `mask`.
  bool RayHits(float s, uint32_t mask) const;
  // Shows a placed piece on the front plane's list.
  void ShowListed(engine::GameObject& object);
  // A tree from the front-tree pool at a lone lot's far corner (mirrored on the left), under the lot
  // and on the front plane's list.
  void PutFrontTree(bool isRight, const Obstacle& lot);
  // The three ways an edge piece goes onto its line; true when it was put down.
  // Joined unless too far (beyond `factor` lengths) or too near (within one length) or turned
  // 90 degrees or more from the road.
  bool JoinEdgeAngleLimited(const Edge& piece, Line line, float s, float factor);
  // A continuing piece only ever starts its line afresh; a closing one stands and closes it.
  bool JoinEdgeRestart(const Edge& piece, Line line, float s, bool jitter);
  // Joined unless too far (beyond `factor` lengths, fresh) or too near (skipped).
  // `jitter`: the target moved out or in by up to 3 %; `lift`: raised by 0.1 above the add point.
  bool JoinEdgePlain(const Edge& piece, Line line, float s, float factor, bool jitter = false, bool lift = true);
  // A fence piece: fresh beyond 2.8 lengths, joined beyond `reach` lengths, else none; left
  // pieces mirrored, and turned by up to 5 degrees either way unless `jitter` is off. True when
  // it was laid.
  bool JoinFence(const Fence& piece, Line row, float s, float reach, bool jitter = true);
  // A decoration on side s (0: the add point itself) at `factor` road widths, with the add
  // point's heading, shown on the front plane's list.
  void PlaceDecoration(engine::GameObject* object, float s, float factor);
  // The decoration gate of a side: no big stop, an edge, and its countdown run out.
  bool DecoGateOpen(bool isRight) const;
  // Keeps the two decoration cursors apart and inside a cycle of `length` entries.
  static void DecoCursorCheck(int& left, int& right, int length);
  // The roadside pool the rows take from: null, said once, when it lacks a class this location
  // asks for (a short pool would leave holes or stall a side for the whole run).
  ObstacleManager* RowPool();
  // What a pool lacks of this location's classes, or "" when it has them all.
  std::string MissingRowClasses(const ObstacleManager& pool) const;
  // A big stop standing in its side's lot row: at `width` road widths, turned to face its place
  // when the row's end lies more than `facing` from it, taking `frontage` of the row.
  struct RowStop {
    float width, facing, frontage;
  };
  // Puts a stop at its row's end (or at its place when the row is closed) and opens the row at
  // the end of its frontage. `backwards`: a stop that would face 90 degrees or more from the road
  // keeps the road's heading instead.
  void PutStopInRow(engine::GameObject* stop, bool isRight, const RowStop& row, bool backwards);
  // Empties a side's queue of big stops.
  void ClearQueue(bool isRight);
  // The police post in its side's lot row: the side held, the heading kept, no edge beside it.
  void PutPoliceInRow(bool isRight);
  static constexpr int kDecorCycleLength = 15;
  static constexpr float kFenceJoinFactor = 2.8f;
  static constexpr int kEdgeLayer = 13, kFenceLayer = 14;
  static constexpr uint32_t kEdgeMask = 1u << kEdgeLayer, kFenceMask = 1u << kFenceLayer;

 protected:

 private:
  // The stops step's parts.
  void ChooseStop();
  bool Due(const StopRow& row) const;
  // Queues `kind` on the side its side flag names, unless that side already waits.
  void SideAttempt(EBigPowerup kind);
  void CallPlace(EBigPowerup kind, bool isRight);
  void FuelSigns();
  void OccupancyRays();
  void SpawnWaiting(bool isRight);
  bool StopStands(EBigPowerup kind, bool isRight) const;
  // The obstacles step's parts.
  void CapBranch();
  void SectionSwitch();
  void SwitchExitStart(int stage);
  void SwitchExitSign(int stage);
  void SwitchThreeStart(int stage);
  // The turns step's parts.
  void SurfaceStepOfLevel();
  void SurfaceStepCapped();
  void HeadingStep();
  float NormalTurn(int v, int diff) const;


  int loggedSection_ = -1;  // the section type last announced in the log this run
  uint32_t missingLotClasses_ = 0;  // size classes already reported as having no lots
  const ObstacleManager* checkedPool_ = nullptr;  // the pool last checked for this location's classes
  bool poolRefused_ = false;
};
