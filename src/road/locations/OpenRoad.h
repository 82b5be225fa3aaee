#pragma once
// The forest, desert and snow locations: every section begins at the switch with its speed
// signs (their towns have no exit sign), and the road takes the base turns, section lengths and
// widths, a country road half a unit wider than a town's and a dirt road a whole unit.
#include "road/locations/LocationRoad.h"

class OpenRoad : public LocationRoad {
 public:
  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override { RoadManager::PlaceRockets(); }
  float WidthTarget() const override { return standardRoadWidth + 0.5f * static_cast<float>(roadVisType); }

  // The tables these locations share, with the range a due service refills the doughnut shop's
  // countdown from.
  static Tables MakeTables(int dShopRefillMin, int dShopRefillMax);

 protected:
  // These towns have no exit sign: the switch begins the country section.
  void ExitTown() override {}
};
