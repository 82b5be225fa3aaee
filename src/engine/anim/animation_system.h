#pragma once
// The animation system of a world: after the late handlers each frame it runs the animators,
// then the particle systems, then the trails, on the game clock. It also holds the lists of
// particle systems, trails and lines that are switched on, which is what the renderer draws.
#include <vector>

#include "engine/core/system.h"

namespace engine {

class Animator;
class LineRenderer;
class ParticleSystem;
class TrailRenderer;
class World;

class AnimationSystem final : public EngineSystem {
 public:
  // The current world's animation system, made on first use; null when there is no world.
  static AnimationSystem* Current();
  // The same without making one.
  static AnimationSystem* Existing();

  explicit AnimationSystem(World& world);
  void Animate(float dt) override;

  const std::vector<Animator*>& animators() const { return animators_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  const std::vector<LineRenderer*>& lines() const { return lines_; }

 private:
  friend class Animator;
  friend class ParticleSystem;
  friend class TrailRenderer;
  friend class LineRenderer;
  void Add(Animator* a);
  void Remove(Animator* a);
  template <class T>
  static void AddTo(std::vector<T*>& list, T* item);
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, T* item);
  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  void Add(TrailRenderer* t);
  void Remove(TrailRenderer* t);
  void Add(LineRenderer* l);
  void Remove(LineRenderer* l);

  World& world_;
  // Animators run state behaviours, which may switch any object off mid-pass: the pass nulls
  // entries and compacts after.
  std::vector<Animator*> animators_;
  bool animating_ = false;
  bool animatorsDirty_ = false;
  std::vector<ParticleSystem*> particles_;
  std::vector<TrailRenderer*> trails_;
  std::vector<LineRenderer*> lines_;
};

}  // namespace engine
