/*
 * Gathers the interface's triangles into one vertex list and one index list, and cuts the index
 * list into batches that share texture, mode and clip state. A draw call first turns away input
 * that would add nothing, then finds or opens its batch, appends vertices, and appends indices
 * offset by the vertex count from before. The batch must come before the indices, because a new
 * one takes its first index from the current length of the index list. The last part keeps one
 * program-wide list of overlay drawers, which is put in order when it is asked for.
 */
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
// The old rectangle stays in clipRect_, which does no harm: BatchFor compares rectangles only
// while clipping is on.
void Canvas2D::ClearClip() { clip_ = false; }

// Only the newest batch may be extended, since joining an older one would change what is drawn on
// top. Textures A, A, B, A in the same mode and clip thus give three batches, not two. The
// returned reference points into batches_ and holds only until the next batch is added.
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
  // Corners run lower left, lower right, upper right, upper left; the index pattern in DrawQuads
  // relies on neighbours being adjacent in this order.
  const UiVertex corners[4] = {{{r.x, r.y}, {uv.x, uv.y}, color},
                               {{r.xMax(), r.y}, {uv.xMax(), uv.y}, color},
                               {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color},
                               {{r.x, r.yMax()}, {uv.x, uv.yMax()}, color}};
  DrawQuads(corners, texture, UiMode::Image);
}

void Canvas2D::DrawQuads(std::span<const UiVertex> corners, const Texture* texture, UiMode mode, QuadSplit split) {
  // Whole division drops a partial quad: 11 corners give 2 quads, and the last 3 corners are not
  // copied. Returning on zero keeps empty batches out of the list.
  const size_t quads = corners.size() / 4;
  if (!quads) return;
  Batch& b = BatchFor(texture, mode);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(quads * 4));
  const size_t at = indices_.size();
  indices_.resize(at + quads * 6);
  uint32_t* out = indices_.data() + at;
  // Offsets of the last three indices. For a quad starting at vertex 12, Fan gives 12, 13, 14 and
  // 12, 14, 15, while Strip gives 12, 13, 14 and 14, 15, 12.
  const uint32_t third = split == QuadSplit::Fan ? 0 : 2, fourth = split == QuadSplit::Fan ? 2 : 3,
                 fifth = split == QuadSplit::Fan ? 3 : 0;
  for (size_t q = 0; q < quads; ++q, out += 6) {
    const uint32_t v = base + static_cast<uint32_t>(q * 4);
    out[0] = v;
    out[1] = v + 1;
    out[2] = v + 2;
    out[3] = v + third;
    out[4] = v + fourth;
    out[5] = v + fifth;
  }
  b.indexCount += static_cast<uint32_t>(quads * 6);
}

void Canvas2D::DrawTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                             const Texture* texture, UiMode mode) {
  if (vertices.empty() || indices.size() < 3) return;
  const uint32_t n = static_cast<uint32_t>(vertices.size());
  // Leftover indices that make no full triangle are cut off: 8 indices leave 6.
  const size_t whole = indices.size() - indices.size() % 3;
  // A bad triangle is skipped, and so is one whose corners are all fully transparent: it would
  // change no pixel, and an invisible touch area can cover a third of the screen.
  auto kept = [&](size_t i) {
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) return false;
    return vertices[indices[i]].color.a > 0 || vertices[indices[i + 1]].color.a > 0 ||
           vertices[indices[i + 2]].color.a > 0;
  };
  // Looks for the first triangle worth keeping before anything is touched, so a call with none
  // adds neither vertices nor a batch.
  size_t first = 0;
  while (first < whole && !kept(first)) first += 3;
  if (first >= whole) return;
  Batch& b = BatchFor(texture, mode);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  // The vertices go in unfiltered, even those of skipped triangles, so that adding base is enough
  // to turn a caller's index into one of this canvas.
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Written through a pointer into room made once; the unused tail is cut off after.
  const size_t at = indices_.size();
  indices_.resize(at + (whole - first));
  uint32_t* out = indices_.data() + at;
  for (size_t i = first; i < whole; i += 3) {
    if (!kept(i)) continue;
    out[0] = base + indices[i];
    out[1] = base + indices[i + 1];
    out[2] = base + indices[i + 2];
    out += 3;
  }
  // Counts what was really written. With 9 indices of room and the middle triangle skipped, this
  // is 6, and both the list and the batch grow by 6.
  const size_t written = static_cast<size_t>(out - (indices_.data() + at));
  indices_.resize(at + written);
  b.indexCount += static_cast<uint32_t>(written);
}

