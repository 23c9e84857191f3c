/*
 * Runs coroutines on a virtual engine and checks how waits respond to time scale and cancellation,
 * and what ends a routine: its owner, an error or a stop by name. The routines report through a
 * Progress or counter that the test owns, so it must outlive them. The delay tests run twice, once
 * with the main-thread delay and once with the worker one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

using engine::ComponentOf;
using engine::Routine;

struct Owner : ComponentOf<Owner> {};

// Written by the routines and read by the tests: done says that the wait ended, reached that it
// ended by time and not by cancellation.
struct Progress {
  int step = 0;
  bool reached = false;
  bool done = false;
};

Routine ScaledThenReal(Progress& p) {
  co_await engine::WaitForSeconds(1.0);
  p.step = 1;
  co_await engine::WaitForSecondsRealtime(1.0);
  p.step = 2;
}

TEST(Routine, ScaledWaitFreezesAtTimeScaleZeroButRealWaitRuns) {
  enginetest::VirtualEngine w;
  Owner* o = w.engine.CreateObject("o")->AddComponent<Owner>();
  Progress p;
  engine::Time::SetTimeScale(0);
  o->StartCoroutine(ScaledThenReal(p));
  w.Run(5);
  EXPECT_EQ(p.step, 0) << "scaled wait must not pass while time is frozen";
  engine::Time::SetTimeScale(1);
  // This is 63 frames, a little over the one second waited for, so rounding in the frame sums
  // cannot leave the wait just short.
  w.Run(1.05);
  EXPECT_EQ(p.step, 1);
  engine::Time::SetTimeScale(0);
  w.Run(1.05);
  EXPECT_EQ(p.step, 2) << "real-time wait ignores the time scale";
}

Routine Forever(Progress& p) {
  for (;;) {
    ++p.step;
    co_await engine::NextFrame();
  }
}

TEST(Routine, EndsWhenOwnerIsDestroyedOrDeactivatedButNotWhenDisabled) {
  enginetest::VirtualEngine w;
  engine::GameObject* obj = w.engine.CreateObject("o");
  Owner* o = obj->AddComponent<Owner>();
  Progress p;
  o->StartCoroutine(Forever(p));
  EXPECT_EQ(p.step, 1) << "runs at once up to its first wait";
  w.Frame();
  EXPECT_EQ(p.step, 2);
  o->SetEnabled(false);
  w.Frame();
  EXPECT_EQ(p.step, 3) << "disabling the component alone keeps its routines";
  o->SetEnabled(true);
  // Unlike disabling the component, deactivating the object ends its routines, so step stays at 3.
  // Activating it again does not bring the old routine back; a new one is started to test
  // destruction.
  obj->SetActive(false);
  w.Frame();
  EXPECT_EQ(p.step, 3);
  obj->SetActive(true);
  o->StartCoroutine(Forever(p));
  w.engine.Destroy(obj);
  w.Frame();
  w.Frame();
  EXPECT_EQ(w.engine.routines().Count(), 0u);
}

Routine Cancellable(engine::CancellationToken token, Progress& p) {
  p.reached = co_await engine::Delay(2000, token);
  p.done = true;
}

Routine OnWorker(engine::CancellationToken token, Progress& p) {
  p.reached = co_await engine::WorkerDelay(2000, token);
  p.done = true;
}

class DelayKinds : public ::testing::TestWithParam<bool> {
 protected:
  // The suite's bool picks the delay: true for the worker, false for the main thread.
  Routine Make(engine::CancellationToken t, Progress& p) {
    return GetParam() ? OnWorker(std::move(t), p) : Cancellable(std::move(t), p);
  }
};

TEST_P(DelayKinds, RealDelayIgnoresTimeScaleAndEndsAtTwoSeconds) {
  enginetest::VirtualEngine w;
  engine::CancellationSource src;
  Progress p;
  engine::Routines::Run(Make(src.Token(), p));
  engine::Time::SetTimeScale(0);
  // Run rounds to whole frames: 1.98 s is 119 frames, about 1.983 s, still short of two seconds.
  // Three more bring it to 122 frames, about 2.033 s.
  w.Run(1.98);
  EXPECT_FALSE(p.done);
  w.Run(0.05);
  EXPECT_TRUE(p.done);
  EXPECT_TRUE(p.reached);
}

TEST_P(DelayKinds, CancelEndsTheWaitAsCancelled) {
  enginetest::VirtualEngine w;
  engine::CancellationSource src;
  Progress p;
  engine::Routines::Run(Make(src.Token(), p));
  w.Run(1.5);
  src.Cancel();
  // Only about 1.6 s have passed by now, so done can be true only through the cancellation.
  w.Run(0.1);
  EXPECT_TRUE(p.done);
  EXPECT_FALSE(p.reached);
}

INSTANTIATE_TEST_SUITE_P(MainAndWorker, DelayKinds, ::testing::Bool(),
                         [](const auto& tc) { return tc.param ? "Worker" : "Main"; });

// Threads of this process, as the kernel lists them.
int ThreadCount() {
  // Each thread has one entry in this Linux directory, so the number of entries is the number of
  // threads.
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                        std::filesystem::directory_iterator{}));
}

Routine WaitOnWorker(int milliseconds, engine::CancellationToken token, int& reached) {
  bool ok = co_await engine::WorkerDelay(milliseconds, std::move(token));
  if (ok) ++reached;
}

// A wait per rider death used to cost a thread that lived until shutdown.
TEST(Routine, ThousandsOfWorkerWaitsShareOneTimerThread) {
  enginetest::VirtualEngine w;
  engine::CancellationSource cancelled;
  // Cancelled before any wait starts, so those waits must end at once although they ask for 60 s.
  cancelled.Cancel();
  int before = ThreadCount();
  int reached = 0;
  constexpr int kWaits = 3000;
  // The other waits last from 10 to 509 ms, so the one-second run after the loop covers even the
  // last one started.
  for (int i = 0; i < kWaits; ++i) {
    // Every tenth is cancelled long before its time would come.
    if (i % 10 == 0)
      engine::Routines::Run(WaitOnWorker(60'000, cancelled.Token(), reached));
    else
      engine::Routines::Run(WaitOnWorker(10 + i % 500, {}, reached));
    if (i % 100 == 0) w.Frame();
  }
  EXPECT_LE(ThreadCount(), before + 1) << "every wait pending at once";
  w.Run(1.0);
  // A tenth were cancelled and do not count: 3000 - 300 = 2700.
  EXPECT_EQ(reached, kWaits - kWaits / 10);
  EXPECT_EQ(w.engine.routines().Count(), 0u);
  EXPECT_LE(ThreadCount(), before + 1);
}

Routine Throws(Progress& p) {
  co_await engine::NextFrame();
  p.step = 1;
  throw std::runtime_error("boom");
}

Routine Parent(Progress& p) {
  co_await Throws(p);
  p.step = 99;  // never reached: the child's error ends the parent too
}

TEST(Routine, AnErrorEndsTheRoutineAndIsLogged) {
  enginetest::VirtualEngine w;
  engine::LogCapture log;
  Progress p;
  engine::Routines::Run(Parent(p), "Parent");
  w.Frame();
  // Throws sets 1 just before it throws; a parent that carried on would have left 99.
  EXPECT_EQ(p.step, 1);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Routine Parent ended by an error: boom"});
  EXPECT_EQ(w.engine.routines().Count(), 0u);
}

TEST(Routine, StopByName) {
  enginetest::VirtualEngine w;
  Owner* o = w.engine.CreateObject("o")->AddComponent<Owner>();
  Progress a, b;
  o->StartCoroutine(Forever(a), "a");
  o->StartCoroutine(Forever(b), "b");
  o->StopCoroutine("a");
  w.Frame();
  // Both ran up to their first wait when started, which counts 1; only b is resumed by the frame
  // and reaches 2.
  EXPECT_EQ(a.step, 1);
  EXPECT_EQ(b.step, 2);
}

}  // namespace
