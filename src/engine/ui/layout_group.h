#pragma once
// Lines up the active children of an object one after another, top to bottom or left to right,
// with padding and spacing. Children keep their own size along the line; across it they are placed
// at the start, centre or end, or stretched over the width (height) inside the padding. With
// fitContent the object's own size along the line grows or shrinks to hold them all, which is what a
// scroll view's content wants.
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class LayoutGroup : public Component {
 public:
  static constexpr uint32_t kComponentKinds = kKindLayoutGroup;
  enum class Alignment { Start, Center, End };  // across the line: left (top) .. right (bottom)

  Axis axis = Axis::Vertical;
  float spacing = 0;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  Alignment childAlignment = Alignment::Start;
  bool stretchChildren = false;
  bool fitContent = false;

  // Places the children now; the interface system also calls it in every layout pass.
  void Apply();
};

}  // namespace engine::ui
