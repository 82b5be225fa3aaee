#pragma once
// The snow location: the open road with services in town and motels in the country, its set
// piece the snowed-in farm, its fences straight along the road.
#include "road/locations/OpenRoad.h"

class SnowRoad : public OpenRoad {
 public:
  void PlaceDecos() override;
  void PlaceEdgeStart() override { LayEdges(2, 5); }

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  float SetPieceWait() const override { return 90; }
  bool FenceJitter() const override { return false; }
};
