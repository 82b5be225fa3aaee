#pragma once
// An animation clip: keyframed tweens of the local position, rotation (Euler degrees, blended per
// axis, so a key of 360 spins a full turn), scale, visibility and material colours of the
// animator's object and its named children. Clips are content, built in code and shared.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale, Active, MaterialColor };

enum class TweenEase {
  Linear,
  Smooth,  // eases out of each key and into the next
  Step,    // holds each key's value until the next key
};

struct TweenKey {
  float time = 0;
  Vec4 value{0};
};

struct AnimationTrack {
  std::string path;  // child path from the animator's object ("Body/Wheel"); empty for the object itself
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::string materialProperty;  // colour tracks: the colour's name, e.g. "_Color"
  TweenEase ease = TweenEase::Linear;
  std::vector<TweenKey> keys;  // sorted by time

  // Before the first key and after the last, their values hold.
  Vec4 Evaluate(float time) const;
};

class AnimationClip {
 public:
  // A clip of `length` seconds; 0 takes the time of its last key.
  explicit AnimationClip(std::string name, float length = 0, bool loop = false);

  AnimationClip& Position(std::string path, const std::vector<std::pair<float, Vec3>>& keys,
                          TweenEase ease = TweenEase::Linear);
  AnimationClip& Rotation(std::string path, const std::vector<std::pair<float, Vec3>>& eulerKeys,
                          TweenEase ease = TweenEase::Linear);
  AnimationClip& Scale(std::string path, const std::vector<std::pair<float, Vec3>>& keys,
                       TweenEase ease = TweenEase::Linear);
  AnimationClip& Visible(std::string path, const std::vector<std::pair<float, bool>>& keys);
  AnimationClip& Color(std::string path, std::string materialProperty, const std::vector<std::pair<float, Vec4>>& keys,
                       TweenEase ease = TweenEase::Linear);

  const std::string& name() const { return name_; }
  float length() const;
  bool loop() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

 private:
  AnimationClip& AddTrack(AnimationTrack track);
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace engine
