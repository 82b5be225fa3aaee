#pragma once
// On a canvas: keeps an interface rectangle inside the screen's safe area, re-fitting it whenever
// the safe area changes (rotation, a new window size).
#include "engine/core/component.h"
#include "engine/render/types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class CanvasSafeArea : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> SafeAreaRect;
  engine::Rect lastSafeArea{};
  engine::Ref<engine::ui::Canvas> canvas;

  void Awake() override;
  void Start() override;
  void Update() override;
  void ApplySafeArea();
};

// On a canvas with a scaler: matches width or height by the screen's aspect ratio, when it wakes
// and again whenever the window takes another shape.
class CanvasScalerSetup : public engine::Component {
 public:
  float minMatch = 0;
  float maxMatch = 1;

  void Awake() override { ChangeScale(); }
  void Update() override;
  void ChangeScale();

 private:
  int fittedWidth_ = 0, fittedHeight_ = 0;
};
