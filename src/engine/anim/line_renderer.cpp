/*
 * Stores the points and look of a line and ties it to the animation system, which it joins when
 * enabled and leaves when disabled or destroyed. WorldPosition supplies the points to the mesh
 * builder in world space.
 */
#include "engine/anim/line_renderer.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/effect_mesh.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// slot_ is left at its default of -1, so the copy does not claim the original's place in the
// animation system.
LineRenderer::LineRenderer(const LineRenderer& other)
    : Component(other),
      useWorldSpace(other.useWorldSpace),
      loop(other.loop),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      colorGradient(other.colorGradient),
      positions_(other.positions_) {}

LineRenderer::~LineRenderer() {
  if (slot_ >= 0)
    if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0) {
    Log::Warning("line on '", name(), "': ", count, " points is not a count, using 0");
    count = 0;
  }
  positions_.resize(static_cast<size_t>(count), Vec3(0));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line on '", name(), "': point ", index, " is outside its ", positionCount(), " points");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line on '", name(), "': point ", index, " is outside its ", positionCount(), " points");
    // A bad index reads as the origin, which WorldPosition then treats like any other point.
    return Vec3(0);
  }
  return positions_[static_cast<size_t>(index)];
}

// Replaces the count as well as the points.
void LineRenderer::SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }

Vec3 LineRenderer::WorldPosition(int index) const {
  Vec3 p = GetPosition(index);
  return useWorldSpace ? p : transform().TransformPoint(p);
}

void LineRenderer::OnEnable() {
  if (AnimationSystem* s = AnimationSystem::Current()) s->Add(this);
}

void LineRenderer::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
  // Without this the last strip built would stay in the mesh after the line is switched off.
  effect_mesh::ClearFor(*this);
}

void LineRenderer::OnDestroy() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

}  // namespace engine
