#include <benchmark/benchmark.h>

#include "app/AppComponents.h"

// One entry point for every benchmark file in bench/; the maps need the
// component classes registered first.
int main(int argc, char** argv) {
  RegisterAllComponents();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
