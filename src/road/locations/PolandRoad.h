#pragma once
// Poland: the model of the family. Its sections begin with the town's exit sign (the exit-start
// switch), caps come with billboards out of town, and its own section lengths grow faster.
#include "road/locations/LocationRoad.h"

class PolandRoad : public LocationRoad {
 public:
  // ---- own state ----
  float lastBillboard = 0;  // game-clock seconds of the last cap billboard
  int currentEdgeBreakL = 0, currentEdgeBreakR = 0;
  int nextEdgeBreakL = 0, nextEdgeBreakR = 0;
  bool countryLampsR = false;  // side of the dirt sections' special edges and lamps
  ObjectRef trainObj;          // the train-crossing set piece
  engine::Ref<BreakFillers> cityBreakfillersL, cityBreakfillersR;  // town gap fillers (either may be absent)

  void PlaceRockets() override;
  // The doughnut shop, police post and motel stand in their side's lot row.
  void SpawnDoughnut(bool isRight) override;
  void SpawnMotel(bool isRight) override;
  void SpawnPolice(bool isRight) override;
  // The town exit sign; the country section begins, with stage 0's marker at the sign.
  void AddTownSignEnd();
  // Closes the gap between each open row's end and its edge point with a town gap filler.
  void AddCityBreakFillBefore();
  // Decorations of the road laid before the start (the edge placer hands over to it there).
  void PlaceDecosStart();

  void PlaceDecos() override;
  void PlaceEdge() override;
  void PlaceEdgeStart() override { PlaceDecosStart(); }
  void PlaceFence() override { LayFences(1.4f, roadVisType); }
  void PlaceFenceStart() override { LayFences(1.0f, 2); }

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void OnStopAttempted(EBigPowerup kind, bool isRight) override;
  void OnStopSpawned(EBigPowerup kind, bool isRight) override;
  void PlaceBillboards() override;
  void AfterCountdowns() override;
  void OnDirtBegins() override { countryLampsR = !countryLampsR; }
  // A new run starts with the train and the town fillers put away, as the other pools are.
  void OnResetRoad() override;
  void OnTownEntered(bool preStart) override;
  void ExitTown() override;
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;
  bool LaysFences() const override { return true; }

 private:
  void RearmEdgeBreaks();
  // One fence piece a side where the fence rays find the side clear.
  void LayFences(float reach, int sizeClass);
  // The normal edge class of a side: by section, the country's by the side's edge break.
  int NormalEdgeClass(bool isRight) const;
  // One decoration on a side of entry `e` of its cycle, at the section's distance.
  void PlaceDeco(bool isRight, int e, bool preStart);
};
