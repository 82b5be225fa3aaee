/*
 * Ends the building chain after one frame, having placed nothing.
 */
#include "road/locations/TutorialRoad.h"

engine::Sequence TutorialRoad::AddRoadBuildings() { co_await engine::NextFrame(); }
