#pragma once
// The snow location: the open road with services in town and motels in the country.
#include "road/locations/OpenRoad.h"

class SnowRoad : public OpenRoad {
 public:
  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
};
