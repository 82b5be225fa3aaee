#pragma once
// Screen-space drawing for the interface: a list of textured, coloured triangles in pixels (origin
// at the lower left, y up), drawn after every camera in the order given. Overlay drawers (the UI)
// register once and fill the canvas each frame.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/types.h"

namespace engine {

class Texture;
class Font;
struct TextLayout;

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

enum class UiMode : uint8_t { Image, Text };

class Canvas2D {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: plain colour
    UiMode mode = UiMode::Image;
    bool clip = false;
    Rect clipRect;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void Clear();
  // Restricts later draws to `r` (pixels) until ClearClip.
  void SetClip(const Rect& r);
  void ClearClip();

  // A rectangle, tinted, optionally textured with the part `uv` of the texture.
  void DrawQuad(const Rect& r, const Color& color, const Texture* texture = nullptr,
                const Rect& uv = {0, 0, 1, 1});
  // Any shape: `vertices` with triangles as index triples into them.
  void DrawTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                     const Texture* texture = nullptr, UiMode mode = UiMode::Image);
  // Glyphs laid out by `font`, offset by `offset` pixels, each tinted by its own colour times `tint`.
  void DrawText(const TextLayout& layout, const Font& font, const Vec2& offset = Vec2(0),
                const Color& tint = colors::kWhite);
  // How a quad of four corners is cut into two triangles.
  enum class QuadSplit : uint8_t {
    Fan,    // (0, 1, 2) and (0, 2, 3), as DrawQuad and DrawText cut them
    Strip,  // (0, 1, 2) and (2, 3, 0)
  };
  // Quads given as their corners, four each, copied as they are (a trailing partial quad is
  // ignored). For glyphs kept from an earlier frame: one copy instead of a build per glyph.
  void DrawQuads(std::span<const UiVertex> corners, const Texture* texture, UiMode mode,
                 QuadSplit split = QuadSplit::Fan);
  // The corners DrawText would add for `layout`, appended to `out` (to keep and draw with DrawQuads).
  static void AppendGlyphCorners(const TextLayout& layout, std::vector<UiVertex>& out);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  Batch& BatchFor(const Texture* texture, UiMode mode);
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  bool clip_ = false;
  Rect clipRect_;
};

// Whatever draws on top of the 3D view (the UI system). Drawers run in ascending order.
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer();
  virtual void DrawOverlay(Canvas2D& canvas) = 0;
  int overlayOrder = 0;

  static void Register(OverlayDrawer* drawer);
  static void Unregister(OverlayDrawer* drawer);
  static const std::vector<OverlayDrawer*>& All();
};

}  // namespace engine
