#pragma once
// A float curve of keyframes evaluated by time: cubic between keys (from each key's in and out
// slopes), held flat before the first key and after the last. A key with an infinite out slope
// holds its value up to the next key (a step).
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends: a smooth start and stop.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // Inserts a key (replacing one at the same time) and gives it and its neighbours smooth slopes
  // through their neighbours; returns its index.
  int AddKey(float time, float value);
  void SetKeys(std::vector<Keyframe> keys);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  void Smooth(int index);
  std::vector<Keyframe> keys_;
};

}  // namespace engine
