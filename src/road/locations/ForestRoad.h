#pragma once
// The forest: the open road with services in town, motels in the country and the later
// doughnut-shop draw after a service. Its town lots carry a town building each, its single lots
// that ask for it a front tree, and a joined lot never turns a right angle from the last one.
#include "road/locations/OpenRoad.h"

class ForestRoad : public OpenRoad {
 public:
  ObjectRef trainObj;  // the forest's second set piece
  // Rotation of each side's last lot that was shown.
  engine::Quat prevRotL = engine::IdentityQuat(), prevRotR = engine::IdentityQuat();
  // The scale of the right-hand town decorations (the left-hand ones are the models as built).
  engine::Vec3 decorRScale{-1, 1, 1};

  void PlaceDecos() override;
  // The doughnut shop stands in its side's lot row.
  void SpawnDoughnut(bool isRight) override;
  void PlaceEdgeStart() override {}  // the road before the start has no edge pieces
  void PlaceFenceStart() override { LayFences(true); }

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  bool BorderNeedsClearRay() const override { return true; }
  void BeforeTownSign() override;
  engine::GameObject* ChooseSetPiece() override;
  // Only the road before the start hands a lot's special-edge wish on: the forest's own wish is
  // a front tree.
  bool CopiesLotSpecEdge(bool preStart) const override { return preStart; }
  bool JoinedLotFits(bool isRight, const engine::GameObject& lot, bool preStart) const override;
  void OnLotPlaced(bool isRight, const Obstacle& lot, bool preStart) override;
  void OnResetRoad() override;
};
