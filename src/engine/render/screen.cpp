/*
 * Holds the one process-wide screen state and answers the getters from it. With a host set, the
 * resolution, full screen and vsync setters only send it a request, and the stored values change
 * when the Report functions are called; without a host they are written at once. So a getter read
 * straight after a setter may still give the old value.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
struct State {
  int width = 1280, height = 720;
  float dpi = 96;
  bool fullscreen = false;
  int vsync = 1;
  std::optional<Rect> safeArea;
  ScreenHost* host = nullptr;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullscreen; }
int Screen::vSyncCount() { return S().vsync; }

Rect Screen::safeArea() {
  // Without an override the area is worked out from the current size on each call, so it follows
  // every resize.
  if (S().safeArea) return *S().safeArea;
  return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
  // Each side is raised on its own: 50x720 becomes 64x720.
  if (width < 64 || height < 64) {
    Log::Warning("screen size ", width, "x", height, " raised to at least 64x64");
    width = std::max(width, 64);
    height = std::max(height, 64);
  }
  if (S().host) {
    S().host->RequestResolution(width, height, fullscreen);
  } else {
    S().width = width;
    S().height = height;
    S().fullscreen = fullscreen;
  }
}

void Screen::SetFullScreen(bool fullscreen) {
  if (S().host) S().host->RequestFullScreen(fullscreen);
  else S().fullscreen = fullscreen;
}

void Screen::SetVSyncCount(int count) {
  count = std::clamp(count, 0, 4);
  if (S().host) S().host->RequestVSync(count);
  else S().vsync = count;
}

void Screen::SetSafeAreaOverride(std::optional<Rect> area) { S().safeArea = area; }
void Screen::SetHost(ScreenHost* host) { S().host = host; }
void Screen::ReportSize(int width, int height) {
  // A reported size of zero is stored as 1, so code dividing by the width or height never meets a
  // zero.
  S().width = std::max(width, 1);
  S().height = std::max(height, 1);
}
void Screen::ReportFullScreen(bool fullscreen) { S().fullscreen = fullscreen; }
void Screen::ReportDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 96.0f; }
void Screen::ReportVSync(int count) { S().vsync = count; }
void Screen::Reset() { S() = State{}; }

}  // namespace engine
