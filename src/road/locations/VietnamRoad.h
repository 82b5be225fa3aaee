#pragma once
// Vietnam: stops kept away from the country slope, the fuel station by the section, cacti off the
// slope, long winding dirt roads and towns as long as the country sections.
#include "road/locations/SlopeRoad.h"

class VietnamRoad : public SlopeRoad {
 public:
  int nextCactiL = 0, nextCactiR = 0;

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
  float NormalAngle(int v, int diff) const override;
  float BackLo(int v) const override;
  float BackK(int v, int diff) const override;
  int TurnLength(int v) const override;
  int TurnWait(int v, int length) const override;

 private:
  void PlaceCactus(bool isRight);
};
