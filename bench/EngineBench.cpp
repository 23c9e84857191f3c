/*
 * Times engine frames over many small objects and reports heap allocations per frame, using a
 * virtual clock advanced by hand so that each frame covers 1/60 s.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {

struct Spinner : engine::ComponentOf<Spinner> {
  void Update() override {
    transform().SetLocalRotation(transform().localRotation() + engine::Time::DeltaTime());
  }
};

// Never finishes: it resumes once a frame, so its cost recurs in every tick.
engine::Routine Ticker() {
  for (;;) co_await engine::NextFrame();
}

/// One frame of 1,000 objects with a frame hook each and a routine per ten.
void BM_FrameWith1000Objects(benchmark::State& state) {
  engine::VirtualClock clock;
  engine::VirtualDateTimeSource date(clock, 0, 0);
  engine::Engine eng(clock, date);
  for (int i = 0; i < 1000; ++i) {
    auto* s = eng.CreateObject("o")->AddComponent<Spinner>();
    // Objects 0, 10, 20 and so on: 100 routines in all.
    if (i % 10 == 0) s->StartCoroutine(Ticker());
  }
  // Ten frames run before the count is read, keeping first-frame allocations out of the result.
  for (int i = 0; i < 10; ++i) {
    clock.Advance(1.0 / 60);
    eng.Tick();
  }
  size_t before = bench::Allocations();
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    eng.Tick();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith1000Objects);

}  // namespace
