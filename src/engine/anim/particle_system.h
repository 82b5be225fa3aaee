#pragma once
// A particle emitter, simulated on the game clock after the animators. Particles are kept in a
// buffer made once for `main.maxParticles`, so emitting and simulating allocate nothing. The
// renderer reads the live particles as plain data (`particles()`, in the simulation space, and
// `WorldPosition`). Cosmetic draws come from the system's own generator, seeded from the game's
// seed, so effects never shift the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A value drawn uniformly between two bounds each time a particle is born (equal bounds: constant).
struct MinMax {
  float min = 1, max = 1;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor): reads like a number
  MinMax(float a, float b) : min(a), max(b) {}
};

class ParticleSystem : public Component {
 public:
  enum class SimulationSpace { Local, World };
  enum class ShapeType { Point, Sphere, Cone, Box };

  struct Particle {
    Vec3 position{0};  // in the simulation space
    Vec3 velocity{0};
    Vec4 startColor{1};
    Vec4 color{1};
    float startSize = 1;
    float size = 1;
    float age = 0;
    float lifetime = 1;
  };

  struct Main {
    float duration = 5;  // one cycle of emission; a system that does not loop stops after it
    bool looping = true;
    bool playOnAwake = true;  // plays each time it is switched on
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    float startSizeMultiplier = 1;
    Vec4 startColor{1};
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
  };
  struct Burst {
    float time = 0;  // seconds into each cycle
    int count = 1;
  };
  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;  // particles a second while playing
    std::vector<Burst> bursts;
  };
  struct Shape {
    ShapeType type = ShapeType::Cone;  // cone and box emit along the local forward axis
    float angle = 25;                  // cone half-angle, degrees
    float radius = 1;                  // cone base and sphere
    Vec3 boxSize{1};
  };
  struct ColorOverLifetime {
    bool enabled = false;
    Gradient color;  // multiplies the start colour, over 0..1 of each particle's life
  };
  struct SizeOverLifetime {
    bool enabled = false;
    AnimationCurve size;  // multiplies the start size, over 0..1 of each particle's life
  };

  Main main;
  Emission emission;
  Shape shape;
  ColorOverLifetime colorOverLifetime;
  SizeOverLifetime sizeOverLifetime;

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);  // the settings; the copy has no particles
  ~ParticleSystem() override;

  void Play();
  // Ends emission; the particles alive live out their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  // Makes `count` particles now, playing or not (as many as there is room for).
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  Vec3 WorldPosition(const Particle& p) const;
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  void Simulate(float dt);  // by the animation system, once a frame
  void Spawn();
  void Reserve();
  float Draw();  // [0, 1]
  float Draw(const MinMax& m) { return m.min + (m.max - m.min) * Draw(); }

  std::vector<Particle> particles_;
  bool playing_ = false;
  double time_ = 0;     // kept in double like the game clock, so cycles end when the clock says
  double elapsed_ = 0;  // since Play, across cycles
  float emitCarry_ = 0;
  uint64_t rng_;
  int slot_ = -1;
};

}  // namespace engine
