/*
 * Renders a camera into an off-screen target and saves the result as a PNG. LateUpdate turns a
 * pending request into the Capture sequence, which swaps the camera's target, waits for the frame
 * to be drawn, reads the pixels back and writes the file. Restore undoes the swap and is reached
 * both from Capture and from OnDisable, with capturing_ marking whether there is anything to undo.
 */
#include "devtools/CaptureScreen.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace fs = std::filesystem;

std::string CaptureScreen::ScreenShotName(int width, int height) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp takes 19 characters and a terminator.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return "screenshots/screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" + stamp + ".png";
}

// Two captures within one second share a name; the second gets a number instead of replacing the
// first.
std::string CaptureScreen::FreePath(const std::string& name) const {
  const fs::path base = fs::path(outputRoot) / name;
  std::error_code ec;
  if (!fs::exists(base, ec)) return base.string();
  const std::string stem = (base.parent_path() / base.stem()).string();
  // Numbering starts at 2, so the second capture of a second ends in "_2.png".
  for (int n = 2;; ++n) {
    const std::string candidate = stem + "_" + std::to_string(n) + ".png";
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

void CaptureScreen::LateUpdate() {
  if (engine::Input::GetKeyDown(engine::Key::P)) takeHiResShot = true;
  // The request flag stays set while a capture runs, so capturing_ is what prevents a second
  // start.
  if (!takeHiResShot || capturing_) return;
  if (!camera.Get()) camera = gameObject()->GetComponent<engine::Camera>();
  engine::Camera* cam = camera.Get();
  if (!cam) return;  // stays pending until there is a camera
  // The request is dropped here, or the warning would repeat every frame.
  if (resWidth <= 0 || resHeight <= 0) {
    engine::Log::Warning("CaptureScreen: cannot capture at ", resWidth, "x", resHeight);
    takeHiResShot = false;
    return;
  }
  StartSequence(Capture(cam));
}

// The camera goes back to its own target and field of view, also when the capture is cut short.
void CaptureScreen::Restore() {
  // Without this check a call with no capture under way would hand the camera an empty target and
  // a stale field of view.
  if (!capturing_) return;
  capturing_ = false;
  if (engine::Camera* c = camera.Get()) {
    c->SetTargetTexture(previousTarget_);
    if (changeFOV) c->fieldOfView = previousFov_;
  }
  previousTarget_.reset();
}

void CaptureScreen::OnDisable() { Restore(); }

engine::Sequence CaptureScreen::Capture(engine::Camera* cam) {
  capturing_ = true;
  auto target = std::make_shared<engine::RenderTexture>(resWidth, resHeight, 24);
  // Both values must be saved before the lines below overwrite them.
  previousTarget_ = cam->targetTexture();
  previousFov_ = cam->fieldOfView;
  if (changeFOV) cam->fieldOfView = screenFOV;
  cam->SetTargetTexture(target);
  // This frame's render pass draws the camera into the target.
  co_await engine::EndOfFrame();
  engine::Texture2D image(resWidth, resHeight);
  const bool read = target->ReadPixels(image);
  // The camera lets go of the target before it is released, and gets its own view back before the
  // slow file work.
  Restore();
  target->Release();
  takeHiResShot = false;
  if (!read) {
    engine::Log::Error("CaptureScreen: the renderer could not read the capture back; nothing written");
    co_return;
  }
  const std::string name = ScreenShotName(resWidth, resHeight);
  const std::string path = FreePath(name);
  std::error_code ec;
  // create_directories also returns false when the folder already exists, so failure is read from
  // ec instead.
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (ec || !image.WritePNG(path, true)) {
    engine::Log::Error("CaptureScreen: could not write ", path, ec ? ": " + ec.message() : std::string());
    co_return;
  }
  lastWritten = path;
  engine::Log::Info("Took screenshot to: ", path);
}
