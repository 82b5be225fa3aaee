/*
 * Passes screenshot requests and screen reads on to the current render system; without one, a
 * screenshot is dropped with a warning in the log and a read returns false.
 */
#include "engine/render/capture.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
  RenderSystem* rs = RenderSystem::Current();
  if (!rs) {
    Log::Warning("no renderer: the capture to '", path, "' is not written");
    return;
  }
  rs->RequestCapture(path, superSize);
}

bool ScreenCapture::ReadScreen(Texture2D& out) {
  RenderSystem* rs = RenderSystem::Current();
  return rs && rs->device().ReadPixels(nullptr, out);
}

}  // namespace engine
