#pragma once
// How the statistics panels write distances and averages.
#include <cstdint>
#include <string>

namespace drivestats {
// One decimal and "km": "12.3km".
std::string Kilometres(float km);
// The mean distance of a run, or "0km" with no runs.
std::string AverageDistance(float km, int drives);
// The mean points of a run, truncated, or "0" with no runs.
std::string AveragePoints(int64_t points, int drives);
}  // namespace drivestats
