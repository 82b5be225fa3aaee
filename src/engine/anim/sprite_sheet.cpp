/*
 * Maps a time to a tile number and a tile number to its texture offset, on a grid the constructor
 * keeps at 1 x 1 or more.
 */
#include "engine/anim/sprite_sheet.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

SpriteSheet::SpriteSheet(int tilesX, int tilesY, float fps) : tilesX_(tilesX), tilesY_(tilesY), fps_(fps) {
  if (tilesX_ < 1 || tilesY_ < 1) {
    Log::Warning("sprite sheet of ", tilesX, " x ", tilesY, " tiles is not a grid, using 1 x 1");
    tilesX_ = tilesY_ = 1;
  }
  // Written as a negated test so that NaN is caught too.
  if (!(fps_ > 0) || !std::isfinite(fps_)) {
    Log::Warning("sprite sheet at ", fps, " frames a second is not a rate, using 1");
    fps_ = 1;
  }
}

int SpriteSheet::TileAt(double elapsed) const {
  if (!(elapsed > 0)) return 0;
  // A hair of tolerance so that 0.5 s at 30 frames a second is frame 15, not 14.99.
  auto frame = static_cast<long long>(std::floor(elapsed * fps_ + 1e-6));
  return static_cast<int>(frame % tileCount());
}

Vec2 SpriteSheet::TileOffset(int tile) const {
  int n = tileCount();
  // Wraps negative tiles as well: on 16 tiles, -1 becomes 15.
  tile = ((tile % n) + n) % n;
  int row = tile / tilesX_;
  int column = tile - row * tilesX_;
  Vec2 size = TileSize();
  // On a 4 x 4 sheet tile 5 is row 1, column 1, giving (0.25, 0.5).
  return {size.x * static_cast<float>(column), 1.0f - size.y - size.y * static_cast<float>(row)};
}

}  // namespace engine
