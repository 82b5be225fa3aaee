// Whole numbers written into a kept buffer read exactly as the standard library writes them,
// from zero to the ends of the 64-bit range, negative values included.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/number_text.h"

namespace {

TEST(NumberTextTest, ReadsAsToStringAcrossTheRangeAndAppendsAfterWhatIsThere) {
  const int64_t cases[] = {0,
                           7,
                           -7,
                           10,
                           -10,
                           999999,
                           1000000,
                           2147483647,
                           -2147483648LL,
                           4294967296LL,
                           -1234567890123LL,
                           std::numeric_limits<int64_t>::max(),
                           std::numeric_limits<int64_t>::min()};
  std::string line = "x=";
  for (int64_t v : cases) {
    char buf[engine::kIntTextSize];
    EXPECT_EQ(engine::IntText(buf, v), std::to_string(v));
    line.resize(2);
    engine::AppendInt(line, v);
    EXPECT_EQ(line, "x=" + std::to_string(v));
  }
}

}  // namespace
