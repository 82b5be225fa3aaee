#pragma once
// Draws the animation layer's effects on its object: the particles of a ParticleSystem as quads
// facing the camera, a TrailRenderer's trail and a LineRenderer's line as strips turned towards
// the camera, coloured and sized as those components say. Its material defaults to
// "Kalvero/Particles" (shared); set another like on any renderer.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;
class LineRenderer;

class EffectRenderer : public WorldMeshRenderer {
 public:
  EffectRenderer();
  EffectRenderer(const EffectRenderer& other);
  void PrepareForCamera(const Camera& camera) override;

  // The quads and strips last built (for tests and tools).
  int quadCount() const { return quads_; }

 private:
  void AddParticles(const ParticleSystem& ps, const Vec3& right, const Vec3& up);
  void AddStrip(int count, const Vec3& eye, const Vec3* points, const float* widths, const Vec4* colours, bool loop);
  void AddTrail(const TrailRenderer& trail, const Vec3& eye);
  void AddLine(const LineRenderer& line, const Vec3& eye);

  std::vector<Vec3> positions_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
  std::vector<Vec3> stripPoints_;
  std::vector<float> stripWidths_;
  std::vector<Vec4> stripColours_;
  int quads_ = 0;
};

// The name the game's effect code uses for the particles' renderer; the same component.
using ParticleSystemRenderer = EffectRenderer;

// Lets animation clips tween colours of an object's own material (installed by the render system).
void InstallMaterialColorHooks();

}  // namespace engine
