#include "road/locations/ForestRoad.h"

const LocationRoad::Tables ForestRoad::kTables = OpenRoad::MakeTables(21, 25);
