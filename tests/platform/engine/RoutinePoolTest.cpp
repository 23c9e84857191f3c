/*
 * Checks that coroutine frames come from a pool and go back to it. HeapBlocks counts what the pool
 * took from the heap: the tests run a cycle until the pool is warm, note the count, and expect it
 * unchanged after many more cycles. This covers routines that finish, frames of several sizes and
 * routines whose owner dies. The last test checks that names are kept by the scheduler.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutinePool.h"

namespace {

namespace pool = engine::RoutinePool;
using engine::ComponentOf;
using engine::Routine;

struct PoolOwner : ComponentOf<PoolOwner> {};

TEST(RoutinePool, BlocksAreReusedWithinTheirSizeClassOnly) {
  void* small = pool::Take(100);
  pool::Give(small, 100);
  void* again = pool::Take(120);
  EXPECT_EQ(again, small) << "100 and 120 bytes share a class";
  pool::Give(again, 120);
  // The 128-byte block was just given back and is free, so getting a different one shows that the
  // size is respected.
  void* bigger = pool::Take(1000);
  EXPECT_NE(bigger, small) << "a 128-byte block cannot hold 1000 bytes";
  pool::Give(bigger, 1000);
  EXPECT_EQ(pool::Take(100), small);
  pool::Give(small, 100);

  size_t before = pool::HeapBlocks();
  // Each round takes and returns a block of this size, and each costs a new heap block, hence
  // three more.
  for (int i = 0; i < 3; ++i) pool::Give(pool::Take(64 * 1024), 64 * 1024);
  EXPECT_EQ(pool::HeapBlocks(), before + 3) << "large blocks are not kept";
}

Routine Inner(int& ticks) {
  co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.02);
  ++ticks;
}

Routine Outer(int& ticks) {
  co_await Inner(ticks);
  co_await engine::NextFrame();
  ++ticks;
}

constexpr const char* kLongName = "ChacracterBase.Die, a name no small buffer holds";

TEST(RoutinePool, WarmStartAndFinishTakeNothingFromTheHeap) {
  enginetest::VirtualEngine w;
  PoolOwner* o = w.engine.CreateObject("o")->AddComponent<PoolOwner>();
  int ticks = 0;
  // One cycle runs Outer twice, and each run adds two ticks, one in Inner and one of its own. That
  // makes 4 a cycle, or 4004 with the warm-up cycle.
  auto cycle = [&] {
    o->StartCoroutine(Outer(ticks), kLongName);
    engine::Routines::Run(Outer(ticks), kLongName);
    while (w.engine.routines().Count() > 0) w.Frame();
  };
  cycle();
  size_t warm = pool::HeapBlocks();
  constexpr int kCycles = 1000;
  for (int i = 0; i < kCycles; ++i) cycle();
  EXPECT_EQ(pool::HeapBlocks(), warm);
  EXPECT_EQ(ticks, 4 * (kCycles + 1));
}

// Locals alive across a wait live in the frame, so N sets its size class.
template <size_t N>
Routine Holding(int& sum) {
  std::array<char, N> bytes{};
  // Written before the wait and read after it, so the array has to be kept in the coroutine's
  // frame.
  bytes[N - 1] = 1;
  co_await engine::NextFrame();
  sum += bytes[N - 1];
}

TEST(RoutinePool, FramesOfEverySizeAreReused) {
  enginetest::VirtualEngine w;
  int sum = 0;
  auto cycle = [&] {
    engine::Routines::Run(Holding<8>(sum));
    engine::Routines::Run(Holding<500>(sum));
    engine::Routines::Run(Holding<1800>(sum));
    engine::Routines::Run(Holding<3600>(sum));
    w.Frame();
  };
  cycle();
  size_t warm = pool::HeapBlocks();
  for (int i = 0; i < 200; ++i) cycle();
  EXPECT_EQ(pool::HeapBlocks(), warm);
  // Each of the four routines adds 1 per cycle: 200 cycles and the warm-up give 804.
  EXPECT_EQ(sum, 4 * 201);
  EXPECT_EQ(w.engine.routines().Count(), 0u);
}

// Has no end, so only its owner's destruction or StopCoroutine can stop it; both its frame and
// Inner's must then be returned.
Routine Endless(int& ticks) {
  for (;;) {
    co_await Inner(ticks);
  }
}

TEST(RoutinePool, ARoutineWhoseOwnerIsDestroyedMidWaitReturnsItsFrames) {
  enginetest::VirtualEngine w;
  int ticks = 0;
  auto cycle = [&] {
    engine::GameObject* obj = w.engine.CreateObject("o");
    obj->AddComponent<PoolOwner>()->StartCoroutine(Endless(ticks), kLongName);
    // One frame takes Inner past NextFrame but not through its 0.02 s wait, so the routine is
    // destroyed before it can tick.
    w.Frame();
    w.engine.Destroy(obj);
    w.Frame();
  };
  // The stopped routine's entry is let go on the frame after, when the next
  // cycle has already started: the second cycle is still warming up.
  cycle();
  cycle();
  size_t warm = pool::HeapBlocks();
  for (int i = 0; i < 100; ++i) cycle();
  EXPECT_EQ(pool::HeapBlocks(), warm);
  EXPECT_EQ(ticks, 0) << "every routine ended inside its inner wait";
  EXPECT_EQ(w.engine.routines().Count(), 0u);
}

Routine FailsLater() {
  co_await engine::NextFrame();
  throw std::runtime_error("late");
}

// The scheduler keeps its own copy of a name: the caller's string may be gone
// by the time the name is used to stop or report the routine.
TEST(RoutinePool, NamesOutliveTheCallersString) {
  enginetest::VirtualEngine w;
  engine::LogCapture log;
  PoolOwner* o = w.engine.CreateObject("o")->AddComponent<PoolOwner>();
  int ticks = 0;
  {
    std::string kept = std::string(kLongName) + " #1";
    o->StartCoroutine(Endless(ticks), kept);
    std::string failing = std::string(kLongName) + " #2";
    engine::Routines::Run(FailsLater(), failing);
  }
  // This frame makes FailsLater throw, which ends it with a logged error and leaves only the
  // endless routine.
  w.Frame();
  EXPECT_EQ(w.engine.routines().Count(), 1u);
  // A new string with the same characters: the name is matched by its text, not by its address.
  o->StopCoroutine(std::string(kLongName) + " #1");
  EXPECT_EQ(w.engine.routines().Count(), 0u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Routine " + std::string(kLongName) +
                                     " #2 ended by an error: late"});
}

}  // namespace
