#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

Vec2 CurrentScreenSize() {
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

UiSystem::UiSystem() : events_(*this) {
  entries_.reserve(256);
  roots_.reserve(16);
  overlayOrder = 100;  // over other overlays (debug drawing)
  OverlayDrawer::Register(this);
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
  World* w = World::Current();
  return w ? w->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::UpdateLayout() {
  entries_.clear();
  roots_.clear();
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
  // Enable order is unique, so a plain sort is stable enough (and stable_sort would allocate).
  std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->enableOrder() < b->enableOrder();
  });
  const Vec2 screen = CurrentScreenSize();
  for (Canvas* c : roots_) c->FitToScreen(screen);
  layoutPass_ = RectTransform::NewLayoutPass();
  layoutChangesBefore_ = RectTransform::layoutChanges();
  for (Canvas* c : roots_) Visit(c->gameObject(), Rect{}, 1, nullptr, true, 0);
  layoutChangesAfter_ = RectTransform::layoutChanges();
  laidOutScreen_ = screen;
}

void UiSystem::Visit(GameObject* o, const Rect& parentRect, float alpha, const Rect* clip, bool blocks, int depth) {
  if (depth > 256) {
    Log::Error("ui: interface tree deeper than 256 under '", o->name(), "'; the rest is skipped");
    return;
  }
  // One pass over the components, by kind (this walk runs at least once a frame over every
  // interface object).
  RectTransform* rt = nullptr;
  RectMask* mask = nullptr;
  LayoutGroup* group = nullptr;
  uint32_t kinds = 0;
  for (auto& c : o->components()) {
    const uint32_t k = c->kinds();
    if (!k || c->destroyQueued()) continue;
    kinds |= k;
    if ((k & kKindRectTransform) && !rt) rt = static_cast<RectTransform*>(c.get());
    if ((k & kKindRectMask) && !mask) mask = static_cast<RectMask*>(c.get());
    if ((k & kKindLayoutGroup) && !group) group = static_cast<LayoutGroup*>(c.get());
  }
  Rect own{};
  if (rt) {
    RectTransform::Placement p = rt->PlaceIn(parentRect);
    rt->ApplyPlacement(p);
    rt->RememberPlacement(p.rect, layoutPass_);
    own = p.rect;
  }
  if (kinds & kKindCanvasGroup)
    for (auto& c : o->components()) {
      if (!(c->kinds() & kKindCanvasGroup)) continue;
      auto* g = static_cast<CanvasGroup*>(c.get());
      if (!g->enabled()) continue;
      float a = std::clamp(g->alpha, 0.0f, 1.0f);
      if (g->ignoreParentGroups) {
        alpha = a;
        blocks = g->blocksRaycasts;
      } else {
        alpha *= a;
        blocks = blocks && g->blocksRaycasts;
      }
    }
  Rect masked;
  if (mask && mask->enabled() && rt) {
    Rect w = rt->worldRect();
    masked = clip ? Intersection(*clip, w) : w;
    clip = &masked;
  }
  if (group && group->enabled()) group->Apply();

  if (kinds & kKindGraphic)
    for (auto& c : o->components()) {
      if (!(c->kinds() & kKindGraphic)) continue;
      auto* g = static_cast<Graphic*>(c.get());
      if (!g->enabled()) continue;
      Entry e;
      e.graphic = g;
      e.alpha = alpha;
      e.blocksRaycasts = blocks;
      if (clip) {
        e.clipped = true;
        e.clip = *clip;
      }
      entries_.push_back(e);
    }
  const auto& children = o->transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->gameObject();
    // A template is never active, nor anything under it.
    if (child->activeInHierarchy()) Visit(child, own, alpha, clip, blocks, depth + 1);
  }
}

GameObject* UiSystem::Raycast(Vec2 p) {
  UpdateLayout();
  RectTransform::PlacedScope placed(layoutPass_, layoutChangesBefore_);
  for (size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    if (!e.blocksRaycasts || !e.graphic->raycastTarget()) continue;
    if (e.clipped && !e.clip.Contains(p)) continue;
    if (e.graphic->RaycastHit(p)) return e.graphic->gameObject();
  }
  return nullptr;
}

void UiSystem::BuildDrawList() {
  for (Selectable* s : Selectable::enabledSelectables()) s->RefreshVisual();
  UpdateLayout();
  drawnSinceBegin_ = true;
  RectTransform::PlacedScope placed(layoutPass_, layoutChangesBefore_);
  drawList_.Clear();
  DrawContext ctx;
  ctx.list = &drawList_;
  ctx.scratch = &scratch_;
  for (const Entry& e : entries_) {
    ctx.alpha = e.alpha;
    ctx.clip = e.clipped ? &e.clip : nullptr;
    e.graphic->Draw(ctx);
  }
  for (WorldText* t : WorldText::enabledTexts())
    if (t->isActiveAndEnabled()) t->Draw(drawList_);
}

void UiSystem::BeginFrame() {
  // Layout groups and canvases follow last frame's changes (and the screen) before anyone looks.
  // The overlay's pass at the end of last frame did that already, unless a rectangle or the screen
  // changed after it (or nothing was drawn).
  const bool current = drawnSinceBegin_ && layoutChangesAfter_ == RectTransform::layoutChanges() &&
                       laidOutScreen_ == CurrentScreenSize();
  drawnSinceBegin_ = false;
  if (!current) UpdateLayout();
  if (!input_) return;
  frame_.Clear();
  input_->Read(frame_);
  events_.Process(frame_);
}

