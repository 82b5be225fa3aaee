/*
 * Runs a frame of animation for one world: animators first, then particles and trails, then the
 * meshes of whatever is drawn. Components register here and hold their own list index in slot_,
 * negative when not listed, so a repeated add or remove does nothing and removal needs no search.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/effect_mesh.h"
#include "engine/anim/line_renderer.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace engine {

// Creates the system on first use in a world and returns null without a world; Existing() only
// looks it up.
AnimationSystem* AnimationSystem::Current() {
  World* w = World::Current();
  if (!w) return nullptr;
  if (auto* s = w->GetSystem<AnimationSystem>()) return s;
  return w->AddSystem(std::make_unique<AnimationSystem>(*w));
}

AnimationSystem* AnimationSystem::Existing() {
  World* w = World::Current();
  return w ? w->GetSystem<AnimationSystem>() : nullptr;
}

AnimationSystem::AnimationSystem(World& world) : world_(world) {
  animators_.reserve(128);
  particles_.reserve(128);
  trails_.reserve(32);
  lines_.reserve(32);
}

template <class T>
void AnimationSystem::AddTo(std::vector<T*>& list, T* item) {
  if (item->slot_ >= 0) return;
  item->slot_ = static_cast<int>(list.size());
  list.push_back(item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<T*>& list, T* item) {
  if (item->slot_ < 0) return;
  size_t i = static_cast<size_t>(item->slot_);
  // The last item fills the gap, so order is not kept: removing B from A, B, C, D leaves A, D, C.
  list[i] = list.back();
  list[i]->slot_ = static_cast<int>(i);
  list.pop_back();
  // Must come last: when the item is itself the last in the list, the move above has just written
  // its slot again.
  item->slot_ = -1;
}

void AnimationSystem::Add(ParticleSystem* p) { AddTo(particles_, p); }
void AnimationSystem::Remove(ParticleSystem* p) { RemoveFrom(particles_, p); }
void AnimationSystem::Add(TrailRenderer* t) { AddTo(trails_, t); }
void AnimationSystem::Remove(TrailRenderer* t) { RemoveFrom(trails_, t); }
void AnimationSystem::Add(LineRenderer* l) { AddTo(lines_, l); }
void AnimationSystem::Remove(LineRenderer* l) { RemoveFrom(lines_, l); }

void AnimationSystem::Add(Animator* a) {
  if (a->slot_ >= 0) return;
  a->slot_ = static_cast<int>(animators_.size());
  animators_.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
  if (a->slot_ < 0) return;
  if (animating_) {
    // Leaves a hole during the pass: moving the last animator into a slot already visited would
    // make it miss this frame.
    animators_[static_cast<size_t>(a->slot_)] = nullptr;
    animatorsDirty_ = true;
    a->slot_ = -1;
    return;
  }
  RemoveFrom(animators_, a);
}

void AnimationSystem::Animate(float dt) {
  animating_ = true;
  size_t n = animators_.size();  // animators switched on during the pass start next frame
  // Goes by index because an animator added during Advance can reallocate the list.
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->Advance(dt);
  animating_ = false;
  if (animatorsDirty_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    // Closing the holes shifts later animators down, so their slots must be renewed before the
    // next Remove uses them.
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = static_cast<int>(i);
    animatorsDirty_ = false;
  }
  // These lists have no deferred removal, so they must not change while they are walked.
  for (ParticleSystem* p : particles_) p->Simulate(dt);
  double now = world_.clock().time;
  for (TrailRenderer* t : trails_) t->Simulate(now);

  // Geometry for the renderer, only when something renders.
  if (!RenderSystem::Current()) return;
  effect_mesh::View view = effect_mesh::MainView();
  // Gives null when the object has no active mesh renderer: the effect is still simulated, but no
  // geometry is built for it.
  auto drawn = [](Component* c) -> Mesh* {
    auto* r = c->GetComponent<WorldMeshRenderer>();
    return r && r->isActiveAndEnabled() ? &r->mesh() : nullptr;
  };
  for (ParticleSystem* p : particles_)
    if (Mesh* m = drawn(p)) effect_mesh::Build(*p, view, *m);
  for (TrailRenderer* t : trails_)
    if (Mesh* m = drawn(t)) effect_mesh::Build(*t, view, *m);
  for (LineRenderer* l : lines_)
    if (Mesh* m = drawn(l)) effect_mesh::Build(*l, view, *m);
}

}  // namespace engine
