#pragma once
// Japan: short sharp town turns of 20 degrees with long straights after them, services on country
// roads and no motels, long dirt sections, and a slope beside every country section.
#include "road/locations/SlopeRoad.h"

class JapanRoad : public SlopeRoad {
 public:
  void PlaceRockets() override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  float NormalAngle(int v, int diff) const override;
  float BackLo(int v) const override;
  float BackK(int v, int diff) const override;
  int TurnLength(int v) const override;
  int TurnWait(int v, int length) const override;
};
