#pragma once
// France: towns with exit signs, country roads a little wider and only slowly turning to gravel,
// fence lines broken every few lots, services in town and motels on dirt.
#include "road/locations/LocationRoad.h"

class FranceRoad : public LocationRoad {
 public:
  int currentFenceBreakL = 0, currentFenceBreakR = 0;
  int nextFenceBreakL = 0, nextFenceBreakR = 0;
  bool thirdlevelHouse = false;  // a third-level house stands in the current dirt section

  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override { RoadManager::PlaceRockets(); }
  float WidthTarget() const override { return standardRoadWidth + (roadVisType == 1 ? 0.5f : 0.0f); }
  // The town exit sign; the country section begins with the switch that follows.
  void AddTownSignEnd() { PlaceTownExit(); }

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterCountdowns() override;
  void OnDirtBegins() override { thirdlevelHouse = false; }
  void ExitTown() override { AddTownSignEnd(); }
};
