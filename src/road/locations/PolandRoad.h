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
  // The town exit sign; the country section begins, with stage 0's marker at the sign.
  void AddTownSignEnd();
  // Closes the gap between each open row's end and its edge point with a town gap filler.
  void AddCityBreakFillBefore();

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void OnStopAttempted(EBigPowerup kind, bool isRight) override;
  void OnStopSpawned(EBigPowerup kind, bool isRight) override;
  void PlaceBillboards() override;
  void AfterCountdowns() override;
  void OnDirtBegins() override { countryLampsR = !countryLampsR; }
  void OnTownEntered(bool preStart) override;
  void ExitTown() override;
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;

 private:
  void RearmEdgeBreaks();
};
