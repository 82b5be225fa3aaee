/*
 * Converts colours between floats, bytes and hex text, and does the arithmetic of axis-aligned
 * boxes kept as centre and half size.
 */
#include "engine/render/types.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

Color32 ToColor32(const Color& c) {
  // Clamping first keeps light intensities above 1 from wrapping in the byte; 0.5 becomes 127.5
  // and rounds to 128.
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Color FromColor32(Color32 c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

bool ParseHexColor(const char* text, Color& out) {
  if (!text) return false;
  if (*text == '#') ++text;
  size_t n = std::strlen(text);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n; i += 2) {
    int v = 0;
    for (size_t k = 0; k < 2; ++k) {
      char ch = text[i + k];
      int d = (ch >= '0' && ch <= '9') ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) return false;
      v = v * 16 + d;
    }
    bytes[i / 2] = static_cast<uint8_t>(v);
  }
  out = FromColor32({bytes[0], bytes[1], bytes[2], bytes[3]});
  return true;
}

// The box's present extent always counts, so growing a default Bounds keeps the origin inside.
void Bounds::Encapsulate(const Vec3& p) {
  Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  *this = FromMinMax(lo, hi);
}

bool Bounds::Contains(const Vec3& p) const {
  Vec3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Boxes overlap when their centres are no further apart on each axis than the half sizes added;
// touching faces count.
bool Bounds::Intersects(const Bounds& o) const {
  Vec3 d = glm::abs(o.center - center), e = extents + o.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
  // The centre moves with the matrix; the half size is the absolute matrix times the half size.
  Vec3 c = Vec3(m * Vec4(center, 1));
  // Absolute values add up each axis's full reach: a quarter turn about z takes half sizes (2, 1,
  // 0) to (1, 2, 0).
  Vec3 e{0};
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) e[row] += std::abs(m[col][row]) * extents[col];
  return {c, e};
}

}  // namespace engine
