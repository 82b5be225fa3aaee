#pragma once
// Japan: short sharp town turns of 20 degrees with long straights after them, services on country
// roads and no motels, long dirt sections, and a slope beside every country section. Town lots
// keep to their street (a lot turned back on the last is left out), scooters ride the pavements,
// and now and then a gate or a farm spans a dirt road.
#include "road/locations/SlopeRoad.h"

class JapanRoad : public SlopeRoad {
 public:
  engine::Quat prevRotL{1, 0, 0, 0}, prevRotR{1, 0, 0, 0};  // the side's last lot that began or joined its row
  ObjectRef overRoadObj;  // the gate over the road, the second set piece

  void PlaceRockets() override;
  void PlaceDecos() override;
  void PlaceEdge() override;
  void PlaceEdgeStart() override {}
  void PlaceFence() override;
  void PlaceFenceStart() override { PlaceFence(); }
  void SpawnDoughnut(bool isRight) override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  float NormalAngle(int v, int diff) const override;
  float BackLo(int v) const override;
  float BackK(int v, int diff) const override;
  int TurnLength(int v) const override;
  int TurnWait(int v, int length) const override;

  int TownClass(int cursor) const override;
  int CountryClass(bool isRight) const override;
  int StartClass() const override;
  bool ClearsFence(const ObstacleRecord& lot, int /*k*/) const override { return !lot.hasFence; }
  bool StartFenceRule() const override { return true; }
  bool StartTownSigns() const override { return true; }
  bool AcceptJoined(bool isRight, const ObstacleRecord& lot) const override;
  void OnLotStood(bool isRight, const ObstacleRecord& lot, bool fresh) override;
  bool SecondLotOfSlopeClass() const override { return false; }
  void AfterStartLots(const ObstacleRecord& left, const ObstacleRecord& right) override;
  int CatchUpClass(bool isRight, int c) const override;
  bool PlaceSetPiece(bool leftFree, bool rightFree) override;
  bool LaysFences() const override { return true; }
  void OnResetRoad() override;

 private:
  static int FenceClass();
  void PlaceDeco(bool isRight);
};
