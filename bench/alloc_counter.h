#pragma once
// Counts heap allocations made by the whole process, so benchmarks can report allocations per
// frame or per step in steady state.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
