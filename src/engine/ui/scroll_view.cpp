/*
 * Moves a content rectangle by writing its anchored position, from drags, from code or from a step
 * run every frame. All paths measure content and view in the view's space first, then work out how
 * far the content overshoots an end. Drags place the content directly while Step turns their
 * movement into a velocity, which carries on once the drag ends. Step also reports changes to
 * listeners, whatever caused them.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {
namespace {
// How far an overdrag moves the content: less and less as it goes, never past the view's size.
float RubberDelta(float over, float viewSize) {
  // An empty view would divide by zero. With a view of 200, an overdrag of 100 yields about 43.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual game-maths smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates e to the minus x by a fraction that stays between 0 and 1 for any positive step,
  // so a long frame cannot blow the spring up.
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Past the target the spring stops dead there instead of swinging back. The division needs a dt
  // above zero, which Step ensures.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform* ScrollView::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollView::Ready() const { return content_.Get() && viewport(); }

void ScrollView::SetVelocity(Vec2 v) {
  // A NaN or infinity would spread into the content position, so the previous velocity is kept.
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  velocity_ = v;
}

// Requires Ready(). The content's corners travel through world space into the view's space, so
// scale or rotation between the two is accounted for.
ScrollView::Bounds ScrollView::ComputeBounds() const {
  Bounds b;
  RectTransform* view = viewport();
  RectTransform* content = content_.Get();
  b.view = view->rect();
  Vec3 corners[4];
  content->GetWorldCorners(corners);
  const Transform& vt = view->gameObject()->transform();
  Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  for (const Vec3& c : corners) {
    Vec2 l{vt.InverseTransformPoint(c)};
    lo = glm::min(lo, l);
    hi = glm::max(hi, l);
  }
  b.content = RectFromMinMax(lo, hi);
  // Content smaller than the view counts as filling it, placed by its pivot: it cannot scroll.
  Vec2 excess = RectSize(b.view) - RectSize(b.content);
  for (int a = 0; a < 2; ++a) {
    if (excess[a] <= 0) continue;
    float pivot = content->pivot()[a];
    // For a view of 200, content of 120 and a pivot at the top (1), the bottom drops by 80 and the
    // top stays put.
    float newMin = RectMin(b.content)[a] - excess[a] * pivot;
    if (a == 0) {
      b.content.x = newMin;
      b.content.width = b.view.width;
    } else {
      b.content.y = newMin;
      b.content.height = b.view.height;
    }
  }
  return b;
}

// Returns the correction that closes a gap at an end once the content has moved by delta; zero
// means no gap. With a view from 0 to 200 and content that would span -50 to 190, the vertical
// result is 10. An axis that is switched off yields zero.
Vec2 ScrollView::CalculateOffset(const Bounds& b, Vec2 delta) const {
  Vec2 offset{0};
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = RectMin(b.content), max = RectMax(b.content);
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    if (min.x > b.view.x) offset.x = b.view.x - min.x;
    else if (max.x < b.view.xMax()) offset.x = b.view.xMax() - max.x;
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    if (max.y < b.view.yMax()) offset.y = b.view.yMax() - max.y;
    else if (min.y > b.view.y) offset.y = b.view.y - min.y;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 p) {
  RectTransform* content = content_.Get();
  Vec2 current = content->anchoredPosition();
  if (!horizontal) p.x = current.x;
  if (!vertical) p.y = current.y;
  if (p != current) content->SetAnchoredPosition(p);
}

Vec2 ScrollView::normalizedPosition() const {
  if (!Ready()) return Vec2(0);
  Bounds b = ComputeBounds();
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    float hidden = RectSize(b.content)[a] - RectSize(b.view)[a];
    // With almost nothing hidden the division below would be meaningless, so the answer snaps to 0
    // or 1.
    if (hidden <= 0.001f) out[a] = RectMin(b.view)[a] > RectMin(b.content)[a] + 0.001f ? 1.0f : 0.0f;
    else out[a] = (RectMin(b.view)[a] - RectMin(b.content)[a]) / hidden;
  }
  return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(p.x, 0);
  SetNormalizedAxis(p.y, 1);
}

// The value is not clamped to 0..1, so one outside that range puts the content past an end.
// Nonfinite values are ignored.
void ScrollView::SetNormalizedAxis(float value, int axis) {
  if (!Ready() || !std::isfinite(value)) return;
  // Rows added since the last layout pass count: the content is laid out before it is measured.
  if (auto* group = content_->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Apply();
  Bounds b = ComputeBounds();
  float hidden = RectSize(b.content)[axis] - RectSize(b.view)[axis];
  float wantedMin = RectMin(b.view)[axis] - value * hidden;
  RectTransform* content = content_.Get();
  Vec2 position = content->anchoredPosition();
  // The anchored position shifts by the same distance the content's lower edge has to travel in
  // view space.
  float target = position[axis] + wantedMin - RectMin(b.content)[axis];
  if (std::abs(position[axis] - target) > 0.01f) {
    position[axis] = target;
    content->SetAnchoredPosition(position);
    // Stops the glide, which would otherwise carry the content off the position just set.
    velocity_[axis] = 0;
  }
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0); }

void ScrollView::OnBeginDrag(PointerEventData& e) {
  if (!Ready() || !isActiveAndEnabled()) return;
  // Later drag events are measured from this fixed start rather than from the previous event, so
  // errors do not build up.
  pointerStartLocal_ = viewport()->ScreenToLocal(e.position);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (!dragging_ || !Ready() || !isActiveAndEnabled()) return;
  Vec2 local = viewport()->ScreenToLocal(e.position);
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Bounds b = ComputeBounds();
  Vec2 offset = CalculateOffset(b, position - content_->anchoredPosition());
  // Brings the content back to the end first; the elastic case then lets it out again by the
  // damped amount, so a pull 100 beyond the end shows as about 43 in a view of 200.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Without this a list disabled in mid-drag would still count as dragged, and Step would neither
// glide nor spring back.
void ScrollView::OnDisable() { dragging_ = false; }

void ScrollView::LateUpdate() {
  World* w = World::Current();
  // Without a world the delta is 0 and Step does nothing.
  Step(w ? w->clock().unscaledDeltaTime : 0);
}

void ScrollView::Step(float dt) {
  if (!Ready() || dt <= 0) return;
  RectTransform* content = content_.Get();
  Bounds b = ComputeBounds();
  Vec2 offset = CalculateOffset(b, Vec2(0));
  if (!dragging_ && (offset != Vec2(0) || velocity_ != Vec2(0))) {
    Vec2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // An axis beyond its end springs back even when inertia is off; each axis is decided
      // separately.
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 falls to about 367 after half a second. Speeds below 1 become zero so that the
        // motion ends.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vec2 clamp = CalculateOffset(b, position - content->anchoredPosition());
      position += clamp;
      for (int a = 0; a < 2; ++a)
        if (clamp[a] != 0) velocity_[a] = 0;  // hit the end
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    // Follows the drag smoothly rather than taking the last frame alone: at 60 frames a second
    // about a sixth of the new speed is mixed in, and from 0.1 seconds up all of it. It must run
    // before prevPosition_ is updated below.
    Vec2 moved = (content->anchoredPosition() - prevPosition_) / dt;
    velocity_ = glm::mix(velocity_, moved, std::min(1.0f, dt * 10));
  }
  Bounds now = ComputeBounds();
  Vec2 position = content->anchoredPosition();
  if (!havePrev_ || position != prevPosition_ || now.view != prevBounds_.view || now.content != prevBounds_.content) {
    // The first step only records a baseline. Position and bounds were copied before the listeners
    // run, so content moved by a listener is noticed on the next step.
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevPosition_ = position;
    prevBounds_ = now;
    havePrev_ = true;
  }
}

void ScrollView::OnCloned(const CloneMap& map) {
  map.Remap(content_);
  map.Remap(viewport_);
}

}  // namespace engine::ui
