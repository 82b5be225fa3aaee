#pragma once
// The back end the render system talks to: OpenGL 3.3 core (GlDevice) or nothing at all
// (NullDevice, headless runs and tests). The system decides what to draw and in which order;
// a device only carries it out.
#include <cstdint>
#include <span>

#include "engine/render/types.h"

namespace engine {

class Mesh;
class Material;
class RenderTexture;
class Texture2D;
class Canvas2D;
struct PostProcessProfile;

// Per camera: view, projection and the scene's lighting and fog.
struct FrameUniforms {
  Mat4 view{1};        // engine frame world -> camera
  Mat4 projection{1};  // camera -> GL clip
  Vec3 cameraPosition{0};
  bool fog = false;
  Color fogColor{0};
  float fogStart = 0, fogEnd = 1;
  Vec3 lightDirection{0, -1, 0};  // the way the light travels
  Color lightColor{0};
  Color ambient{0.4f, 0.4f, 0.4f, 1};
  float time = 0;
};

// One mesh with one material, drawn once at `model`, or (firstInstance >= 0) instanceCount times
// at the models firstInstance.. of the table last handed to SetInstanceModels.
struct DrawCommand {
  Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1};
  bool fog = true;
  int firstInstance = -1;
  int instanceCount = 1;
};

struct DeviceStats {
  int drawCalls = 0;
  int triangles = 0;
  int clears = 0;
  int postPasses = 0;
  int uiBatches = 0;
};

class RenderDevice {
 public:
  virtual ~RenderDevice();
  virtual const char* name() const = 0;
  // False when the device cannot draw real pixels (the null device).
  virtual bool drawsPixels() const = 0;

  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  // Null: the screen.
  virtual void SetRenderTarget(RenderTexture* target) = 0;
  virtual void SetViewport(int x, int y, int width, int height) = 0;
  virtual void Clear(bool color, bool depth, const Color& c) = 0;
  virtual void SetFrameUniforms(const FrameUniforms& u) = 0;
  // The model matrices that instanced draws read, for the draws that follow (one table per camera).
  virtual void SetInstanceModels(std::span<const Mat4> models) = 0;
  virtual void Draw(const DrawCommand& command) = 0;
  virtual void DrawCanvas(const Canvas2D& canvas, int screenWidth, int screenHeight) = 0;
  // Colour of src (null: screen) into dst (null: screen), scaled.
  virtual void Copy(RenderTexture* src, RenderTexture* dst) = 0;
  // The post pass from src into dst (null: screen). `time` animates the grain.
  virtual void PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile& profile,
                           float time) = 0;
  // Colour of src (null: the screen's back buffer as rendered this frame) into out.
  virtual bool ReadPixels(RenderTexture* src, Texture2D& out) = 0;
  // Shows the frame.
  virtual void Present() = 0;

  virtual void ReleaseMesh(Mesh& mesh) = 0;
  virtual void ReleaseTexture(uint32_t handle) = 0;
  virtual void ReleaseRenderTexture(RenderTexture& rt) = 0;

  const DeviceStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

  // The device in use (null before one is made, and after it is gone).
  static RenderDevice* Current();
  // Unique per device made in this process; resources remember which device holds them.
  uint32_t serial() const { return serial_; }

 protected:
  RenderDevice();
  DeviceStats stats_;

 private:
  uint32_t serial_;
  RenderDevice* previous_;
};

}  // namespace engine
