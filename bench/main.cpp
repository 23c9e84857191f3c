#include <benchmark/benchmark.h>

// One entry point for every benchmark file in bench/.
BENCHMARK_MAIN();
