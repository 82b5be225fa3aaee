#pragma once
// Interface graphic: a solid parallelogram leaning by `angle` degrees (the top shifted right for
// a positive angle), in the graphic's colour.
#include "engine/ui/graphic.h"

class UILeanedRect : public engine::ui::Graphic {
 public:
  float angle = 0;
  void OnPopulateMesh(engine::ui::UiMesh& mesh) const override;
  // The four corners of a rectangle leaning by `angle`: bottom left, top left, top right, bottom
  // right; two triangles (0, 1, 2) and (2, 3, 0).
  static void Lean(engine::ui::UiMesh& mesh, const engine::Rect& rect, float angle, const engine::Color& color);
};
