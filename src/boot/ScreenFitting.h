#pragma once
// How the interface and the menu camera fit a device's screen: the safe area as anchors, the
// canvas scaler's width-or-height match by aspect ratio, and the camera's shift on narrow, wide
// and notched screens. Plain functions, so every screen shape can be checked without a display.
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/types.h"

namespace screenfit {

struct Anchors {
  engine::Vec2 min{0};
  engine::Vec2 max{1};
};
// The safe area (pixels) as anchors of a rectangle on a canvas of W x H pixels.
Anchors SafeAreaAnchors(const engine::Rect& safeArea, float canvasWidth, float canvasHeight);

// maxMatch from an aspect of 1.56 up, minMatch at 1.28 and below, linear between.
float ScalerMatch(float aspect, float minMatch, float maxMatch);

struct CameraFit {
  engine::Vec3 cameraMove{0};  // in the camera's own axes
  bool placeBackground = false;
  engine::Vec3 backgroundPosition{0};  // local
};
CameraFit FitCamera(const engine::Rect& safeArea, float screenWidth, float screenHeight);

// major x 100000 + minor x 1000 + patch from "major.minor.patch[...]"; none when the text has
// fewer than three dot-separated whole numbers.
std::optional<int> VersionCode(std::string_view version);

}  // namespace screenfit
