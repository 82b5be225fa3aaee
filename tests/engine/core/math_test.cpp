/*
 * Pins the conventions of the maths, random and MD5 helpers with worked values, so that a change
 * of sign, order or rounding shows at once. Rotations are checked by turning an axis vector or by
 * measuring the angle between two quaternions, in degrees. The random tests share one global
 * generator, so a test seeds or scripts it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/math.h"
#include "engine/core/md5.h"
#include "engine/core/random.h"

using namespace engine;

namespace {
void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Maths, YawIsClockwiseSeenFromAbove) {
  ExpectVec(Euler(0, 90, 0) * kForward, kRight);
  ExpectVec(Euler(0, -90, 0) * kForward, -kRight);
  ExpectVec(Euler(90, 0, 0) * kForward, -kUp);  // pitch down
  ExpectVec(Euler(0, 0, 90) * kRight, kUp);
}

TEST(Maths, EulerComposesZThenXThenYAndReadsBackInRange) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{10, 20, 30}, {10, 20, 30}},   {{0, -90, 0}, {0, 270, 0}},
      {{-10, 0, 0}, {350, 0, 0}},   {{0, 450, 0}, {0, 90, 0}},      {{30, 200, -45}, {30, 200, 315}},
  };
  // Angles read back within one positive turn: -90 returns as 270 and 450 as 90. The looser
  // tolerance allows for the trip through a quaternion in degrees.
  for (const Case& c : cases) ExpectVec(EulerAngles(Euler(c.in)), c.out, 2e-3f);
  Quat q = Euler(10, 20, 30);
  // The rightmost factor turns a vector first: 30 about forward, then 10 about right, then 20
  // about up.
  Quat manual = AngleAxis(20, kUp) * AngleAxis(10, kRight) * AngleAxis(30, kForward);
  EXPECT_NEAR(Angle(q, manual), 0.0f, 1e-3f);
}

TEST(Maths, LerpSlerpClampAndLookRotation) {
  EXPECT_FLOAT_EQ(Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0, 10, 1.5f), 15.0f);
  Quat a = IdentityQuat(), b = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(Slerp(a, b, 2), b), 0, 1e-3);
  EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Euler(0, 45, 0)), 0, 1e-3);
  EXPECT_NEAR(Angle(LookRotation(Vec3(0)), IdentityQuat()), 0, 1e-6);
  ExpectVec(LookRotation(kRight) * kForward, kRight);
  EXPECT_NEAR(Angle(kForward, kRight), 90, 1e-4);
  EXPECT_NEAR(Angle(Vec3(0), kRight), 0, 1e-6);
  EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 50, 0)), 40, 1e-3);
  ExpectVec(YawOnly(Euler(30, 60, 10)) * kForward, Euler(0, 60, 0) * kForward, 1e-3f);
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  // 9 + 3 would overshoot to 12, so the result stops at the target.
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
}

TEST(Maths, RoundHalfToEven) {
  // Exact halves go to the even neighbour, 2.5 to 2 and 13.5 to 14, while 2.4999 and 2.5001 are no
  // ties and round to the nearest.
  const std::pair<double, long long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                                {12.5, 12}, {13.5, 14}, {2.4999, 2}, {2.5001, 3}};
  for (auto [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(Random, BoundsFollowTheConventions) {
  Random::Seed(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int r = Random::R(0, 5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    seen.insert(r);
    int down = Random::R(5, 2);  // (2, 5]
    ASSERT_GT(down, 2);
    ASSERT_LE(down, 5);
    float u = Random::U(-2.0f, 3.0f);
    ASSERT_GE(u, -2.0f);
    ASSERT_LE(u, 3.0f);
    int s = Random::Side();
    ASSERT_TRUE(s == -1 || s == 1);
  }
  // All of 0 to 4 must have turned up, which 2000 draws make practically certain.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::R(3, 3), 3);
}

TEST(Random, SameSeedSameDrawsAndScriptedDrawsMapLikeRealOnes) {
  Random::Seed(7);
  float a = Random::Value();
  int b = Random::R(0, 1000);
  Random::Seed(7);
  EXPECT_EQ(Random::Value(), a);
  EXPECT_EQ(Random::R(0, 1000), b);
  // One scripted fraction feeds one draw: 0.999 of ten integers gives 9, and 1.0 reaches the float
  // range's upper end, 2 + 1.0 x 2 = 4.
  Random::Script({0.0, 0.999, 1.0, 0.5});
  EXPECT_EQ(Random::R(0, 10), 0);
  EXPECT_EQ(Random::R(0, 10), 9);
  EXPECT_FLOAT_EQ(Random::U(2, 4), 4.0f);
  EXPECT_EQ(Random::Side(), 1);
  EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST(Md5, Rfc1321Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(Md5Hex(in), out) << in;
  std::string id = SecureRandomHex128();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}
