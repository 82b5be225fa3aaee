#pragma once
// A device that draws nothing: headless runs and tests. It counts what it is asked to do and
// remembers the last clear colour of each target, which is what a read-back gives.
#include <unordered_map>

#include "engine/render/render_device.h"

namespace engine {

class NullDevice : public RenderDevice {
 public:
  const char* name() const override { return "null"; }
  bool drawsPixels() const override { return false; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void SetRenderTarget(RenderTexture* target) override { target_ = target; }
  void SetViewport(int, int, int, int) override {}
  void Clear(bool color, bool depth, const Color& c) override;
  void SetFrameUniforms(const FrameUniforms& u) override { uniforms_ = u; }
  void SetInstanceModels(std::span<const Mat4> models) override { instanceCount_ = models.size(); }
  void Draw(const DrawCommand& command) override;
  void DrawCanvas(const Canvas2D& canvas, int screenWidth, int screenHeight) override;
  void Copy(RenderTexture* src, RenderTexture* dst) override;
  void PostProcess(RenderTexture* src, RenderTexture* dst, const PostProcessProfile& profile,
                   float time) override;
  bool ReadPixels(RenderTexture* src, Texture2D& out) override;
  void Present() override { ++presents_; }
  void ReleaseMesh(Mesh& mesh) override;
  void ReleaseTexture(uint32_t) override {}
  void ReleaseRenderTexture(RenderTexture& rt) override;

  const FrameUniforms& lastUniforms() const { return uniforms_; }
  int presents() const { return presents_; }
  RenderTexture* target() const { return target_; }

 private:
  Color ClearOf(RenderTexture* rt) const;
  FrameUniforms uniforms_;
  RenderTexture* target_ = nullptr;
  std::unordered_map<const RenderTexture*, Color> clears_;
  Color screenClear_{0, 0, 0, 1};
  int screenW_ = 0, screenH_ = 0;
  int presents_ = 0;
  size_t instanceCount_ = 0;
};

}  // namespace engine
