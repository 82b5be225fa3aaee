#pragma once
// The later locations whose country sections run beside a slope on one side (Japan, Vietnam):
// every section begins at the switch, the slope side is drawn anew at each country start, the
// surface changer rises straight back from asphalt, the turns are planned on every front plane,
// and the road may carry a two-line marking that widens its asphalt.
#include "road/locations/LocationRoad.h"

class SlopeRoad : public LocationRoad {
 public:
  bool road2Line = false;  // scene setting: the road carries the two-line marking
  bool slopeRight = true;
  bool slopeLStarted = false, slopeRStarted = false, slopeLEnded = false, slopeREnded = false;

  engine::Vec4 GetRoadVertexColor(int type) override;
  engine::Sequence RoadTypeChanger() override;
  void PlanTurn() override;
  float WidthTarget() const override;

  // One look of the surface changer: may set `roadTypeChange`, and gives the seconds to wait
  // (0: one frame).
  float SurfaceLook();

 protected:
  void OnTownBegins() override { nextGasStation += 2; }
  void OnCountryBegins() override;
  // These towns have no exit sign: the switch begins the country section.
  void ExitTown() override {}

  // The planner's numbers by section type v (0 town, 1 country, 2 dirt).
  virtual float NormalAngle(int v, int diff) const = 0;
  // The back-to-centre range: from lo, with k added to its upper bound.
  virtual float BackLo(int v) const = 0;
  virtual float BackK(int v, int diff) const = 0;
  virtual int TurnLength(int v) const = 0;
  virtual int TurnWait(int v, int length) const = 0;
};
