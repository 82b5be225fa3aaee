/*
 * Places active children one after another by walking them in order with a running extent, which
 * starts at the leading padding and gains spacing and each child's size. Every placement goes
 * through the child's Configure, so its anchors, pivot and position are overwritten on each call.
 * The final extent can then become the group's own size.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"

namespace engine::ui {

void LayoutGroup::Apply() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  const bool vertical = axis == Axis::Vertical;
  const int along = vertical ? 1 : 0;
  float extent = vertical ? paddingTop : paddingLeft;
  int placed = 0;
  // Across the line, in anchor units: 0 is the start (left, or top for a row).
  const float a = childAlignment == Alignment::Start ? 0.0f : childAlignment == Alignment::Center ? 0.5f : 1.0f;
  for (Transform* t : transform().children()) {
    GameObject* child = t->gameObject();
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    // Spacing goes only between placed children, so a skipped one leaves no gap: padding 10 and
    // 10, spacing 5 and two children of 40 give 105.
    if (placed++ > 0) extent += spacing;
    Vec2 size = rt->sizeDelta();
    if (vertical) {
      if (stretchChildren) {
        // Left 20 and right 10 narrow the child by 30 and shift its centre by 5.
        rt->Configure({0, 1}, {1, 1}, {0.5f, 1}, {(paddingLeft - paddingRight) * 0.5f, -extent},
                      {-(paddingLeft + paddingRight), size.y});
      } else {
        float x = a == 0 ? paddingLeft : a == 1 ? -paddingRight : (paddingLeft - paddingRight) * 0.5f;
        rt->Configure({a, 1}, {a, 1}, {a, 1}, {x, -extent}, size);
      }
      extent += size.y;
    } else {
      const float ay = 1 - a;  // rows start at the top
      if (stretchChildren) {
        rt->Configure({0, 0}, {0, 1}, {0, 0.5f}, {extent, (paddingBottom - paddingTop) * 0.5f},
                      {size.x, -(paddingTop + paddingBottom)});
      } else {
        float y = ay == 1 ? -paddingTop : ay == 0 ? paddingBottom : (paddingBottom - paddingTop) * 0.5f;
        rt->Configure({0, ay}, {0, ay}, {0, ay}, {extent, y}, size);
      }
      extent += size.x;
    }
  }
  extent += vertical ? paddingBottom : paddingRight;
  if (fitContent) {
    Axis ax = vertical ? Axis::Vertical : Axis::Horizontal;
    RectTransform* parent = self->parentRect();
    float parentSize = parent ? RectSize(parent->rect())[along] : 0;
    // Converts the extent to a sizeDelta for comparison, sparing a settled group another resize.
    float wanted = extent - parentSize * (self->anchorMax()[along] - self->anchorMin()[along]);
    if (self->sizeDelta()[along] != wanted) self->SetSizeWithCurrentAnchors(ax, extent);
  }
}

}  // namespace engine::ui
