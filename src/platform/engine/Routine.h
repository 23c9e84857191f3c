#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/compat/Coroutine.h"
#include "platform/engine/CancellationToken.h"
#include "platform/engine/RoutinePool.h"

namespace engine {

class Component;
struct RoutineEntry;

/// What a suspended routine waits for; checked by the scheduler each frame.
struct RoutineWait {
  enum class Kind { None, NextFrame, FixedStep, ScaledUntil, RealUntil, Condition, Posted };
  Kind kind = Kind::None;
  double until = 0.0;
  std::function<bool()> condition;
  CancellationToken token;
  bool* cancelledOut = nullptr;  // set when a cancellable wait ends by cancellation
};

/// A routine: a C++20 coroutine resumed by the main loop. Write one as a
/// function returning `Routine` that uses `co_await` on the waits below
/// (`NextFrame`, `WaitForSeconds`, ...) or on another `Routine` to run it to
/// its end. Start it with `Component::StartCoroutine` (owned) or
/// `Routines::Run` (unowned, like an async method).
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<promise_type> parent;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t size) { return RoutinePool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      RoutinePool::Give(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  /// Awaiting a routine runs it inside the awaiting one until it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Identifies a started routine so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
/// Base of the simple waits: stores what to wait for in the promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool cancelled = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
};
struct VoidWait : WaitAwaiter {
  void await_resume() const noexcept {}
};
struct CancellableWait : WaitAwaiter {
  bool await_resume() const noexcept { return !cancelled; }
};
template <class A = VoidWait>
A MakeWait(RoutineWait::Kind kind, double until = 0.0) {
  A a;
  a.wait.kind = kind;
  a.wait.until = until;
  return a;
}
double ScaledNow();
double RealNow();
}  // namespace detail

/// Resumes on the next frame, after the frame hooks.
inline detail::VoidWait NextFrame() {
  return detail::MakeWait(RoutineWait::Kind::NextFrame);
}
/// Resumes after the next physics step.
inline detail::VoidWait NextFixedStep() {
  return detail::MakeWait(RoutineWait::Kind::FixedStep);
}
/// Waits `seconds` of scaled game time; frozen while the time scale is 0.
inline detail::VoidWait WaitForSeconds(double seconds) {
  return detail::MakeWait(RoutineWait::Kind::ScaledUntil, detail::ScaledNow() + seconds);
}
/// Waits `seconds` of real time, whatever the time scale.
inline detail::VoidWait WaitForSecondsRealtime(double seconds) {
  return detail::MakeWait(RoutineWait::Kind::RealUntil, detail::RealNow() + seconds);
}
/// Resumes on the first frame `condition` is true (checked once per frame).
inline detail::VoidWait WaitUntil(std::function<bool()> condition) {
  detail::VoidWait a = detail::MakeWait(RoutineWait::Kind::Condition);
  a.wait.condition = std::move(condition);
  return a;
}
/// A real-time delay on the main thread that a token can cut short.
/// `co_await` gives true when the time passed, false when cancelled.
inline detail::CancellableWait Delay(int milliseconds, CancellationToken token) {
  auto a = detail::MakeWait<detail::CancellableWait>(RoutineWait::Kind::RealUntil,
                                                     detail::RealNow() + milliseconds / 1000.0);
  a.wait.token = std::move(token);
  return a;
}

/// A real-time wait run on the engine's timer thread; the result is posted
/// back to the main-thread queue and the routine resumes there. Gives true
/// when the time passed, false when cancelled. The timer touches nothing of
/// the game.
struct WorkerDelayAwaiter {
  int milliseconds = 0;
  CancellationToken token;
  bool reached = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  bool await_resume() const noexcept { return reached; }
};
inline WorkerDelayAwaiter WorkerDelay(int milliseconds, CancellationToken token) {
  WorkerDelayAwaiter a;
  a.milliseconds = milliseconds;
  a.token = std::move(token);
  return a;
}

}  // namespace engine
