#pragma once
// Vietnam: stops kept away from the country slope, the fuel station by the section, cacti off the
// slope, long winding dirt roads and towns as long as the country sections.
#include "road/locations/SlopeRoad.h"

class VietnamRoad : public SlopeRoad {
 public:
  int nextCactiL = 0, nextCactiR = 0;
  int lastRoadType = 0;    // the section type of the previous plane the border step handled
  bool emptyPost = false;  // the next plain pair of edges is of the second kind

  void PlaceDecos() override;
  void PlaceEdge() override;
  void PlaceEdgeStart() override;
  void PlaceFence() override;
  void PlaceFenceStart() override { PlaceFence(); }
  // The doughnut shop stands clear of the last one's end, and the lots after it start afresh.
  void SpawnDoughnut(bool isRight) override;

  void PlaceRockets() override;
  // Cacti beside the road: on the pre-start road, off the slope in the country, both sides on dirt.
  void PlaceCacti();

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void BeforeSideAttempt(EBigPowerup kind) override;
  bool FuelStationSide() override;
  void OnStopSpawned(EBigPowerup kind, bool isRight) override;
  // Both fence lines stay open: the fence step joins every plane.
  void BeforeRoadside() override { fenceLSet = fenceRSet = true; }
  void AfterDecos() override { PlaceCacti(); }
  int TownClass(int cursor) const override;
  int CountryClass(bool isRight) const override;
  int StartClass() const override { return 5; }
  bool ClearsFence(const ObstacleRecord& /*lot*/, int k) const override { return IsTransition(k); }
  bool StartFenceRule() const override { return false; }
  bool StartTownSigns() const override { return false; }
  bool SecondLotOfSlopeClass() const override { return true; }
  void AfterLots() override;
  void AfterStartLots(const ObstacleRecord&, const ObstacleRecord&) override { lastRoadType = 0; }
  void OnTownSign() override { fenceLSet = fenceRSet = true; }
  bool LiftFences() const override { return false; }
  void ShiftFence(engine::GameObject& piece, bool isRight) override;
  bool LaysFences() const override { return true; }
  float NormalAngle(int v, int diff) const override;
  float BackLo(int v) const override;
  float BackK(int v, int diff) const override;
  int TurnLength(int v) const override;
  int TurnWait(int v, int length) const override;

 private:
  void PlaceCactus(bool isRight);
  // The fence class of a side by section and slope, or -1: no piece (`stop`: none on this plane).
  int FenceClassOf(bool isRight, bool& stop) const;
};
