/*
 * Emits, moves and ages particles held in one flat vector. OnEnable joins the animation system and
 * may call Play; Simulate then advances the living particles before it adds new ones from the rate
 * and the bursts. New particles pass through Emit, which enforces the limit, and Spawn, which
 * draws their starting values. Play, Stop and Simulate share playing_, the cycle position time_
 * and the total elapsed_.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/effect_mesh.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {
// Counts every system constructed, copies included, so that systems with equal settings still draw
// different sequences. The same game seed and the same construction order repeat them.
uint64_t g_systemsMade = 0;
constexpr int kParticleLimit = 100000;

uint64_t SeedFor(uint64_t n) {
  uint64_t z = Random::CurrentSeed() * 0x9e3779b97f4a7c15ULL + (n + 1) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // A xorshift state of 0 would stay 0 and make each draw the same.
  return z ? z : 1;
}
}  // namespace

ParticleSystem::ParticleSystem() : rng_(SeedFor(g_systemsMade++)) { Reserve(); }

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      rng_(SeedFor(g_systemsMade++)) {
  Reserve();
}

ParticleSystem::~ParticleSystem() {
  if (slot_ >= 0)
    if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

void ParticleSystem::Reserve() {
  int wanted = main.maxParticles;
  if (wanted < 0 || wanted > kParticleLimit) {
    Log::Warning("particle system on '", gameObject() ? name() : std::string("?"), "': ", wanted,
                 " particles is out of range, using ", std::clamp(wanted, 0, kParticleLimit));
    // The clamped value is written back because Emit compares against main.maxParticles: 250000
    // becomes 100000 for good.
    main.maxParticles = wanted = std::clamp(wanted, 0, kParticleLimit);
  }
  // Settings are public and may change at any time, so Play and Emit both come through here; the
  // buffer grows but does not shrink.
  if (particles_.capacity() < static_cast<size_t>(wanted)) particles_.reserve(static_cast<size_t>(wanted));
}

float ParticleSystem::Draw() {
  // xorshift64*: cosmetic only.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  uint64_t r = rng_ * 0x2545F4914F6CDD1DULL;
  // The top 53 bits fit a double exactly, and dividing by 2^53 - 1 lets the result reach 1 as well
  // as 0.
  return static_cast<float>(static_cast<double>(r >> 11) / static_cast<double>((1ULL << 53) - 1));
}

void ParticleSystem::Play() {
  Reserve();
  // A system already playing keeps its clock and carry, yet still fires its time 0 bursts again
  // below.
  if (!playing_) {
    time_ = 0;
    elapsed_ = 0;
    emitCarry_ = 0;
  }
  playing_ = true;
  // Bursts at time 0 go out at once, so an effect shown this frame is seen this frame.
  if (emission.enabled)
    for (const Burst& b : emission.bursts)
      if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// A system that does not loop can be playing without emitting, while its last particles live out.
bool ParticleSystem::isEmitting() const { return playing_ && (main.looping || elapsed_ < main.duration); }

void ParticleSystem::Emit(int count) {
  Reserve();
  if (count < 0) {
    Log::Warning("particle system on '", name(), "': cannot emit ", count, " particles");
    return;
  }
  // Particles beyond the limit are dropped, not queued: with 990 of 1000 alive, a burst of 30
  // makes 10.
  for (int i = 0; i < count && particles_.size() < static_cast<size_t>(main.maxParticles); ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Vec3 pos{0}, dir = kForward;
  switch (shape.type) {
    case ShapeType::Point: break;
    case ShapeType::Sphere: {
      // Uniform in the ball: a direction and a cube-root radius.
      float z = 2 * Draw() - 1, a = 2 * kPi * Draw();
      // An even z over -1..1 spreads directions evenly over the sphere; r is the circle's radius
      // at that height, and the max keeps rounding from giving a negative root.
      float r = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = Vec3(r * std::cos(a), r * std::sin(a), z);
      // A draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
      pos = dir * shape.radius * std::cbrt(Draw());
      break;
    }
    case ShapeType::Cone: {
      float a = 2 * kPi * Draw();
      // The root evens out the disc: a draw of 0.25 gives half the radius, which encloses a
      // quarter of the area.
      float rr = std::sqrt(Draw());
      Vec3 onDisc(std::cos(a) * rr, std::sin(a) * rr, 0);
      pos = onDisc * shape.radius;
      // Directions fan out with the distance from the axis, up to the cone's half-angle.
      float tilt = std::tan(Clamp(shape.angle, 0.0f, 89.0f) * kDeg2Rad);
      // At 45 degrees tilt is 1, so a particle on the rim leaves at 45 degrees and one halfway out
      // at about 26.6. onDisc has no radius in it, so the base size does not alter the spread.
      dir = Normalized(Vec3(onDisc.x * tilt, onDisc.y * tilt, 1));
      break;
    }
    case ShapeType::Box:
      pos = Vec3((Draw() - 0.5f) * shape.boxSize.x, (Draw() - 0.5f) * shape.boxSize.y, (Draw() - 0.5f) * shape.boxSize.z);
      break;
  }
  Particle p;
  float speed = Draw(main.startSpeed);
  // World particles are fixed in the world at birth, so moving the object later does not drag
  // them; local ones follow it through WorldPosition.
  if (main.simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(pos);
    p.velocity = t.TransformDirection(dir) * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  // Keeps age / lifetime in Simulate from dividing by zero.
  p.lifetime = std::max(1e-3f, Draw(main.startLifetime));
  p.startSize = Draw(main.startSize) * main.startSizeMultiplier;
  p.size = p.startSize;
  p.startColor = main.startColor;
  p.color = p.startColor;
  // Simulate emits after it has advanced the others, so a newborn is drawn before its first update
  // and needs its curve values now.
  if (sizeOverLifetime.enabled) p.size = p.startSize * sizeOverLifetime.size.Evaluate(0);
  if (colorOverLifetime.enabled) p.color = p.startColor * colorOverLifetime.color.Evaluate(0);
  particles_.push_back(p);
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main.simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  Vec3 gravity = Vec3(0, -9.81f, 0) * main.gravityModifier;
  // Gravity points down in the world, so local particles need it turned into the object's axes,
  // afresh each step in case the object rotates.
  if (main.simulationSpace == SimulationSpace::Local && main.gravityModifier != 0)
    gravity = transform().InverseTransformDirection(gravity);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and i stays put so that it is still updated in this step.
      // Particle order is therefore not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    float life = p.age / p.lifetime;
    p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(life) : p.startSize;
    p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(life) : p.startColor;
    ++i;
  }

  // After Stop the living particles still move and age above, but nothing new is emitted.
  if (!playing_) return;
  // The duration check also keeps the fmod below from dividing by zero.
  bool cycles = main.looping && main.duration > 0;
  if (!main.looping && elapsed_ >= main.duration) {
    // Done emitting: the system stops once its last particle is gone.
    if (particles_.empty()) playing_ = false;
    return;
  }
  double before = time_;
  double step = dt;
  // The final step is cut to what remains: with a duration of 5, 4.99 elapsed and dt 0.02, only
  // 0.01 s counts for emission.
  if (!main.looping) step = std::min(step, main.duration - elapsed_);
  elapsed_ += step;
  time_ += step;
  if (emission.enabled) {
    // Fractions carry over between steps: a rate of 10 at 0.016 s adds 0.16, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += std::max(0.0f, emission.rateOverTime) * static_cast<float>(step);
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    // Bursts after time 0 that this step crossed, also across the end of a cycle.
    for (const Burst& b : emission.bursts) {
      // Bursts at 0 belong to Play and to the start of each new cycle.
      if (b.time <= 0) continue;
      // With a duration of 5 and a step from 4.9 to 5.1, a burst at 4.95 fires here and one at
      // 0.05 through the branch below, as 0.1 s of the next cycle has passed.
      if (before < b.time && time_ >= b.time) Emit(b.count);
      else if (cycles && time_ >= main.duration && b.time <= time_ - main.duration) Emit(b.count);
    }
  }
  if (cycles && time_ >= main.duration) {
    // Keeps the overshoot, 5.1 becoming 0.1, so cycles do not drift with the frame rate.
    time_ = std::fmod(time_, static_cast<double>(main.duration));
    for (const Burst& b : emission.bursts)
      if (b.time <= 0) Emit(b.count);
  }
}

void ParticleSystem::OnEnable() {
  if (AnimationSystem* s = AnimationSystem::Current()) s->Add(this);
  if (main.playOnAwake) {
    // Makes Play reset its clocks even if the system was set playing before it was enabled.
    playing_ = false;
    Play();
  }
}

void ParticleSystem::OnDisable() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
  effect_mesh::ClearFor(*this);
  playing_ = false;
  // Switching off discards the living particles too, so the next enable starts empty.
  Clear();
}

void ParticleSystem::OnDestroy() {
  if (AnimationSystem* s = AnimationSystem::Existing()) s->Remove(this);
}

}  // namespace engine
