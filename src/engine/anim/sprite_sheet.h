#pragma once
// Frames of a sprite sheet: a grid of tiles read left to right, top row first, at a frame rate,
// repeating. Gives the tile for a time and the texture offset and scale that show it (texture
// space has v = 0 at the bottom, so the top row sits at 1 - tile height).
#include "engine/core/math.h"

namespace engine {

class SpriteSheet {
 public:
  // Bad sizes or rates fall back to 1 tile / 1 frame a second with a log line.
  SpriteSheet(int tilesX = 4, int tilesY = 4, float fps = 30);

  int tilesX() const { return tilesX_; }
  int tilesY() const { return tilesY_; }
  float fps() const { return fps_; }
  int tileCount() const { return tilesX_ * tilesY_; }

  // The tile shown `elapsed` seconds after the sheet started.
  int TileAt(double elapsed) const;
  Vec2 TileSize() const { return {1.0f / static_cast<float>(tilesX_), 1.0f / static_cast<float>(tilesY_)}; }
  Vec2 TileOffset(int tile) const;

 private:
  int tilesX_, tilesY_;
  float fps_;
};

}  // namespace engine
