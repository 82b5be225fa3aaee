#pragma once
// The engine's renderer: once per frame it renders every enabled camera in depth order (cull by
// frustum, culling mask and per-layer distance; opaque sorted by shader and material, then
// transparent back to front), applies the post-processing pass to the screen view, draws the
// overlay (UI) last, serves capture requests, and presents at the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;   // every draw call the device saw this frame (scene, post, UI)
  int triangles = 0;
  int visible = 0;     // renderers drawn (summed over cameras)
  int culled = 0;      // renderers skipped by frustum, mask or distance
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderDevice> device);
  ~RenderSystem() override;

  void Render() override;
  void EndFrame() override;

  RenderDevice& device() { return *device_; }
  const RenderStats& stats() const { return stats_; }
  // The draws of the last camera rendered, in order (for tests and tools).
  const std::vector<DrawCommand>& lastDraws() const { return lastDraws_; }
  Canvas2D& canvas() { return canvas_; }

  // Renders one camera now into `target` (null: the camera's own target) at `superSize` times
  // its size; used by captures and by tools.
  void RenderCamera(Camera& camera, RenderTexture* target);

  // The system of the current world, or null.
  static RenderSystem* Current();

  // Capture requests (served after this frame's rendering).
  void RequestCapture(std::string path, int superSize);
  bool hasRenderedFrame() const { return framesRendered_ > 0; }

 private:
  void CollectAndDraw(Camera& camera, int width, int height);
  void ServeCaptures();

  std::unique_ptr<RenderDevice> device_;
  RenderStats stats_;
  Canvas2D canvas_;
  std::vector<DrawCommand> lastDraws_;
  struct Item {
    Renderer* renderer;
    float distance;
    uint64_t key;
  };
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  std::shared_ptr<RenderTexture> sceneTarget_;
  struct Capture {
    std::string path;
    int superSize;
  };
  std::vector<Capture> captures_;
  uint64_t framesRendered_ = 0;
  RenderSystem* previous_ = nullptr;
};

}  // namespace engine
