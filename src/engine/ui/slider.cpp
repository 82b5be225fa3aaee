/*
 * Keeps a number inside a range and maps it both ways: pointer position to value, and value to the
 * anchors of the fill and handle. Presses and drags run through SetFromPointer and
 * SetNormalizedValue to Set, the one place that stores the value and notifies listeners. Anchors
 * are written only along the slider's axis, so the placement across it is kept.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

float Slider::Clean(float v) const {
  // Must come before the clamp, which would let NaN through.
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  if (wholeNumbers_) v = std::round(v);
  // Rounding can leave the range: with a maximum of 2.6, 2.6 rounds to 3 and is brought back to
  // 2.6.
  return std::clamp(v, min_, max_);
}

void Slider::SetRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its place may have moved: 5 is at 0.5 in
  // 0..10 but at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float clean = Clean(v);
  // Also ends the recursion when a listener sets the same value again.
  if (clean == value_) return;
  value_ = clean;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) {
  if (!std::isfinite(t)) return;
  SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() const {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // At t = 0.3 a reversed fill spans 0.7 to 1, and the handle sits at 0.7.
    lo[a] = reversed() ? 1 - t : 0;
    hi[a] = reversed() ? 1 : t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[a] = hi[a] = reversed() ? 1 - t : t;
    handle->SetAnchors(lo, hi);
  }
}

// The pointer's place along the area the handle (or else the fill) moves in.
void Slider::SetFromPointer(Vec2 screenPoint) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect_.Get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect_.Get()) area = f->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->rect();
  const int a = axis();
  float length = RectSize(r)[a];
  if (length <= 0) return;
  // With an area starting at -100 and 200 long, a local position of 50 gives 0.75, or 0.25 when
  // reversed.
  float t = (area->ScreenToLocal(screenPoint)[a] - RectMin(r)[a]) / length;
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base handler does not report whether it took the press, so the test is repeated before the
  // value moves.
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(fillRect_);
  map.Remap(handleRect_);
}

}  // namespace engine::ui
