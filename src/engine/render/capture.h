#pragma once
// Screen captures to PNG files.
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class ScreenCapture {
 public:
  // Writes the screen to `path` as PNG after this frame's rendering, at `superSize` times the
  // screen's resolution (the cameras render again at that size). Missing folders are created.
  static void CaptureScreenshot(const std::string& path, int superSize = 1);
  // The frame as rendered so far (call from an end-of-frame sequence for the whole frame).
  // False when there is no render system or its device cannot read.
  static bool ReadScreen(Texture2D& out);
};

}  // namespace engine
