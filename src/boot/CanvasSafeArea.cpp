/*
 * Two components poll the screen each frame and redo their layout only when a remembered value
 * differs from the current one. The first turns the safe area into anchors, the second turns the
 * aspect ratio into the scaler's match value.
 */
#include "boot/CanvasSafeArea.h"

#include "boot/ScreenFitting.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"

void CanvasSafeArea::Awake() { canvas = GetComponent<engine::ui::Canvas>(); }

void CanvasSafeArea::Start() {
  lastSafeArea = engine::Screen::safeArea();
  ApplySafeArea();
}

void CanvasSafeArea::Update() {
  engine::Rect now = engine::Screen::safeArea();
  if (now == lastSafeArea) return;
  // Stored before the call because ApplySafeArea reads this field.
  lastSafeArea = now;
  ApplySafeArea();
}

void CanvasSafeArea::ApplySafeArea() {
  engine::ui::RectTransform* rect = SafeAreaRect.Get();
  if (!rect) return;
  engine::Vec2 pixels = engine::ui::CurrentScreenSize();
  // Without a usable interface size the anchors would fall back to the whole canvas, so the
  // screen's own pixels stand in.
  if (pixels.x <= 0 || pixels.y <= 0)
    pixels = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  screenfit::Anchors a = screenfit::SafeAreaAnchors(lastSafeArea, pixels.x, pixels.y);
  rect->SetAnchors(a.min, a.max);
}

void CanvasScalerSetup::Update() {
  if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) ChangeScale();
}

void CanvasScalerSetup::ChangeScale() {
  // Remembered before the early returns, so a missing scaler or a zero height is not tried again
  // every frame.
  fittedWidth_ = engine::Screen::width();
  fittedHeight_ = engine::Screen::height();
  auto* scaler = GetComponent<engine::ui::CanvasScaler>();
  if (!scaler) return;
  float h = static_cast<float>(engine::Screen::height());
  if (h <= 0) return;
  scaler->matchWidthOrHeight = screenfit::ScalerMatch(static_cast<float>(engine::Screen::width()) / h, minMatch, maxMatch);
}
