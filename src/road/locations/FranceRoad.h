#pragma once
// France: towns with exit signs, country roads a little wider and only slowly turning to gravel,
// trees beside the small fields, one manor to a dirt road, fence lines broken every few lots,
// services in town and motels on dirt.
#include "road/locations/LocationRoad.h"

class FranceRoad : public LocationRoad {
 public:
  int currentFenceBreakL = 0, currentFenceBreakR = 0;
  int nextFenceBreakL = 0, nextFenceBreakR = 0;
  bool thirdlevelHouse = false;  // a third-level house stands in the current dirt section
  int nextTractorL = 0, nextTractorR = 0;  // planes until a roadside tree may stand on the side
  ObjectRef trainObj;  // the dirt road's set piece

  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override { RoadManager::PlaceRockets(); }
  float WidthTarget() const override { return standardRoadWidth + (roadVisType == 1 ? 0.5f : 0.0f); }
  // The town exit sign; the country section begins with the switch that follows.
  void AddTownSignEnd();
  // The lot size class of a side on this plane.
  int LotClass(bool isRight) const;

  void PlaceDecos() override;
  void PlaceDecosStart();
  void PlaceEdge() override { Edges(false); }
  void PlaceEdgeStart() override;
  void PlaceFence() override { LayFences(roadVisType, false); }
  void PlaceFenceStart() override { LayFences(2, true); }
  void SpawnDoughnut(bool isRight) override;
  void SpawnMotel(bool isRight) override;
  void SpawnPolice(bool isRight) override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterCountdowns() override;
  void OnDirtBegins() override { thirdlevelHouse = false; }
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
  void RoadsideTree(bool isRight, const Obstacle& lot);
  void PlaceDeco(bool isRight, int e, bool preStart);
  void Edges(bool preStart);
  void LayFences(int sizeClass, bool preStart);
};
