#pragma once
// Geometry for the effects: particles as camera-facing quads and trails and lines as camera-facing
// strips, written in place into the world-space mesh of a WorldMeshRenderer on the effect's object
// (content adds that renderer with the effect's material). Built after the simulation each frame,
// only when a render system exists, so headless runs pay nothing for it.
#include "engine/core/math.h"

namespace engine {

class Component;
class LineRenderer;
class Mesh;
class ParticleSystem;
class TrailRenderer;

namespace effect_mesh {

// How the main camera sees the world (world axes, looking along +z, without a camera).
struct View {
  Vec3 position{0, 0, -10};
  Vec3 right = kRight;
  Vec3 up = kUp;
  Vec3 forward = kForward;
  bool hasCamera = false;
};
View MainView();

void Build(const ParticleSystem& system, const View& view, Mesh& mesh);
void Build(const TrailRenderer& trail, const View& view, Mesh& mesh);
void Build(const LineRenderer& line, const View& view, Mesh& mesh);
// Empties the effect's renderer mesh (the effect was switched off).
void ClearFor(Component& effect);

}  // namespace effect_mesh
}  // namespace engine
