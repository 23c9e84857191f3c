/*
 * Measures the calling thread's CPU time and the process's peak memory, both rounded to one
 * decimal.
 */
#include "app/StartupCost.h"

#include <sys/resource.h>
#include <time.h>

#include <cmath>

namespace app {

nlohmann::json StartupCost() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // 1 s and 234,560,000 ns give 1234.56 ms, reported as 1234.6.
  double ms = 1e3 * static_cast<double>(cpu.tv_sec) + 1e-6 * static_cast<double>(cpu.tv_nsec);
  // ru_maxrss is in KiB.
  double mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return {{"cpu_ms", std::round(ms * 10) / 10}, {"peak_rss_mb", std::round(mb * 10) / 10}};
}

}  // namespace app
