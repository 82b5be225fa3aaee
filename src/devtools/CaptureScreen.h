#pragma once
// High-resolution captures of a camera: "p" (or TakeHiResShot) renders the camera once at
// resWidth x resHeight and writes a PNG under "screenshots/", named by the date and time.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

class CaptureScreen : public engine::Component {
 public:
  int resWidth = 1920;
  int resHeight = 1080;
  bool changeFOV = false;
  float screenFOV = 70;
  engine::Ref<engine::Camera> camera;
  bool takeHiResShot = false;
  // The folder the "screenshots" folder lives in (the working folder unless set).
  std::string outputRoot = ".";
  // Where the last capture went; empty until one is written.
  std::string lastWritten;

  // "screenshots/screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss>.png" in local time.
  static std::string ScreenShotName(int width, int height);

  void TakeHiResShot() { takeHiResShot = true; }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Sequence Capture(engine::Camera* cam);
  std::string FreePath(const std::string& name) const;
  void Restore();
  bool capturing_ = false;
  std::shared_ptr<engine::RenderTexture> previousTarget_;
  float previousFov_ = 0;
};
