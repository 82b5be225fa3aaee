#pragma once
// Mars: long towns that grow with the run, with a town centre of domes in their middle; country
// sections of a fixed 60 planes that begin on dirt at the town's exit sign, services in town and
// motels on dirt; special edges on both sides of every plane.
#include "road/locations/LocationRoad.h"

class MarsRoad : public LocationRoad {
 public:
  int currentEdgeBreakL = 0, currentEdgeBreakR = 0;
  int nextEdgeBreakL = 0, nextEdgeBreakR = 0;
  ObjectRef trainObj;  // the set piece beside the huge farm

  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override;
  // The town exit sign: the country section begins on dirt, with stage 0's marker at the sign.
  void AddTownSignEnd();
  // The lot size class of a side on this plane, by section (the town centre in mid-town).
  int LotClass(bool isRight) const;

  void PlaceDecos() override;
  // Decorations of the road laid before the start (the edge placer hands over to it there).
  void PlaceDecosStart();
  void PlaceEdge() override;
  void PlaceEdgeStart() override;
  void PlaceFence() override;
  void PlaceFenceStart() override;
  void SpawnDoughnut(bool isRight) override;
  void SpawnMotel(bool isRight) override;
  void SpawnPolice(bool isRight) override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterCountdowns() override { RearmEdgeBreaks(false); }
  void OnTownEntered(bool preStart) override;
  void OnResetRoad() override;
  void ExitTown() override;
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;
  void PlaceLots(bool leftFree, bool rightFree) override;
  void PlaceStartLots(bool leftFree, bool rightFree) override;
  bool LaysFences() const override { return true; }
  // Out on the road the special edges keep to what the signs and stops last asked for.
  bool CopiesLotSpecEdge(bool preStart) const override { return preStart; }
  void OnLotPlaced(bool isRight, const ObstacleRecord& lot, bool preStart) override {
    if (!preStart) FenceAfterLot(isRight, lot);
  }

 private:
  // Re-arms the edge breaks of each side whose countdown has run out (all four when `all`).
  void RearmEdgeBreaks(bool all);
  // Opens both fence lines at an object's local points (-26, 0, 11) and (26, 0, 11).
  void OpenFencesAt(const engine::GameObject* at);
  void PlaceDeco(bool isRight, int e, bool preStart);
  // The normal edge piece of a side (lot and edge gates passed), its counters lowered.
  void NormalEdge(bool isRight, bool preStart);
  void LayFences(float reach, int sizeClass, bool lotGate);
};
