/*
 * Formats distances and per-run averages, with a fixed text for zero runs to avoid dividing by
 * zero.
 */
#include "menu/DriveStatsText.h"

#include <cstdio>

namespace drivestats {
std::string Kilometres(float km) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fkm", static_cast<double>(km));
  return text;
}

std::string AverageDistance(float km, int drives) {
  return drives == 0 ? std::string("0km") : Kilometres(km / static_cast<float>(drives));
}

std::string AveragePoints(int64_t points, int drives) {
  // Integer division: 7 points over 2 runs give "3".
  return drives == 0 ? std::string("0") : std::to_string(points / drives);
}
}  // namespace drivestats
