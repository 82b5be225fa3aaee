/*
 * Puts a graphic's triangles into the frame's draw list. Draw works out the rectangle, tint and
 * texture, then either copies the triangles kept from an earlier draw or has OnPopulateMesh build
 * them afresh and places them through the Transform.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::OnPopulateMesh(UiMesh& mesh) const {
  if (RectTransform* rt = rectTransform()) mesh.AddQuad(rt->rect(), {0, 0, 1, 1}, color_);
}

void Graphic::Draw(const DrawContext& ctx) const {
  RectTransform* rt = rectTransform();
  if (!rt || !ctx.list || !ctx.scratch) return;
  Color tint = stateTint_;
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  // Must come before the version and the matrix are read below, or both could describe the place
  // before this layout.
  const Rect rect = rt->rect();  // also writes the layout into the Transform
  const Texture* texture = mainTexture();
  const bool keeps = keepsMesh();
  if (keeps) {
    // The group alpha is already in the tint. The clip is left out because it is passed anew with
    // each draw.
    const KeptFrom from{rect, transform().version(), tint, texture, texture ? texture->width() : 0,
                        texture ? texture->height() : 0};
    if (kept_.valid && kept_.from == from) {
      ctx.list->AddPlaced(kept_.vertices, kept_.indices, texture, ctx.clip);
      return;
    }
    kept_.from = from;
  }
  ctx.scratch->Clear();
  OnPopulateMesh(*ctx.scratch);
  // The list holds other graphics' vertices too; those from this index on are the ones AddMesh
  // appends here.
  const size_t first = ctx.list->vertices().size();
  ctx.list->AddMesh(*ctx.scratch, transform().localToWorldMatrix(), tint, texture, ctx.clip);
  if (!keeps) return;
  const auto& placed = ctx.list->vertices();
  kept_.vertices.assign(placed.begin() + static_cast<std::ptrdiff_t>(first), placed.end());
  kept_.indices.assign(ctx.scratch->indices.begin(), ctx.scratch->indices.end());
  // Kept indices count from this graphic's own first vertex, so without vertices they would point
  // at nothing. The empty result stays valid and is replayed as such.
  if (kept_.vertices.size() != ctx.scratch->vertices.size()) kept_.indices.clear();  // nothing was added
  kept_.valid = true;
}

bool Graphic::RaycastHit(Vec2 screenPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->ContainsScreenPoint(screenPoint);
}

void MeshGraphic::OnPopulateMesh(UiMesh& out) const {
  for (const UiVertex& v : mesh_.vertices) out.AddVertex(v.position, v.uv, v.color * color_);
  const uint32_t n = static_cast<uint32_t>(mesh_.vertices.size());
  // Leftover indices that don't fill a triangle are ignored: with 7 indices, i takes 0 and 3 only.
  for (size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
    uint32_t a = mesh_.indices[i], b = mesh_.indices[i + 1], c = mesh_.indices[i + 2];
    if (a < n && b < n && c < n) out.AddTriangle(a, b, c);  // a bad index drops its triangle only
  }
}

}  // namespace engine::ui
