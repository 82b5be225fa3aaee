#pragma once
// Small value types shared by rendering, the screen and the interface: colours, rectangles, rays.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// Linear RGBA in [0, 1] (values above 1 are allowed for light intensities). A glm vector, so
// .r .g .b .a, arithmetic and engine::Lerp(Vec4) all work.
using Color = glm::vec4;

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace colors

// 8-bit RGBA, the pixel format of textures and captures.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color32&) const = default;
};
Color32 ToColor32(const Color& c);  // clamped, rounded
Color FromColor32(Color32 c);
// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false and `out` untouched when malformed.
bool ParseHexColor(const char* text, Color& out);

// An axis-aligned rectangle; for the screen, in pixels with the origin at the lower left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box by centre and half size.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  static Bounds FromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  void Encapsulate(const Vec3& p);
  bool Contains(const Vec3& p) const;
  bool Intersects(const Bounds& o) const;
  // The box that holds this one after the affine transform `m`.
  Bounds Transformed(const Mat4& m) const;
};

}  // namespace engine
