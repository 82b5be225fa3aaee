#pragma once
// A trail left behind a moving object: a point is laid where the object is each time it has moved
// `minVertexDistance` from the last one, and points older than `time` seconds (game clock) fall
// away. Points live in a ring made once for `maxPoints`; when it is full the oldest goes. The
// renderer draws a strip from the object's own position through the points, newest first,
// `WidthAt` wide and `ColorAt` coloured, where 0 is the head and 1 the tail.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position{0};  // world
    double born = 0;   // game time
  };

  float time = 5;  // seconds a point lasts
  float startWidth = 1, endWidth = 1;
  Vec4 startColor{1}, endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  explicit TrailRenderer(int maxPoints = 256);
  TrailRenderer(const TrailRenderer& other);  // the settings; the copy's trail is empty
  ~TrailRenderer() override;

  void Clear();
  int pointCount() const { return count_; }
  // Point 0 is the newest.
  const Point& point(int i) const;
  // Appends every point's position to `out`, newest first.
  void AppendPositions(std::vector<Vec3>& out) const;
  int maxPoints() const { return static_cast<int>(ring_.size()); }
  float WidthAt(float u) const { return Lerp(startWidth, endWidth, u); }
  Vec4 ColorAt(float u) const { return Lerp(startColor, endColor, u); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  void Simulate(double now);  // by the animation system, once a frame

  std::vector<Point> ring_;
  int head_ = 0;   // index of the newest point
  int count_ = 0;
  int slot_ = -1;
};

}  // namespace engine
