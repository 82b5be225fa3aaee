#pragma once
// The interface's engine back end. At the start of each frame it reads the pointers and typing from
// its input source and runs the event system. When the renderer draws its overlay, it lays out
// every canvas and draws them: text standing in the world first, then canvases in sorting order,
// each tree depth first with children over their parents. Add it to the world after the input
// back end, so it sees this frame's devices.
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/canvas2d.h"
#include "engine/render/font.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_input.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

class UiSystem : public EngineSystem, public OverlayDrawer {
 public:
  UiSystem();
  ~UiSystem() override;

  // The current world's interface system, or null.
  static UiSystem* Current();

  // Not owned; null reads no input.
  void SetInput(UiInputSource* source) { input_ = source; }
  UiInputSource* input() const { return input_; }

  EventSystem& events() { return events_; }
  const UiDrawList& drawList() const { return drawList_; }

  // A graphic as the last layout pass found it, in drawing order.
  struct Entry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool blocksRaycasts = true;
  };
  // Lays out every active canvas (layout groups, then rectangles) and lists its graphics.
  void UpdateLayout();
  const std::vector<Entry>& graphics() const { return entries_; }
  // The object of the top-most raycast graphic under a screen point, after a fresh layout.
  GameObject* Raycast(Vec2 screenPoint);
  // Lays out and fills the draw list for this moment.
  void BuildDrawList();

  void BeginFrame() override;
  // The renderer's overlay pass: builds the draw list and hands it to the renderer's canvas.
  void DrawOverlay(Canvas2D& canvas) override;

 private:
  void Visit(GameObject* object, const Rect& parentRect, float alpha, const Rect* clip, bool blocks, int depth);
  void DrawWorldTexts(Canvas2D& canvas);

  UiInputSource* input_ = nullptr;
  EventSystem events_;
  UiInputFrame frame_;
  UiDrawList drawList_;
  UiMesh scratch_;
  std::vector<Entry> entries_;
  std::vector<Canvas*> roots_;
  // The last layout pass, and the count of rectangle changes when it began and when it ended.
  uint64_t layoutPass_ = 0;
  uint64_t layoutChangesBefore_ = 0;
  uint64_t layoutChangesAfter_ = 0;
  Vec2 laidOutScreen_{0};
  // The overlay was drawn (so laid out) since the frame began: the next frame starts from that
  // layout unless a rectangle or the screen changed after it.
  bool drawnSinceBegin_ = false;
  // A run of text as drawn last frame, by its place in the draw list: a run with the same text,
  // size, colour, weight, place and font is not laid out again, and its glyph corners are copied
  // to the canvas as they are (screen runs) or only projected again (runs standing in the world).
  struct LaidOutRun {
    std::string text;
    float size = 0;
    Color color{};
    bool bold = false;
    Vec2 origin{0};
    const Font* font = nullptr;
    std::vector<UiVertex> corners;  // four a glyph, in the run's own plane
    Vec2 lo{0}, hi{0};              // the corners' bounds
    // Lays the run out again unless it is as it was.
    void Refresh(std::string_view text, float size, const Color& color, bool bold, Vec2 origin, Font& font,
                 TextLayout& scratch);
  };
  TextLayout glyphs_;  // the renderer's glyph layout of one run, reused
  std::vector<LaidOutRun> laidOutRuns_;
  std::vector<LaidOutRun> laidOutWorldRuns_;
  std::vector<UiVertex> projected_;  // a world run's corners on screen
};

}  // namespace engine::ui
