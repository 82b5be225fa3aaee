/*
 * Pins down the easing functions of Helpers by sampling them at chosen points: first the two ends,
 * then hand-computed values, then the joint of the sine curve that eases out and back in. The
 * functions keep no state that the tests rely on, so the cases can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/Helpers.h"

namespace {

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  using Curve = float (*)(float);
  struct Case {
    const char* name;
    Curve curve;
  };
  const Case cases[] = {
      {"QuadraticEaseIn", Helpers::QuadraticEaseIn},     {"QuadraticEaseOut", Helpers::QuadraticEaseOut},
      {"QuadraticEaseInOut", Helpers::QuadraticEaseInOut}, {"QuadraticEaseOutIn", Helpers::QuadraticEaseOutIn},
      {"SineEaseIn", Helpers::SineEaseIn},               {"SineEaseOut", Helpers::SineEaseOut},
      {"SineEaseInOut", Helpers::SineEaseInOut},         {"SineOutIn", Helpers::SineOutIn},
      {"ExponentialEaseIn", Helpers::ExponentialEaseIn}, {"ExponentialEaseInOut", Helpers::ExponentialEaseInOut},
      {"MixedInOut", Helpers::MixedInOut},               {"ElasticEaseIn", Helpers::ElasticEaseIn},
      {"ElasticEaseOut", Helpers::ElasticEaseOut},       {"ElasticEaseInOut", Helpers::ElasticEaseInOut},
      {"BounceEaseIn", Helpers::BounceEaseIn},           {"BounceEaseOut", Helpers::BounceEaseOut},
      {"BounceEaseInOut", Helpers::BounceEaseInOut},
  };
  for (const Case& c : cases) {
    // The loose 2e-3 leaves room for curves built on powers of two: a tail of 2^-10 is about
    // 0.00098.
    EXPECT_NEAR(c.curve(0), 0, 2e-3) << c.name;
    EXPECT_NEAR(c.curve(1), 1, 2e-3) << c.name;
  }
  // Exact equality here, because the tolerance above would let a tail of 0.00098 pass.
  EXPECT_EQ(Helpers::ExponentialEaseIn(0), 0.0f);
  EXPECT_EQ(Helpers::ExponentialEaseInOut(1), 1.0f);
  EXPECT_EQ(Helpers::MixedInOut(0.5f), 0.5f);
  EXPECT_NEAR(Helpers::BounceEaseOut(1), 1, 1e-5);
}

TEST(EasingTest, ValuesFollowTheirFormulasAndDoNotClamp) {
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseInOut(0.25f), 0.125f);
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseInOut(0.75f), 0.875f);
  // Each half is a squeezed quadratic: 0.5 * (1 - 0.5^2) = 0.375 here, and 0.5 + 0.5 * 0.5^2 =
  // 0.625 below.
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseOutIn(0.25f), 0.375f);
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseOutIn(0.75f), 0.625f);
  EXPECT_FLOAT_EQ(Helpers::SineEaseInOut(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Helpers::SineEaseIn(0.5f), 1 - std::sqrt(0.5f));
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseIn(2), 4);
  // Progress outside 0..1 goes straight into p * (2 - p): -1 * 3 = -3.
  EXPECT_FLOAT_EQ(Helpers::QuadraticEaseOut(-1), -3);
  EXPECT_FLOAT_EQ(Helpers::BounceEaseOut(0.5f), 9.075f * 0.25f - 9.9f * 0.5f + 3.4f);
  EXPECT_FLOAT_EQ(Helpers::ElasticEaseOut(0.5f),
                  std::sin(-20.420353f * 1.5f) * std::pow(2.0f, -5.0f) + 1.0f);
}

TEST(EasingTest, SineOutInEasesOutToTheMiddleThenInAndIsContinuousThere) {
  EXPECT_FLOAT_EQ(Helpers::SineOutIn(0.25f), 0.5f * std::sin(0.5f * Helpers::HALFPI));
  EXPECT_FLOAT_EQ(Helpers::SineOutIn(0.75f), 0.5f + 0.5f * (1 - std::sqrt(0.5f)));
  EXPECT_NEAR(Helpers::SineOutIn(0.5f - 1e-4f), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(Helpers::SineOutIn(0.5f), 0.5f);
  // Steep at the ends, flat around the middle.
  float early = Helpers::SineOutIn(0.1f) - Helpers::SineOutIn(0);
  // Both spans are 0.1 wide: the early one rises by about 0.155, this one by about 0.012.
  float middle = Helpers::SineOutIn(0.55f) - Helpers::SineOutIn(0.45f);
  EXPECT_GT(early, middle);
  for (float p = 0; p < 1; p += 0.05f) EXPECT_LE(Helpers::SineOutIn(p), Helpers::SineOutIn(p + 0.05f) + 1e-6f);
}

}  // namespace
