#pragma once
// The screen as the game sees it: size in pixels, dots per inch (96 when unknown), the safe area
// (the full window unless a test sets one), full screen and vertical sync. The window reports its
// size here; headless runs keep the size given on the command line. It is the one size of the
// game: the renderer draws at it, the interface lays out on it and touches are placed on it.
#include <functional>
#include <optional>

#include "engine/render/types.h"

namespace engine {

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  virtual void RequestResolution(int width, int height, bool fullscreen) = 0;
  virtual void RequestFullScreen(bool fullscreen) = 0;
  virtual void RequestVSync(int count) = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static bool fullScreen();
  static int vSyncCount();

  // Changes the window (a size below 64 becomes 64); headless just records the size.
  static void SetResolution(int width, int height, bool fullscreen);
  static void SetFullScreen(bool fullscreen);
  // 0 off, 1 every refresh.
  static void SetVSyncCount(int count);

  // Tests (and odd displays) put the safe area elsewhere; nullopt returns to the full window.
  static void SetSafeAreaOverride(std::optional<Rect> area);

  // The window side.
  static void SetHost(ScreenHost* host);
  static void ReportSize(int width, int height);
  static void ReportFullScreen(bool fullscreen);
  static void ReportDpi(float dpi);  // 0 or less: unknown
  static void ReportVSync(int count);
  // Back to 1280x720, 96 dpi, windowed, no host, no safe-area override.
  static void Reset();
};

}  // namespace engine
