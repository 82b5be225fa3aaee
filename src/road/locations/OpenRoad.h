#pragma once
// The forest, desert and snow locations: every section begins at the switch with its speed
// signs (their towns have no exit sign), and the road takes the base turns, section lengths and
// widths, a country road half a unit wider than a town's and a dirt road a whole unit. Their
// roadsides share one set of rules: lots by the by-end rule from each location's cycles, a set
// piece across a dirt road now and then, one edge piece a side where the edge rays find it clear,
// and fences beside the lots that want them where the fence rays find the side clear.
#include "road/locations/LocationRoad.h"

class OpenRoad : public LocationRoad {
 public:
  engine::Sequence MakeTurns() override { return RoadManager::MakeTurns(); }
  void PlaceRockets() override { RoadManager::PlaceRockets(); }
  float WidthTarget() const override { return standardRoadWidth + 0.5f * static_cast<float>(roadVisType); }

  void PlaceBorder() override;
  void PlaceBorderStart() override;
  void PlaceEdge() override;
  void PlaceFence() override;

  // The tables these locations share, with the range a due service refills the doughnut shop's
  // countdown from and the location's town and country lot cycles (the dirt cycle is shared).
  static Tables MakeTables(int dShopRefillMin, int dShopRefillMax, const LotCycle& town, const LotCycle& country);

  static constexpr float kEdgeJoinFactor = 5;

 protected:
  // These towns have no exit sign: the switch begins the country section.
  void ExitTown() override {}
  bool LaysFences() const override { return true; }
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;

  // One edge piece on each side whose edge ray finds it clear and that is not kept edge-free:
  // the special kind where the side's lot asks for it, of the given classes.
  void LayEdges(int leftClass, int rightClass);
  // One fence piece on each side whose fence ray finds it clear and whose lot wants a fence.
  void LayFences(bool preStart);

  // ---- where the three differ ----
  // A free side must also have its lot ray clear on this very plane.
  virtual bool BorderNeedsClearRay() const { return false; }
  // Just before a town entry sign goes up on the road (not before the start).
  virtual void BeforeTownSign() {}
  // Seconds of game clock between set pieces, and how far above the add point one stands.
  virtual float SetPieceWait() const { return 60; }
  virtual float SetPieceLift() const { return 0.05f; }
  // The set piece this plane puts up (drawn here where there is a choice); null: none.
  virtual engine::GameObject* ChooseSetPiece();
  // The fence class of a side that passed its gates (drawn here where it is random).
  virtual int FenceClass(bool preStart) { return preStart ? 2 : roadVisType; }
  // Whether fence pieces are turned a little at random.
  virtual bool FenceJitter() const { return true; }
};
