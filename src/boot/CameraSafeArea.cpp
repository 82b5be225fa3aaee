/*
 * Takes the camera shift and background position from the fitting function once, at Start, so
 * later screen changes do not move anything.
 */
#include "boot/CameraSafeArea.h"

#include "boot/ScreenFitting.h"
#include "engine/render/screen.h"

void CameraSafeArea::Start() {
  screenfit::CameraFit fit = screenfit::FitCamera(engine::Screen::safeArea(), static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height()));
  // The move is relative, so running it twice would add the shift twice.
  transform().Translate(fit.cameraMove, engine::Space::Self);
  if (fit.placeBackground)
    if (engine::GameObject* bg = background.Get()) bg->transform().SetLocalPosition(fit.backgroundPosition);
}
