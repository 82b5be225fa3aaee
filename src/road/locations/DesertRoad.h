#pragma once
// The desert: the forest's road with cap billboards on free sides, cacti beside every road out of
// town, an eagle over each dirt road's start, and now and then a span over the dirt road.
#include "road/locations/OpenRoad.h"

class DesertRoad : public OpenRoad {
 public:
  int nextCactiL = 0, nextCactiR = 0;
  float lastBillboard = 0;  // game-clock seconds of the last cap billboard
  ObjectRef overRoadObj;    // the desert's second set piece, across and over the road

  // Cacti beside the road out of town, on both sides.
  void PlaceCacti();
  // A cap billboard on a free side as a cap run comes, at most one every 15 s of game time.
  void PlaceBillboards() override;
  void PlaceDecos() override;
  void PlaceEdgeStart() override { LayEdges(2, 5); }

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterDecos() override { PlaceCacti(); }
  void OnDirtBegins() override { AddEagle(); }
  void OnResetRoad() override;
  float SetPieceLift() const override { return 0; }
  engine::GameObject* ChooseSetPiece() override;
  // Now and then a taller fence.
  int FenceClass(bool preStart) override;

 private:
  void PlaceCactus(bool isRight);
};
