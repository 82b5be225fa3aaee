/*
 * Supplies repeatable random numbers, ranges, directions and rotations from one shared generator.
 * Every draw goes through NextUnit, which serves queued scripted values first and turns to the
 * generator when the queue is empty. The same seed and the same sequence of calls therefore give
 * the same generator output.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {
// splitmix64 seeds xoshiro256**: small, fast and the same on every machine and compiler.
struct Generator {
  uint64_t s[4]{};
  uint64_t seed = 1;
  std::deque<double> script;
  void Seed(uint64_t v) {
    seed = v;
    uint64_t x = v;
    // The mixing steps spread even a seed of 0 over all four words; xoshiro would stay at zero
    // forever from an all-zero state.
    for (auto& w : s) {
      x += 0x9e3779b97f4a7c15ULL;
      uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      w = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below, since the update needs its old value.
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};
Generator& Gen() {
  static Generator g = [] {
    Generator x;
    x.Seed(1);
    return x;
  }();
  return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().Seed(seed); }
uint64_t Random::CurrentSeed() { return Gen().seed; }

double Random::NextUnit(bool inclusive) {
  auto& g = Gen();
  // Scripted values are clamped to [0, 1] and leave the generator's state untouched. A scripted 1
  // passes through even when inclusive is false.
  if (!g.script.empty()) {
    double u = g.script.front();
    g.script.pop_front();
    return u < 0 ? 0 : (u > 1 ? 1 : u);
  }
  uint64_t bits = g.Next() >> 11;  // 53 bits
  return inclusive ? static_cast<double>(bits) / static_cast<double>((1ULL << 53) - 1)
                   : static_cast<double>(bits) / static_cast<double>(1ULL << 53);
}

int Random::R(int a, int b) {
  // Equal ends return without using up a draw.
  if (a == b) return a;
  double u = NextUnit(false);
  if (a < b) {
    long long span = static_cast<long long>(b) - a;
    long long k = static_cast<long long>(std::floor(u * static_cast<double>(span)));
    // A scripted 1 would give k = span, one past the last value. With a = 0 and b = 6, k becomes
    // 5; a draw of 0.5 gives 3.
    if (k >= span) k = span - 1;
    return static_cast<int>(a + k);
  }
  // (b, a]
  long long span = static_cast<long long>(a) - b;
  long long k = static_cast<long long>(std::floor(u * static_cast<double>(span)));
  if (k >= span) k = span - 1;
  // Counting down from a keeps a and leaves out b: a = 6, b = 0 and a draw of 0 give 6, and the
  // largest k gives 1.
  return static_cast<int>(a - k);
}

float Random::U(float a, float b) {
  double u = NextUnit(true);
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

float Random::Value() { return U(0.0f, 1.0f); }
int Random::Side() { return NextUnit(false) < 0.5 ? -1 : 1; }

Quat Random::UniformRotation() {
  // Shoemake's method: uniform over the sphere of unit quaternions.
  double u1 = NextUnit(true), u2 = NextUnit(true), u3 = NextUnit(true);
  double a = std::sqrt(1 - u1), b = std::sqrt(u1);
  double t2 = 2 * M_PI * u2, t3 = 2 * M_PI * u3;
  return glm::normalize(Quat(static_cast<float>(b * std::cos(t3)), static_cast<float>(a * std::sin(t2)),
                             static_cast<float>(a * std::cos(t2)), static_cast<float>(b * std::sin(t3))));
}

Vec3 Random::InsideUnitSphere() {
  // Points outside the sphere are redrawn, which keeps the spread even. About 52% of the cube is
  // accepted, so the zero fallback is very rare with generated numbers, and the bound stops a
  // script or bad luck from looping on.
  for (int i = 0; i < 64; ++i) {
    Vec3 v(U(-1, 1), U(-1, 1), U(-1, 1));
    if (SqrMagnitude(v) <= 1.0f) return v;
  }
  return Vec3(0);
}

Vec2 Random::InsideUnitCircle() {
  for (int i = 0; i < 64; ++i) {
    Vec2 v(U(-1, 1), U(-1, 1));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
  return Vec2(0);
}

void Random::Script(std::initializer_list<double> units) {
  // Values join the end of the queue, so successive calls add up until they are drawn or cleared.
  for (double u : units) Gen().script.push_back(u);
}
void Random::ClearScript() { Gen().script.clear(); }
size_t Random::ScriptedLeft() { return Gen().script.size(); }

}  // namespace engine
