/*
 * Records an object's path in a ring of fixed size. Each Simulate drops expired points from the
 * tail and then lays a new one if the object has moved far enough. head_ marks the newest point
 * and the count_ slots ending there are live, which point and AppendPositions rely on when they
 * walk backwards.
 */
#include "engine/anim/trail_renderer.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/anim/effect_mesh.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

TrailRenderer::TrailRenderer(int maxPoints) {
  if (maxPoints < 2) {
    Log::Warning("trail: ", maxPoints, " points is too few, using 2");
    maxPoints = 2;
  }
  ring_.resize(static_cast<size_t>(maxPoints));
}

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Component(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      ring_(other.ring_.size()) {}

TrailRenderer::~TrailRenderer() {
  if (slot_ >= 0)
    if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

void TrailRenderer::Clear() {
  count_ = 0;
  head_ = 0;
}

const TrailRenderer::Point& TrailRenderer::point(int i) const {
  int n = static_cast<int>(ring_.size());
  // An empty trail still yields a slot of the ring, with no live point in it, so check pointCount
  // first.
  i = std::clamp(i, 0, std::max(0, count_ - 1));
  // Adding n before the second remainder handles the wrap: with 8 slots, head_ 2 and i 5, -3
  // becomes 5.
  return ring_[static_cast<size_t>(((head_ - i) % n + n) % n)];
}

void TrailRenderer::AppendPositions(std::vector<Vec3>& out) const {
  // Walks the ring backwards from the newest point, wrapping once, without a division per point.
  const int n = static_cast<int>(ring_.size());
  int at = head_;
  for (int i = 0; i < count_; ++i) {
    out.push_back(ring_[static_cast<size_t>(at)].position);
    at = at == 0 ? n - 1 : at - 1;
  }
}

void TrailRenderer::Simulate(double now) {
  int n = static_cast<int>(ring_.size());
  while (count_ > 0 && now - point(count_ - 1).born > time) --count_;
  // Expiry runs before this, so a trail that stops emitting still fades away.
  if (!emitting) return;
  Vec3 here = transform().position();
  if (count_ > 0 && Distance(here, point(0).position) < minVertexDistance) return;
  // The first point of an empty trail goes in at head_ itself, as there is no newest point to step
  // past.
  if (count_ > 0) head_ = (head_ + 1) % n;  // a full ring overwrites its oldest point
  ring_[static_cast<size_t>(head_)] = {here, now};
  count_ = std::min(count_ + 1, n);
}

void TrailRenderer::OnEnable() {
  if (AnimationSystem* s = AnimationSystem::Current()) s->Add(this);
}

void TrailRenderer::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
  // The strip last built would otherwise remain in the mesh; the laid points themselves are kept.
  effect_mesh::ClearFor(*this);
}

void TrailRenderer::OnDestroy() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

}  // namespace engine
