#include <benchmark/benchmark.h>

#include "app/AppComponents.h"
#include "core/SourceDir.h"
#include "platform/content/Strings.h"

// One entry point for every benchmark file in bench/; the maps need the
// component classes registered first, and their texts the string tables.
int main(int argc, char** argv) {
  RegisterAllComponents();
  content::Strings::Load(SourceDir() + "/assets");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