void UiSystem::LaidOutRun::Refresh(std::string_view newText, float newSize, const Color& newColor, bool newBold,
                                   Vec2 newOrigin, Font& newFont, TextLayout& scratch) {
  if (font == &newFont && size == newSize && bold == newBold && color == newColor && origin == newOrigin &&
      text == newText)
    return;
  TextStyle style;
  style.size = newSize;
  style.color = newColor;
  style.bold = newBold;
  style.wrap = false;
  // A box whose top sits one ascent above the run's baseline.
  const float ascent = newFont.Ascent(newSize);
  newFont.Layout(newText, style, {newOrigin.x, newOrigin.y + ascent - newSize * 4, 0, newSize * 4}, scratch);
  // Room for a short run at once.
  if (corners.capacity() == 0) {
    corners.reserve(4 * kShortTextRoom);
    text.reserve(kShortTextRoom);
  }
  corners.clear();
  Canvas2D::AppendGlyphCorners(scratch, corners);
  lo = Vec2(0);
  hi = Vec2(0);
  if (!corners.empty()) {
    lo = hi = corners[0].position;
    for (const UiVertex& v : corners) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
  }
  text.assign(newText);
  size = newSize;
  color = newColor;
  bold = newBold;
  origin = newOrigin;
  font = &newFont;
}

namespace {
// Which sides of the view volume a point in clip space lies beyond (behind the eye counts as one).
uint32_t Outside(const Vec4& clip) {
  uint32_t out = 0;
  if (clip.w <= 1e-4f) out |= 1;
  if (clip.x > clip.w) out |= 2;
  if (clip.x < -clip.w) out |= 4;
  if (clip.y > clip.w) out |= 8;
  if (clip.y < -clip.w) out |= 16;
  return out;
}
}  // namespace

// Text in the world is laid out flat in its object's plane and projected through the main camera
// onto the screen, drawn before the canvases so the interface stays on top.
void UiSystem::DrawWorldTexts(Canvas2D& canvas) {
  Camera* cam = Camera::main();
  if (!cam || drawList_.worldTexts().empty()) return;
  Font& font = Font::Default();
  if (!font.valid() || !font.atlas()) return;
  const Mat4 viewProjection = cam->viewProjectionMatrix();
  const Vec2 screen = CurrentScreenSize();
  size_t runs = 0;
  for (const WorldTextCommand& c : drawList_.worldTexts()) {
    if (runs == laidOutWorldRuns_.size()) laidOutWorldRuns_.emplace_back();
    LaidOutRun& run = laidOutWorldRuns_[runs++];
    run.Refresh(drawList_.TextOf(c), c.fontSize, c.color, c.bold, c.origin, font, glyphs_);
    if (run.corners.empty()) continue;
    const Mat4 toClip = viewProjection * c.model;
    // The run is flat, so a side of the view that all four corners of its bounds lie beyond hides
    // every glyph in it: a sign behind the car or off to the side costs four projections.
    const Vec2 box[4] = {run.lo, {run.hi.x, run.lo.y}, run.hi, {run.lo.x, run.hi.y}};
    uint32_t allOutside = ~0u;
    for (const Vec2& p : box) allOutside &= Outside(toClip * Vec4(p, 0, 1));
    if (allOutside) continue;
    projected_.resize(run.corners.size());
    UiVertex* out = projected_.data();
    // A corner (x, y) lands at column0·x + column1·y + column3 in clip space (z is 0 in the plane);
    // a glyph's corners share two x and two y values, so its four are four sums of kept products,
    // added in the order the full product adds them.
    const Vec4 cx = toClip[0], cy = toClip[1], c3 = toClip[3];
    for (size_t q = 0; q + 4 <= run.corners.size(); q += 4) {
      const UiVertex* in = &run.corners[q];
      if (in[0].color.a <= 0) continue;  // would change no pixel
      const Vec4 x0 = cx * in[0].position.x, x1 = cx * in[1].position.x;
      const Vec4 y0 = cy * in[0].position.y, y1 = cy * in[2].position.y;
      const Vec4 clip[4] = {x0 + y0 + c3, x1 + y0 + c3, x1 + y1 + c3, x0 + y1 + c3};
      if (clip[0].w <= 1e-4f || clip[1].w <= 1e-4f || clip[2].w <= 1e-4f || clip[3].w <= 1e-4f)
        continue;  // behind the camera
      for (int k = 0; k < 4; ++k)
        *out++ = {(Vec2(clip[k]) / clip[k].w * 0.5f + Vec2(0.5f)) * screen, in[k].uv, in[k].color};
    }
    const size_t written = static_cast<size_t>(out - projected_.data());
    canvas.DrawQuads({projected_.data(), written}, font.atlas().get(), UiMode::Text, Canvas2D::QuadSplit::Strip);
  }
}

void UiSystem::DrawOverlay(Canvas2D& canvas) {
  BuildDrawList();
  DrawWorldTexts(canvas);
  Font& font = Font::Default();
  const Texture* atlas = font.atlas().get();
  size_t textRuns = 0;
  for (const UiDrawCommand& c : drawList_.commands()) {
    if (c.clipped) canvas.SetClip(c.clip);
    else canvas.ClearClip();
    if (c.kind == UiDrawKind::Mesh) {
      std::span<const UiVertex> v(drawList_.vertices().data() + c.firstVertex, c.vertexCount);
      std::span<const uint32_t> i(drawList_.indices().data() + c.firstIndex, c.indexCount);
      canvas.DrawTriangles(v, i, c.texture, UiMode::Image);
    } else {
      if (textRuns == laidOutRuns_.size()) laidOutRuns_.emplace_back();
      LaidOutRun& run = laidOutRuns_[textRuns++];
      run.Refresh(drawList_.TextOf(c), c.fontSize, c.color, c.bold, c.origin, font, glyphs_);
      if (atlas) canvas.DrawQuads(run.corners, atlas, UiMode::Text);
    }
  }
  canvas.ClearClip();
}

}  // namespace engine::ui
