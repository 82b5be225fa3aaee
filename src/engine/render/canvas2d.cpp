#include "engine/render/canvas2d.h"

#include <algorithm>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

void Canvas2D::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clip_ = false;
}

void Canvas2D::SetClip(const Rect& r) {
  clip_ = true;
  clipRect_ = r;
}
void Canvas2D::ClearClip() { clip_ = false; }

Canvas2D::Batch& Canvas2D::BatchFor(const Texture* texture, UiMode mode) {
  if (!batches_.empty()) {
    Batch& b = batches_.back();
    if (b.texture == texture && b.mode == mode && b.clip == clip_ && (!clip_ || b.clipRect == clipRect_)) return b;
  }
  Batch& b = batches_.emplace_back();
  b.texture = texture;
  b.mode = mode;
  b.clip = clip_;
  b.clipRect = clipRect_;
  b.firstIndex = static_cast<uint32_t>(indices_.size());
  return b;
}

void Canvas2D::DrawQuad(const Rect& r, const Color& color, const Texture* texture, const Rect& uv) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  Batch& b = BatchFor(texture, UiMode::Image);
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({{r.x, r.y}, {uv.x, uv.y}, color});
  vertices_.push_back({{r.xMax(), r.y}, {uv.xMax(), uv.y}, color});
  vertices_.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color});
  vertices_.push_back({{r.x, r.yMax()}, {uv.x, uv.yMax()}, color});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  b.indexCount += 6;
}

void Canvas2D::DrawTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                             const Texture* texture, UiMode mode) {
  if (vertices.empty() || indices.size() < 3) return;
  const uint32_t n = static_cast<uint32_t>(vertices.size());
  const size_t whole = indices.size() - indices.size() % 3;
  // A bad triangle is skipped, and so is one whose corners are all fully transparent: it would
  // change no pixel, and an invisible touch area can cover a third of the screen.
  auto kept = [&](size_t i) {
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) return false;
    return vertices[indices[i]].color.a > 0 || vertices[indices[i + 1]].color.a > 0 ||
           vertices[indices[i + 2]].color.a > 0;
  };
  size_t first = 0;
  while (first < whole && !kept(first)) first += 3;
  if (first >= whole) return;
  Batch& b = BatchFor(texture, mode);
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (size_t i = first; i < whole; i += 3) {
    if (!kept(i)) continue;
    indices_.insert(indices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
    b.indexCount += 3;
  }
}

void Canvas2D::DrawText(const TextLayout& layout, const Font& font, const Vec2& offset, const Color& tint) {
  if (layout.quads.empty() || !font.atlas()) return;
  Batch& b = BatchFor(font.atlas().get(), UiMode::Text);
  for (const GlyphQuad& q : layout.quads) {
    Color c = q.color * tint;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    Rect r = q.rect;
    r.x += offset.x;
    r.y += offset.y;
    vertices_.push_back({{r.x, r.y}, {q.uvMin.x, q.uvMin.y}, c});
    vertices_.push_back({{r.xMax(), r.y}, {q.uvMax.x, q.uvMin.y}, c});
    vertices_.push_back({{r.xMax(), r.yMax()}, {q.uvMax.x, q.uvMax.y}, c});
    vertices_.push_back({{r.x, r.yMax()}, {q.uvMin.x, q.uvMax.y}, c});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    b.indexCount += 6;
  }
}

namespace {
std::vector<OverlayDrawer*>& Drawers() {
  static std::vector<OverlayDrawer*> d;
  return d;
}
}  // namespace

OverlayDrawer::~OverlayDrawer() { Unregister(this); }

void OverlayDrawer::Register(OverlayDrawer* drawer) {
  auto& d = Drawers();
  if (!drawer || std::find(d.begin(), d.end(), drawer) != d.end()) return;
  d.push_back(drawer);
}

void OverlayDrawer::Unregister(OverlayDrawer* drawer) {
  auto& d = Drawers();
  d.erase(std::remove(d.begin(), d.end(), drawer), d.end());
}

const std::vector<OverlayDrawer*>& OverlayDrawer::All() {
  auto& d = Drawers();
  // Insertion sort: stable without a buffer, so a frame allocates nothing here.
  for (size_t i = 1; i < d.size(); ++i)
    for (size_t j = i; j > 0 && d[j]->overlayOrder < d[j - 1]->overlayOrder; --j) std::swap(d[j], d[j - 1]);
  return d;
}

}  // namespace engine
