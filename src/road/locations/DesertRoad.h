#pragma once
// The desert: the forest's road with cap billboards on free sides, cacti beside every road out of
// town, and an eagle over each dirt road's start.
#include "road/locations/OpenRoad.h"

class DesertRoad : public OpenRoad {
 public:
  int nextCactiL = 0, nextCactiR = 0;
  float lastBillboard = 0;  // game-clock seconds of the last cap billboard

  // Cacti beside the road out of town, on both sides.
  void PlaceCacti();
  // A cap billboard on a free side as a cap run comes, at most one every 15 s of game time.
  void PlaceBillboards() override;

  static const Tables kTables;

 protected:
  const Tables& tables() const override { return kTables; }
  void AfterDecos() override { PlaceCacti(); }
  void OnDirtBegins() override { AddEagle(); }

 private:
  void PlaceCactus(bool isRight);
};
