#pragma once
// The forest: the open road with services in town, motels in the country and the later
// doughnut-shop draw after a service.
#include "road/locations/OpenRoad.h"

class ForestRoad : public OpenRoad {
 public:
  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
};
