#pragma once
// The tutorial's road: straight and bare. Its chain of per-plane steps ends at once, so nothing is
// placed beside it and its heading and width never change; the lessons put up their own objects.
#include "road/RoadManager.h"

class TutorialRoad : public RoadManager {
 public:
  engine::Sequence AddRoadBuildings() override;
};
