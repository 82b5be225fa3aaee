#pragma once
// Shared helpers: the digest that guards saved values, and the easing curves that shape steering,
// camera moves and animations across the game. The curves do not clamp: a progress outside 0..1
// gives whatever the formula gives. All curve arithmetic is single precision.
#include <string>
#include <string_view>

class Helpers {
 public:
  static constexpr float HALFPI = 1.5707964f;

  // 32 lower-case hex digits of the MD5 digest of the text's UTF-8 bytes.
  static std::string Md5Sum(std::string_view text);

  static float QuadraticEaseIn(float p);
  static float QuadraticEaseOut(float p);
  static float QuadraticEaseInOut(float p);
  static float QuadraticEaseOutIn(float p);
  static float SineEaseIn(float p);
  static float SineEaseOut(float p);
  static float SineEaseInOut(float p);
  // Sine ease-out up to 0.5 over the first half, then sine ease-in up to 1: the steering ramp.
  static float SineOutIn(float p);
  static float ExponentialEaseIn(float p);
  static float ExponentialEaseInOut(float p);
  static float MixedInOut(float p);
  static float ElasticEaseIn(float p);
  static float ElasticEaseOut(float p);
  static float ElasticEaseInOut(float p);
  static float BounceEaseIn(float p);
  static float BounceEaseOut(float p);
  static float BounceEaseInOut(float p);
};
