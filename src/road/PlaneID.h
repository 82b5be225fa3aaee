#pragma once
// Plane marker: sits on the leading edge of one road plane (its number and surface), or rides on a
// placed pickup or sign to name the plane whose recycle list holds that object.
#include "engine/core/component.h"

class PlaneID : public engine::Component {
 public:
  int index = 0;     // plane number
  float type = 0;    // on a marker: surface under the edge, 0 asphalt or 1 dirt
};
