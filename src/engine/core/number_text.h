#pragma once
// Whole numbers as text without a string of their own: appended to a buffer the caller keeps, so
// text rebuilt while the game runs (labels, the stored achievement list) reuses its capacity.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Room for any 64-bit value with its sign.
inline constexpr size_t kIntTextSize = 21;

// The decimal text of v in `buf`, viewed.
inline std::string_view IntText(char (&buf)[kIntTextSize], int64_t v) {
  const auto r = std::to_chars(buf, buf + kIntTextSize, v);
  return {buf, static_cast<size_t>(r.ptr - buf)};
}

inline void AppendInt(std::string& out, int64_t v) {
  char buf[kIntTextSize];
  out.append(IntText(buf, v));
}

}  // namespace engine
