/*
 * Collects one frame's drawing into shared vertex, index and character buffers, with commands that
 * refer to ranges of them. Both mesh paths get their command from MeshCommand, append their
 * geometry at the end of the buffers and then raise the command's counts. Screen and world text
 * share the character buffer, but world text has its own command list and so no place in the order
 * of the screen commands.
 */
#include "engine/ui/draw_list.h"

namespace engine::ui {

// The corners run around the rectangle from (x, y), and the two triangles share the diagonal from
// a to c, so four vertices serve six indices.
void UiMesh::AddQuad(const Rect& r, const Rect& uv, const Color& color) {
  uint32_t a = AddVertex({r.x, r.y}, {uv.x, uv.y}, color);
  uint32_t b = AddVertex({r.x, r.yMax()}, {uv.x, uv.yMax()}, color);
  uint32_t c = AddVertex({r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color);
  uint32_t d = AddVertex({r.xMax(), r.y}, {uv.xMax(), uv.y}, color);
  AddTriangle(a, b, c);
  AddTriangle(c, d, a);
}

void UiDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  worldTexts_.clear();
  chars_.clear();
}

namespace {
// A null clip matches only an unclipped command; two clips must be exactly equal.
bool SameClip(const UiDrawCommand& c, const Rect* clip) {
  if (!clip) return !c.clipped;
  return c.clipped && c.clip == *clip;
}
}  // namespace

// Only the last command may be joined: adding to an earlier one would draw the new triangles
// before whatever came in between. The returned reference lasts until commands_ grows again, so
// callers finish with it before adding another command.
UiDrawCommand& UiDrawList::MeshCommand(const Texture* texture, const Rect* clip) {
  // Consecutive meshes with the same texture and clip become one command.
  const bool merge = !commands_.empty() && commands_.back().kind == UiDrawKind::Mesh &&
                     commands_.back().texture == texture && SameClip(commands_.back(), clip);
  if (!merge) {
    UiDrawCommand c;
    c.kind = UiDrawKind::Mesh;
    c.texture = texture;
    // A new command starts at the current end of both buffers, so the caller must append its
    // geometry there before anything else does.
    c.firstVertex = static_cast<uint32_t>(vertices_.size());
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    if (clip) {
      c.clipped = true;
      c.clip = *clip;
    }
    commands_.push_back(c);
  }
  return commands_.back();
}

void UiDrawList::AddMesh(const UiMesh& mesh, const Mat4& toScreen, const Color& tint, const Texture* texture,
                         const Rect* clip) {
  // Leaves before MeshCommand, so an empty mesh neither opens a command nor splits a run that
  // could merge.
  if (mesh.indices.empty()) return;
  UiDrawCommand& c = MeshCommand(texture, clip);
  // Taken before the vertices are appended. If the command starts at vertex 100 and the buffer
  // holds 104, base is 4, and the mesh's index 0 is stored as 4.
  const uint32_t base = static_cast<uint32_t>(vertices_.size()) - c.firstVertex;
  for (const UiVertex& v : mesh.vertices) {
    Vec4 p = toScreen * Vec4(v.position, 0, 1);
    vertices_.push_back({Vec2(p), v.uv, v.color * tint});
  }
  for (uint32_t i : mesh.indices) indices_.push_back(base + i);
  c.vertexCount += static_cast<uint32_t>(mesh.vertices.size());
  c.indexCount += static_cast<uint32_t>(mesh.indices.size());
}

void UiDrawList::AddPlaced(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                           const Texture* texture, const Rect* clip) {
  if (indices.empty()) return;
  UiDrawCommand& c = MeshCommand(texture, clip);
  const uint32_t base = static_cast<uint32_t>(vertices_.size()) - c.firstVertex;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  const size_t at = indices_.size();
  indices_.resize(at + indices.size());
  // The pointer is taken after the resize, which may move the storage.
  uint32_t* out = indices_.data() + at;
  for (uint32_t i : indices) *out++ = base + i;
  c.vertexCount += static_cast<uint32_t>(vertices.size());
  c.indexCount += static_cast<uint32_t>(indices.size());
}

void UiDrawList::AddText(std::string_view text, float fontSize, bool bold, const Color& color, Vec2 origin,
                         const Rect* clip) {
  if (text.empty() || color.a <= 0) return;
  UiDrawCommand c;
  c.kind = UiDrawKind::Text;
  // An offset stays valid when chars_ reallocates, where a pointer would not. If the buffer holds
  // 5 characters, a run of 2 gets offset 5 and length 2, and the next run starts at 7.
  c.textOffset = static_cast<uint32_t>(chars_.size());
  c.textLength = static_cast<uint32_t>(text.size());
  c.fontSize = fontSize;
  c.bold = bold;
  c.color = color;
  c.origin = origin;
  if (clip) {
    c.clipped = true;
    c.clip = *clip;
  }
  chars_.append(text);
  commands_.push_back(c);
}

void UiDrawList::AddWorldText(const Mat4& model, std::string_view text, float fontSize, bool bold, const Color& color,
                              Vec2 origin) {
  if (text.empty() || color.a <= 0) return;
  WorldTextCommand c;
  c.model = model;
  // Counted in the same buffer as the screen text, which is why both TextOf overloads read chars_.
  c.textOffset = static_cast<uint32_t>(chars_.size());
  c.textLength = static_cast<uint32_t>(text.size());
  c.fontSize = fontSize;
  c.bold = bold;
  c.color = color;
  c.origin = origin;
  chars_.append(text);
  worldTexts_.push_back(c);
}

std::string UiDrawList::AllText() const {
  std::string out;
  for (const UiDrawCommand& c : commands_) {
    if (c.kind != UiDrawKind::Text) continue;
    // The separator goes in only once there is text before it: "Play" and "Quit" give "Play|Quit".
    // World text is not included.
    if (!out.empty()) out += '|';
    out.append(TextOf(c));
  }
  return out;
}

}  // namespace engine::ui
