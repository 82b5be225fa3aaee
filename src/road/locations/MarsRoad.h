#pragma once
// Mars: long towns that grow with the run, country sections of a fixed 60 planes that begin on
// dirt at the town's exit sign, services in town and motels on dirt.
#include "road/locations/LocationRoad.h"

class MarsRoad : public LocationRoad {
 public:
  int currentEdgeBreakL = 0, currentEdgeBreakR = 0;
  int nextEdgeBreakL = 0, nextEdgeBreakR = 0;

  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override;
  // The town exit sign: the country section begins on dirt, with stage 0's marker at the sign.
  void AddTownSignEnd();

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterCountdowns() override;
  void OnTownEntered(bool preStart) override;
  void ExitTown() override { AddTownSignEnd(); }
};
