#pragma once
// An axis-aligned screen area in pixels, origin at the lower left.
#include "engine/core/math.h"

struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // Half-open on the far edges, so two areas that share an edge never both claim a point.
  bool Contains(engine::Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};