void Canvas2D::DrawText(const TextLayout& layout, const Font& font, const Vec2& offset, const Color& tint) {
  if (layout.quads.empty() || !font.atlas()) return;
  // The quads' texture coordinates refer to this font's atlas, so the layout must come from the
  // same font.
  Batch& b = BatchFor(font.atlas().get(), UiMode::Text);
  const size_t n = layout.quads.size();
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.resize(vertices_.size() + n * 4);
  // Taken after the resize, which may move the storage; nothing else may grow vertices_ while v is
  // in use.
  UiVertex* v = vertices_.data() + base;
  for (const GlyphQuad& q : layout.quads) {
    const Color c = q.color * tint;
    const float x0 = q.rect.x + offset.x, y0 = q.rect.y + offset.y;
    const float x1 = x0 + q.rect.width, y1 = y0 + q.rect.height;
    *v++ = {{x0, y0}, {q.uvMin.x, q.uvMin.y}, c};
    *v++ = {{x1, y0}, {q.uvMax.x, q.uvMin.y}, c};
    *v++ = {{x1, y1}, {q.uvMax.x, q.uvMax.y}, c};
    *v++ = {{x0, y1}, {q.uvMin.x, q.uvMax.y}, c};
  }
  const size_t at = indices_.size();
  indices_.resize(at + n * 6);
  uint32_t* out = indices_.data() + at;
  for (uint32_t k = base, end = base + static_cast<uint32_t>(n * 4); k < end; k += 4, out += 6) {
    out[0] = k;
    out[1] = k + 1;
    out[2] = k + 2;
    out[3] = k;
    out[4] = k + 2;
    out[5] = k + 3;
  }
  b.indexCount += static_cast<uint32_t>(n * 6);
}

// Leaves out the offset and tint that DrawText applies, so a caller has to work them into the kept
// corners itself.
void Canvas2D::AppendGlyphCorners(const TextLayout& layout, std::vector<UiVertex>& out) {
  for (const GlyphQuad& q : layout.quads) {
    const Rect& r = q.rect;
    out.push_back({{r.x, r.y}, {q.uvMin.x, q.uvMin.y}, q.color});
    out.push_back({{r.xMax(), r.y}, {q.uvMax.x, q.uvMin.y}, q.color});
    out.push_back({{r.xMax(), r.yMax()}, {q.uvMax.x, q.uvMax.y}, q.color});
    out.push_back({{r.x, r.yMax()}, {q.uvMin.x, q.uvMax.y}, q.color});
  }
}

namespace {
// A static inside the function is built on first use, so a drawer may register while other globals
// are still being set up.
std::vector<OverlayDrawer*>& Drawers() {
  static std::vector<OverlayDrawer*> d;
  return d;
}
}  // namespace

OverlayDrawer::~OverlayDrawer() { Unregister(this); }

void OverlayDrawer::Register(OverlayDrawer* drawer) {
  auto& d = Drawers();
  // Null and repeated registrations are ignored, so a drawer is listed once at most.
  if (!drawer || std::find(d.begin(), d.end(), drawer) != d.end()) return;
  d.push_back(drawer);
}

void OverlayDrawer::Unregister(OverlayDrawer* drawer) {
  auto& d = Drawers();
  d.erase(std::remove(d.begin(), d.end(), drawer), d.end());
}

// Sorts on each call because overlayOrder is a public field that can change at any time. The
// result is the live list itself, so registering or unregistering while walking it invalidates the
// walk.
const std::vector<OverlayDrawer*>& OverlayDrawer::All() {
  auto& d = Drawers();
  // Insertion sort: stable without a buffer, so a frame allocates nothing here.
  for (size_t i = 1; i < d.size(); ++i)
    for (size_t j = i; j > 0 && d[j]->overlayOrder < d[j - 1]->overlayOrder; --j) std::swap(d[j], d[j - 1]);
  return d;
}

}  // namespace engine
