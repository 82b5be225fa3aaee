/*
 * Stateless calculations on sizes and text. The functions that take a screen or canvas size return
 * their defaults when it is zero or negative, and VersionCode returns none for a code outside the
 * int range.
 */
#include "boot/ScreenFitting.h"

#include <cstdint>

#include "catalogue/SaveText.h"

namespace screenfit {

Anchors SafeAreaAnchors(const engine::Rect& safe, float w, float h) {
  if (w <= 0 || h <= 0) return {};
  // On 2000 x 1000 pixels, a safe area at x 100, 1800 wide and full height, gives min (0.05, 0)
  // and max (0.95, 1).
  return {{safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h}};
}

float ScalerMatch(float aspect, float minMatch, float maxMatch) {
  if (aspect >= 1.56f) return maxMatch;
  // An aspect of 1.42 lies halfway: 0.14 / 0.28 = 0.5.
  return engine::Lerp(minMatch, maxMatch, (aspect - 1.28f) / 0.28f);
}

CameraFit FitCamera(const engine::Rect& safe, float screenWidth, float screenHeight) {
  CameraFit fit;
  if (screenWidth <= 0 || screenHeight <= 0) return fit;
  // The left inset as a percentage of the width: 60 of 2400 pixels gives 2.5.
  float m = safe.x * 100.0f / screenWidth;
  float a = screenWidth / screenHeight;
  // These starting values serve aspects of 2.05 and up; s2, half of s, applies only when the inset
  // exceeds 3 percent.
  float s = 0.25f, s2 = 0.125f;
  if (a < 1.6f) s = -0.5f, s2 = -0.25f;
  else if (a < 1.8f) s = -0.25f, s2 = -0.125f;
  else if (a < 2.05f) s = 0, s2 = 0;
  if (m <= 0.5f) {
    fit.cameraMove = {s, 0, -0.1f};
  } else if (m <= 3) {
    fit.cameraMove = {s, 0, -0.2f};
    fit.placeBackground = true;
    fit.backgroundPosition = {-0.025f, -0.08f, 0};
  } else {
    // Insets from 3 to 8 percent blend between the two poses and larger ones hold the last: 5.5
    // gives t = 0.5 and a z move of -0.325.
    float t = engine::Clamp01((m - 3) / 5);
    fit.cameraMove = {s2, 0, engine::Lerp(-0.3f, -0.35f, t)};
    fit.placeBackground = true;
    fit.backgroundPosition = {engine::Lerp(-0.03f, -0.12f, t), engine::Lerp(-0.1f, -0.35f, t), 0};
  }
  return fit;
}

std::optional<int> VersionCode(std::string_view version) {
  auto parts = savetext::Split(version, '.');
  if (parts.size() < 3) return std::nullopt;
  auto major = savetext::ParseInt(parts[0]), minor = savetext::ParseInt(parts[1]), patch = savetext::ParseInt(parts[2]);
  if (!major || !minor || !patch) return std::nullopt;
  // Summed in 64 bits so that large parts cannot overflow before the range check. 1.2.3 gives
  // 102003; codes sort like versions only while minor stays below 100 and patch below 1000.
  int64_t code = int64_t{*major} * 100000 + int64_t{*minor} * 1000 + *patch;
  if (code < INT32_MIN || code > INT32_MAX) return std::nullopt;
  return static_cast<int>(code);
}

}  // namespace screenfit
