#pragma once
// The seasonal Japan scene's road: Japan's, unchanged.
#include "road/locations/JapanRoad.h"

class HanamiRoad : public JapanRoad {};
