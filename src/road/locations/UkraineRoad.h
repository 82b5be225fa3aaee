#pragma once
// Ukraine: towns with exit signs, the switch itself begins each country section; services and
// motels on country roads, a ramp back to asphalt before each town, longer and gentler turns.
// Mexico is this generator with two differences of its own.
#include "road/locations/LocationRoad.h"

class UkraineRoad : public LocationRoad {
 public:
  int prevRoadVisType = 0;  // the section type of the previous front plane

  // The town exit sign; the country section begins with the switch that follows.
  void AddTownSignEnd();
  // No motel stands on these roads: the queued one is let go, and both sides are held briefly.
  void SpawnMotel(bool isRight) override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterRoadside() override { prevRoadVisType = roadVisType; }
  void ExitTown() override { AddTownSignEnd(); }
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;
};
