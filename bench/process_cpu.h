#pragma once
// CPU time of the whole process (every thread: ours and the GL driver's rasteriser threads), so a
// frame's figure shows what the machine pays for it, not only the main thread's share.
#include <ctime>

namespace bench {
inline double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
}  // namespace bench
