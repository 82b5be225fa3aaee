/*
 * Fills in the default location name when none is set, then paints the car with the wreck material
 * in the caller's colour.
 */
#include "car/CarObjectFake.h"

void CarObjectFake::SetupCar(int colorID) {
  if (locName.empty()) locName = std::string(kDefaultLocation);
  Paint(kWreckMaterial, colorID, true);
}
