#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

Vec2 CurrentScreenSize() {
  if (UiSystem* ui = UiSystem::Current()) return ui->screenSize();
  return {1280, 720};
}

UiSystem::UiSystem() : events_(*this) {
  entries_.reserve(256);
  roots_.reserve(16);
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
  World* w = World::Current();
  return w ? w->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::SetScreenSize(Vec2 size) {
  if (!(size.x >= 1 && size.y >= 1)) {
    Log::Warning("ui: screen size ", size.x, " x ", size.y, " refused; keeping ", screenSize_.x, " x ", screenSize_.y);
    return;
  }
  screenSize_ = size;
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->isRootCanvas()) c->FitToScreen(size);
}

void UiSystem::UpdateLayout() {
  entries_.clear();
  roots_.clear();
  for (Canvas* c : Canvas::enabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
  std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->enableOrder() < b->enableOrder();
  });
  for (Canvas* c : roots_) {
    c->FitToScreen(screenSize_);
    Visit(c->gameObject(), Rect{}, 1, nullptr, true, 0);
  }
}

void UiSystem::Visit(GameObject* o, const Rect& parentRect, float alpha, const Rect* clip, bool blocks, int depth) {
  if (depth > 256) {
    Log::Error("ui: interface tree deeper than 256 under '", o->name(), "'; the rest is skipped");
    return;
  }
  RectTransform* rt = o->GetComponent<RectTransform>();
  Rect own{};
  if (rt) {
    RectTransform::Placement p = rt->PlaceIn(parentRect);
    rt->ApplyPlacement(p);
    own = p.rect;
  }
  for (auto& c : o->components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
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
  if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled() && rt) {
    Rect w = rt->worldRect();
    masked = clip ? clip->Intersect(w) : w;
    clip = &masked;
  }
  if (auto* group = o->GetComponent<LayoutGroup>(); group && group->enabled()) group->Apply();

  for (auto& c : o->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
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
  drawList_.Clear();
  DrawContext ctx;
  ctx.list = &drawList_;
  ctx.scratch = &scratch_;
  if (World* w = World::Current()) ctx.realTime = w->clock().unscaledTime;
  for (const Entry& e : entries_) {
    ctx.alpha = e.alpha;
    ctx.clip = e.clipped ? &e.clip : nullptr;
    e.graphic->Draw(ctx);
  }
  for (WorldText* t : WorldText::enabledTexts())
    if (t->isActiveAndEnabled()) t->Draw(drawList_);
}

void UiSystem::BeginFrame() {
  if (!input_) return;
  frame_.Clear();
  input_->Read(frame_);
  events_.Process(frame_);
}

void UiSystem::Render() {
  BuildDrawList();
  if (sink_) sink_->DrawUi(drawList_, screenSize_);
}

}  // namespace engine::ui
