#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {
// Ancestors of the object being laid out, nearest first. Layout calls no user code, so one
// scratch list serves every call.
std::vector<const RectTransform*>& ChainScratch() {
  static std::vector<const RectTransform*> chain = [] {
    std::vector<const RectTransform*> v;
    v.reserve(64);
    return v;
  }();
  return chain;
}
// Layout passes, numbered; and changes to any rectangle's numbers, counted. A rectangle placed
// by the pass that a PlacedScope opened for is read from that pass while no rectangle has
// changed since.
uint64_t g_passes = 0;
uint64_t g_changes = 0;
uint64_t g_scopePass = 0;
uint64_t g_scopeChanges = 0;
}  // namespace

void RectTransform::Changed(bool differs) {
  if (differs) ++g_changes;
}

uint64_t RectTransform::layoutChanges() { return g_changes; }
uint64_t RectTransform::NewLayoutPass() { return ++g_passes; }

void RectTransform::RememberPlacement(const Rect& r, uint64_t pass) const {
  placed_.rect = r;
  placed_.pass = pass;
}

RectTransform::PlacedScope::PlacedScope(uint64_t pass, uint64_t changesBefore)
    : previousPass_(g_scopePass), previousChanges_(g_scopeChanges) {
  // A pass during which a rectangle changed (a layout group moving its children) may have placed
  // some of them in the old numbers: such a pass is not read from.
  g_scopePass = changesBefore == g_changes ? pass : 0;
  g_scopeChanges = g_changes;
}

RectTransform::PlacedScope::~PlacedScope() {
  g_scopePass = previousPass_;
  g_scopeChanges = previousChanges_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Changed(anchorMin_ != v);
  anchorMin_ = v;
  SyncLayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  Changed(anchorMax_ != v);
  anchorMax_ = v;
  SyncLayout();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Changed(anchorMin_ != min || anchorMax_ != max);
  anchorMin_ = min;
  anchorMax_ = max;
  SyncLayout();
}
void RectTransform::SetPivot(Vec2 v) {
  Changed(pivot_ != v);
  pivot_ = v;
  SyncLayout();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Changed(anchoredPosition_ != v);
  anchoredPosition_ = v;
  SyncLayout();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Changed(sizeDelta_ != v);
  sizeDelta_ = v;
  SyncLayout();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  Changed(offset != Vec2(0));
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vec2(1) - pivot_);
  SyncLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  Changed(offset != Vec2(0));
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  SyncLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vec2 parentSize{0};
  if (RectTransform* p = parentRect()) parentSize = RectSize(p->rect());
  const float wanted = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  Changed(sizeDelta_[i] != wanted);
  sizeDelta_[i] = wanted;
  SyncLayout();
}

void RectTransform::Configure(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
  Changed(anchorMin_ != anchorMin || anchorMax_ != anchorMax || pivot_ != pivot ||
          anchoredPosition_ != anchoredPosition || sizeDelta_ != sizeDelta);
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  SyncLayout();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  Changed(true);
  anchorMin_ = Vec2(0);
  anchorMax_ = Vec2(1);
  // offsetMin = (left, bottom), offsetMax = (-right, -top)
  sizeDelta_ = Vec2(-right - left, -top - bottom);
  anchoredPosition_ = Vec2(left, bottom) + sizeDelta_ * pivot_;
  SyncLayout();
}

void RectTransform::SetDrivenRect(bool driven, Vec2 size) {
  Changed(driven_ != driven || drivenSize_ != size || (driven && pivot_ != Vec2(0.5f)));
  driven_ = driven;
  drivenSize_ = size;
  if (driven) pivot_ = Vec2(0.5f);
}

RectTransform* RectTransform::parentRect() const {
  if (!gameObject()) return nullptr;
  Transform* p = gameObject()->transform().parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parent) const {
  Placement out;
  if (driven_) {
    out.rect = {-pivot_.x * drivenSize_.x, -pivot_.y * drivenSize_.y, drivenSize_.x, drivenSize_.y};
    const Vec3& lp = gameObject()->transform().localPosition();
    out.localPivot = {lp.x, lp.y};
    return out;
  }
  Vec2 amin = RectMin(parent) + anchorMin_ * RectSize(parent);
  Vec2 amax = RectMin(parent) + anchorMax_ * RectSize(parent);
  Vec2 size = (amax - amin) + sizeDelta_;
  out.localPivot = amin + (amax - amin) * pivot_ + anchoredPosition_;
  out.rect = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  return out;
}

void RectTransform::ApplyPlacement(const Placement& p) const {
  if (driven_ || !gameObject()) return;
  Transform& t = gameObject()->transform();
  const Vec3& lp = t.localPosition();
  if (lp.x != p.localPivot.x || lp.y != p.localPivot.y) t.SetLocalPosition({p.localPivot.x, p.localPivot.y, lp.z});
}

void RectTransform::SyncLayout() const { (void)rect(); }

Rect RectTransform::rect() const {
  if (!gameObject()) return {};
  if (g_scopePass && placed_.pass == g_scopePass && g_scopeChanges == g_changes) return placed_.rect;
  auto& chain = ChainScratch();
  chain.clear();
  for (const RectTransform* r = this; r; r = r->parentRect()) {
    chain.push_back(r);
    if (chain.size() > 1024) break;  // a cycle cannot happen in a tree; this is only a backstop
  }
  // A root canvas follows the screen even between layout passes.
  if (chain.back()->driven_)
    if (auto* canvas = chain.back()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
      canvas->FitToScreen(CurrentScreenSize());
  // Top down: each rectangle is placed in the one above it. The top one sits in an empty
  // rectangle at its parent's origin, so its size is its sizeDelta.
  Rect parent{};
  for (size_t i = chain.size(); i-- > 0;) {
    Placement p = chain[i]->PlaceIn(parent);
    chain[i]->ApplyPlacement(p);
    parent = p.rect;
  }
  return parent;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Transform& t = gameObject()->transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.yMax(), 0});
  out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = t.TransformPoint({r.xMax(), r.y, 0});
}

Rect RectTransform::worldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  Vec2 lo{c[0]}, hi{c[0]};
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, Vec2(c[i]));
    hi = glm::max(hi, Vec2(c[i]));
  }
  return RectFromMinMax(lo, hi);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  SyncLayout();
  Vec3 l = gameObject()->transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return {l.x, l.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Rect r = rect();
  Vec3 l = gameObject()->transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return r.Contains({l.x, l.y});
}

}  // namespace engine::ui
