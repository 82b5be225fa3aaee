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
  // The doughnut shop and police post stand in their side's lot row.
  void SpawnDoughnut(bool isRight) override;
  void SpawnPolice(bool isRight) override;

  // Decorations of the road laid before the start (the edge placer hands over to it there).
  void PlaceDecosStart();

  void PlaceDecos() override;
  void PlaceEdge() override;
  void PlaceEdgeStart() override;
  // No fences line these roads: the lots, edges and decorations furnish them.

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterRoadside() override { prevRoadVisType = roadVisType; }
  void ExitTown() override { AddTownSignEnd(); }
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;

 private:
  // Both edge lines of each side whose edge ray finds it clear; a fixed class pair when given.
  void LayEdges(int leftClass, int rightClass, float normalFactor, float specialFactor);
  // One side decoration of class `k`: at `factor` widths, or by the dirt rule when negative.
  void PlaceSideDeco(bool isRight, int k, float factor);
  // The centre-line decoration at the add point itself.
  void PlaceCentreDeco();
};
