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
}

void UiSystem::Visit(GameObject* o, const Rect& parentRect, float alpha, const Rect* clip, bool blocks, int depth) {
  if (depth > 256) {
    Log::Error("ui: interface tree deeper than 256 under '", o->name(), "'; the rest is skipped");
    return;
  }
  // One pass over the components, by kind (this walk runs twice a frame over every interface object).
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
    if (child->activeInHierarchy() && !child->isTemplate()) Visit(child, own, alpha, clip, blocks, depth + 1);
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
  UpdateLayout();
  if (!input_) return;
  frame_.Clear();
  input_->Read(frame_);
  events_.Process(frame_);
}

// Text in the world is laid out flat in its object's plane and projected through the main camera
// onto the screen, drawn before the canvases so the interface stays on top.
void UiSystem::DrawWorldTexts(Canvas2D& canvas) {
  Camera* cam = Camera::main();
  if (!cam || drawList_.worldTexts().empty()) return;
  Font& font = Font::Default();
  if (!font.valid() || !font.atlas()) return;
  const Mat4 viewProjection = cam->viewProjectionMatrix();
  const Vec2 screen = CurrentScreenSize();
  for (const WorldTextCommand& c : drawList_.worldTexts()) {
    TextStyle style;
    style.size = c.fontSize;
    style.color = c.color;
    style.bold = c.bold;
    style.wrap = false;
    const float ascent = font.Ascent(c.fontSize);
    font.Layout(drawList_.TextOf(c), style, {c.origin.x, c.origin.y + ascent - c.fontSize * 4, 0, c.fontSize * 4},
                glyphs_);
    glyphVertices_.clear();
    glyphIndices_.clear();
    const Mat4 toClip = viewProjection * c.model;
    for (const GlyphQuad& q : glyphs_.quads) {
      const Vec2 corners[4] = {{q.rect.x, q.rect.y}, {q.rect.xMax(), q.rect.y}, {q.rect.xMax(), q.rect.yMax()},
                               {q.rect.x, q.rect.yMax()}};
      const Vec2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y},
                           {q.uvMin.x, q.uvMax.y}};
      Vec2 projected[4];
      bool visible = true;
      for (int k = 0; k < 4 && visible; ++k) {
        Vec4 clip = toClip * Vec4(corners[k], 0, 1);
        if (clip.w <= 1e-4f) visible = false;  // behind the camera
        else projected[k] = (Vec2(clip) / clip.w * 0.5f + Vec2(0.5f)) * screen;
      }
      if (!visible) continue;
      const uint32_t base = static_cast<uint32_t>(glyphVertices_.size());
      for (int k = 0; k < 4; ++k) glyphVertices_.push_back({projected[k], uvs[k], q.color});
      for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) glyphIndices_.push_back(base + i);
    }
    canvas.DrawTriangles(glyphVertices_, glyphIndices_, font.atlas().get(), UiMode::Text);
  }
}

void UiSystem::DrawOverlay(Canvas2D& canvas) {
  BuildDrawList();
  DrawWorldTexts(canvas);
  Font& font = Font::Default();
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
      const std::string_view text = drawList_.TextOf(c);
      if (run.font != &font || run.size != c.fontSize || run.bold != c.bold || run.color != c.color ||
          run.origin != c.origin || run.text != text) {
        TextStyle style;
        style.size = c.fontSize;
        style.color = c.color;
        style.bold = c.bold;
        style.wrap = false;
        // A box whose top sits one ascent above the run's baseline.
        const float ascent = font.Ascent(c.fontSize);
        font.Layout(text, style, {c.origin.x, c.origin.y + ascent - c.fontSize * 4, 0, c.fontSize * 4}, run.glyphs);
        run.text.assign(text);
        run.size = c.fontSize;
        run.color = c.color;
        run.bold = c.bold;
        run.origin = c.origin;
        run.font = &font;
      }
      canvas.DrawText(run.glyphs, font);
    }
  }
  canvas.ClearClip();
}

}  // namespace engine::ui
