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

  // ---- the lot rows beside the slope (SlopeLots.cpp) ----
  void PlaceBorder() override;
  void PlaceBorderStart() override;
  // The lot size class of a side on this plane: the first town and the first dirt lot of a side
  // are transitions to and from the slope, the slope side's own classes in between.
  int SlopeClass(bool isRight) const;
  static bool IsTransition(int k) { return k == 3 || k == 5 || k == 6 || k == 8; }
  bool SlopeSide(bool isRight) const { return isRight == slopeRight; }

  // ---- the fence rows that catch up with the road (SlopeLots.cpp) ----
  // One piece of class c joined to the side's row (or started afresh when the row is closed or
  // its end lies more than 2.8 lengths away), then a catch-up piece when the row lags behind.
  void CatchUpFence(bool isRight, int c);

 protected:
  void OnTownBegins() override { nextGasStation += 2; }
  void OnCountryBegins() override;
  // These towns have no exit sign: the switch begins the country section.
  void ExitTown() override {}

  // ---- where the two locations' lot rules differ ----
  // The lot classes of an ordinary town lot, of a country lot, and of the road before the start.
  virtual int TownClass(int cursor) const = 0;
  virtual int CountryClass(bool isRight) const = 0;
  virtual int StartClass() const = 0;
  // Whether taking a lot of class k closes the side's fence line.
  virtual bool ClearsFence(const ObstacleRecord& lot, int k) const = 0;
  // Before the start: whether the fence rule applies at all.
  virtual bool StartFenceRule() const = 0;
  // Whether a pending town sign is put up before the start.
  virtual bool StartTownSigns() const = 0;
  // A joined lot may be refused for the way it turns.
  virtual bool AcceptJoined(bool /*isRight*/, const ObstacleRecord& /*lot*/) const { return true; }
  // A lot has been put down on a side (`fresh`: it began the row).
  virtual void OnLotStood(bool /*isRight*/, const ObstacleRecord& /*lot*/, bool /*fresh*/) {}
  // The second lot after a joined one: of the same class the slope asked for, or an ordinary one.
  virtual bool SecondLotOfSlopeClass() const = 0;
  // After both sides' lots on the road / before the start.
  virtual void AfterLots() {}
  virtual void AfterStartLots(const ObstacleRecord& /*left*/, const ObstacleRecord& /*right*/) {}
  // After the town sign went up.
  virtual void OnTownSign() {}
  // The class of the catch-up piece after one of class c.
  virtual int CatchUpClass(bool /*isRight*/, int c) const { return c; }
  // Fence targets raised by 0.1 above the add point.
  virtual bool LiftFences() const { return true; }
  // A placed fence piece moved after its end point was taken.
  virtual void ShiftFence(engine::GameObject& /*piece*/, bool /*isRight*/) {}

  // The planner's numbers by section type v (0 town, 1 country, 2 dirt).
  virtual float NormalAngle(int v, int diff) const = 0;
  // The back-to-centre range: from lo, with k added to its upper bound.
  virtual float BackLo(int v) const = 0;
  virtual float BackK(int v, int diff) const = 0;
  virtual int TurnLength(int v) const = 0;
  virtual int TurnWait(int v, int length) const = 0;

 private:
  // The first lot of a free side, and the second after a joined one.
  void SlopeLots(bool isRight, float& lean);
  void StartLots(bool isRight, float& lean, ObstacleRecord& last);
  // Takes a lot of class k; copies its wishes to the side (`copy`) and applies the fence rule.
  ObstacleRecord TakeLot(bool isRight, int k, bool copy, bool fenceRule);
  void CopyLotFlags(bool isRight, const ObstacleRecord& lot);
  void MarkSlope(bool isRight);
  engine::Vec3 LotTarget(bool isRight, const ObstacleRecord& lot) const;
  void LayFencePiece(const Fence& piece, bool isRight);
};
