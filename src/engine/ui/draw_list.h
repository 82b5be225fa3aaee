#pragma once
// What the interface draws in one frame, in order: coloured, textured triangles and runs of text,
// each with an optional clip rectangle, all in screen pixels (origin at the bottom left, y up).
// Text standing in the 3D world comes as a separate list with a model matrix. The lists keep their
// storage from frame to frame. The interface system turns this into the renderer's overlay.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas2d.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Texture;
}

namespace engine::ui {

// Triangles built by a graphic in its own space, before they are placed on screen.
class UiMesh {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t AddVertex(Vec2 position, Vec2 uv, const Color& color) {
    vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // An axis-aligned quad with its texture rectangle.
  void AddQuad(const Rect& r, const Rect& uv, const Color& color);
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
};

enum class UiDrawKind : uint8_t { Mesh, Text };

struct UiDrawCommand {
  UiDrawKind kind = UiDrawKind::Mesh;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  // Mesh: vertices [firstVertex, +vertexCount) and indices [firstIndex, +indexCount), the indices
  // counted from firstVertex.
  const Texture* texture = nullptr;  // null: plain colour
  uint32_t firstVertex = 0, vertexCount = 0;
  uint32_t firstIndex = 0, indexCount = 0;
  // Text: a range of the character buffer, drawn from the left end of its baseline.
  uint32_t textOffset = 0, textLength = 0;
  float fontSize = 0;  // pixels per em on screen
  bool bold = false;
  Color color = colors::kWhite;
  Vec2 origin{0};
};

// A run of text placed in the world: drawn in the plane z = 0 of `model`, x right and y up.
struct WorldTextCommand {
  Mat4 model{1};
  uint32_t textOffset = 0, textLength = 0;
  float fontSize = 0;  // in the units of `model`
  bool bold = false;
  Color color = colors::kWhite;
  Vec2 origin{0};
};

class UiDrawList {
 public:
  void Clear();
  // Places a mesh on screen through `toScreen`, multiplying every vertex colour by `tint`.
  void AddMesh(const UiMesh& mesh, const Mat4& toScreen, const Color& tint, const Texture* texture, const Rect* clip);
  // Triangles already placed on screen and tinted (what AddMesh made of a mesh on an earlier
  // frame), indices counted from the first of `vertices`.
  void AddPlaced(std::span<const UiVertex> vertices, std::span<const uint32_t> indices, const Texture* texture,
                 const Rect* clip);
  void AddText(std::string_view text, float fontSize, bool bold, const Color& color, Vec2 origin, const Rect* clip);
  void AddWorldText(const Mat4& model, std::string_view text, float fontSize, bool bold, const Color& color,
                    Vec2 origin);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UiDrawCommand>& commands() const { return commands_; }
  const std::vector<WorldTextCommand>& worldTexts() const { return worldTexts_; }
  std::string_view TextOf(const UiDrawCommand& c) const {
    return std::string_view(chars_).substr(c.textOffset, c.textLength);
  }
  std::string_view TextOf(const WorldTextCommand& c) const {
    return std::string_view(chars_).substr(c.textOffset, c.textLength);
  }
  // Every text run's characters joined with "|", in drawing order (tests and logs).
  std::string AllText() const;

 private:
  // The mesh command that the next triangles join: the last one if it has this texture and clip.
  UiDrawCommand& MeshCommand(const Texture* texture, const Rect* clip);
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiDrawCommand> commands_;
  std::vector<WorldTextCommand> worldTexts_;
  std::string chars_;
};

}  // namespace engine::ui
