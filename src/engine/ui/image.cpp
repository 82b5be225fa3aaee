/*
 * Builds the quads and fans for pictures on a canvas. A simple image is one quad over the whole
 * rectangle; a filled one cuts the rectangle and its texture rectangle by the same share, so the
 * picture is uncovered rather than squeezed. Radial fills are a triangle fan about the centre,
 * made by AddRadial.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
  Rect r{};
  if (texture) r = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return {std::move(texture), r};
}

// A 64 by 32 cell at (64, 0) in a 256 by 128 texture gives {0.25, 0, 0.25, 0.25}. The size check
// avoids a division by zero.
Rect Sprite::uv() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

void Image::SetFillAmount(float f) {
  // The finite test comes first because clamp would let NaN through into the vertices. Infinity
  // also becomes 0, not 1.
  fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
  MeshChanged();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (RectTransform* rt = rectTransform()) rt->SetSizeDelta(RectSize(sprite_->rect));
}

void Image::OnPopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
  if (type_ == Type::Simple) {
    mesh.AddQuad(r, uv, color_);
    return;
  }
  const float f = fillAmount_;
  // An empty fill adds no triangles at all.
  if (f <= 0) return;
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      float w = r.width * f, uw = uv.width * f;
      if (fillOrigin_ == kOriginRight) {
        // Moves the left edge so that the right one stays put: x 0, width 100 and a fill of 0.25
        // give x 75, width 25. xMax() needs the full width, so the width is cut afterwards.
        r.x = r.xMax() - w;
        uv.x = uv.xMax() - uw;
      }
      r.width = w;
      uv.width = uw;
      mesh.AddQuad(r, uv, color_);
      break;
    }
    case FillMethod::Vertical: {
      float h = r.height * f, uh = uv.height * f;
      if (fillOrigin_ == kOriginTop) {
        r.y = r.yMax() - h;
        uv.y = uv.yMax() - uh;
      }
      r.height = h;
      uv.height = uh;
      mesh.AddQuad(r, uv, color_);
      break;
    }
    case FillMethod::Radial360:
      AddRadial(mesh, r, uv);
      break;
  }
}

// A sweep about the centre, from the origin's edge, clockwise or not, by fillAmount of a turn.
// Angles are taken in the rectangle's normalised square, so a sweep of a quarter ends at a corner's
// diagonal on any aspect ratio.
void Image::AddRadial(UiMesh& mesh, const Rect& r, const Rect& uv) const {
  constexpr float kTurn = 2 * kPi;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  // An origin outside 0..3 takes the nearest valid edge.
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * kTurn;

  // Room for the start, up to four corners and the end.
  float ts[6];
  int n = 0;
  ts[n++] = 0;
  for (int k = 0; k < 4; ++k) {
    float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
    // How far along the sweep this corner lies, wrapped into one turn. Clockwise from the top, the
    // upper right corner is at 45 degrees, so a quarter fill gets the stops 0, 45 and 90 degrees.
    // Without the corner stop, the fan would cut straight across it.
    float t = std::fmod(dir * (corner - start), kTurn);
    if (t < 0) t += kTurn;
    // The margin drops corners that coincide with either end, which would add triangles of no
    // area.
    if (t > 1e-5f && t < sweep - 1e-5f) ts[n++] = t;
  }
  // At most four corners lie between the ends; keep them in sweep order.
  for (int i = 2; i < n; ++i)
    for (int j = i; j > 1 && ts[j] < ts[j - 1]; --j) std::swap(ts[j], ts[j - 1]);
  ts[n++] = sweep;

  const Vec2 c = r.center(), half = RectSize(r) * 0.5f;
  const Vec2 uc = uv.center(), uhalf = RectSize(uv) * 0.5f;
  auto border = [&](float t, Vec2& pos, Vec2& tex) {
    float a = start + dir * t;
    Vec2 d{std::cos(a), std::sin(a)};
    // Stretches the direction from the unit circle to the edge of the square: (0.71, 0.71) becomes
    // (1, 1), a corner. The larger component of a unit vector is at least 0.7, so this never
    // divides by zero.
    d /= std::max(std::abs(d.x), std::abs(d.y));
    pos = c + d * half;
    tex = uc + d * uhalf;
  };
  uint32_t centre = mesh.AddVertex(c, uc, color_);
  Vec2 p, t;
  border(ts[0], p, t);
  uint32_t prev = mesh.AddVertex(p, t, color_);
  for (int i = 1; i < n; ++i) {
    border(ts[i], p, t);
    uint32_t next = mesh.AddVertex(p, t, color_);
    mesh.AddTriangle(centre, prev, next);
    prev = next;
  }
}

// uvRect_ is passed on as set, without clamping to 0..1.
void RawImage::OnPopulateMesh(UiMesh& mesh) const {
  if (RectTransform* rt = rectTransform()) mesh.AddQuad(rt->rect(), uvRect_, color_);
}

}  // namespace engine::ui
