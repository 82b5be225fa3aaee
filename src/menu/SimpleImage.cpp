/*
 * Draws its own rectangle in the graphic's colour, and adds nothing without a rect transform.
 */
#include "menu/SimpleImage.h"

#include "engine/ui/rect_transform.h"
#include "menu/UILeanedRect.h"

void SimpleImage::OnPopulateMesh(engine::ui::UiMesh& mesh) const {
  if (engine::ui::RectTransform* rt = rectTransform()) UILeanedRect::Lean(mesh, rt->rect(), 0, color_);
}
