#include "road/locations/SnowRoad.h"

const LocationRoad::Tables SnowRoad::kTables = OpenRoad::MakeTables(15, 19);
