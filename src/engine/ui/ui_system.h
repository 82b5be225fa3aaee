#pragma once
// The interface's engine back end. At the start of each frame it reads the pointers and typing from
// its input source and runs the event system; at render time it lays out every canvas, builds the
// frame's draw list (canvases in sorting order, each tree depth first, children over parents) and
// hands it to the renderer's sink. Add it to the world after the input back end, so it sees this
// frame's devices.
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_input.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  // The current world's interface system, or null.
  static UiSystem* Current();

  Vec2 screenSize() const { return screenSize_; }
  // Root canvases refit at once. A size below one pixel is refused with a log line.
  void SetScreenSize(Vec2 size);

  // Not owned; null reads no input.
  void SetInput(UiInputSource* source) { input_ = source; }
  UiInputSource* input() const { return input_; }
  // Not owned; null keeps the draw list for whoever asks.
  void SetDrawSink(UiDrawSink* sink) { sink_ = sink; }

  EventSystem& events() { return events_; }
  const DrawList& drawList() const { return drawList_; }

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
  // Layout and drawing of this moment, without handing the list to the sink.
  void BuildDrawList();

  void BeginFrame() override;
  void Render() override;

 private:
  void Visit(GameObject* object, const Rect& parentRect, float alpha, const Rect* clip, bool blocks, int depth);

  Vec2 screenSize_{1280, 720};
  UiInputSource* input_ = nullptr;
  UiDrawSink* sink_ = nullptr;
  EventSystem events_;
  UiInputFrame frame_;
  DrawList drawList_;
  UiMesh scratch_;
  std::vector<Entry> entries_;
  std::vector<Canvas*> roots_;
};

}  // namespace engine::ui
