/*
 * Queues the doughnut shop on the right while no stop waits there and gotDonut() is 0, and drops
 * the special edge beside a spawned fuel station.
 */
#include "road/locations/MexicoRoad.h"

void MexicoRoad::QueueDoughnut() {
  if (!waitingBigRight && Car().gotDonut() == 0) PlaceDoughnut(true);
}

void MexicoRoad::OnStopSpawned(EBigPowerup kind, bool isRight) {
  if (kind == EBigPowerup::Gas) EdgeSpecialSet(isRight) = false;
}
