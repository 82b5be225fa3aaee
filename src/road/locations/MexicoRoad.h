#pragma once
// Mexico: Ukraine's roads, with the doughnut shop always on the right and a fuel station that
// closes the special edge line of its side.
#include "road/locations/UkraineRoad.h"

class MexicoRoad : public UkraineRoad {
 protected:
  void QueueDoughnut() override;
  void OnStopSpawned(EBigPowerup kind, bool isRight) override;
};
