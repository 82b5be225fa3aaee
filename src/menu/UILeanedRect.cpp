/*
 * Draws a filled parallelogram inside the graphic's own rectangle, as four vertices and two
 * triangles.
 */
#include "menu/UILeanedRect.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

void UILeanedRect::Lean(engine::ui::UiMesh& mesh, const engine::Rect& r, float angle, const engine::Color& color) {
  // Top left moves right and bottom right moves left by k, so the shape keeps within the
  // rectangle: at 45 degrees, 100 by 20, the bottom spans 0 to 80 and the top 20 to 100.
  const float k = std::tan(angle * 3.14159265358979f / 180.0f) * r.height;
  const float left = r.x, right = r.xMax(), bottom = r.y, top = r.yMax();
  const uint32_t a = mesh.AddVertex({left, bottom}, {0, 0}, color);
  mesh.AddVertex({left + k, top}, {0, 0}, color);
  mesh.AddVertex({right, top}, {0, 0}, color);
  mesh.AddVertex({right - k, bottom}, {0, 0}, color);
  mesh.AddTriangle(a, a + 1, a + 2);
  mesh.AddTriangle(a + 2, a + 3, a);
}

void UILeanedRect::OnPopulateMesh(engine::ui::UiMesh& mesh) const {
  if (engine::ui::RectTransform* rt = rectTransform()) Lean(mesh, rt->rect(), angle, color_);
}
