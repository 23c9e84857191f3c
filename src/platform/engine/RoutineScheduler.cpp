/*
 * Runs coroutines as list entries that are resumed when their wait is over. Start runs a routine
 * to its first wait, which is stored in the promise of the innermost frame; the frame, physics and
 * posted passes look at that wait and resume the frame. Nested routines pass control directly
 * between each other and keep the entry's active frame current. Ended entries are marked and stay
 * listed until Compact frees them.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine makes its parent active again and jumps straight into it. A root returns to
  // Resume instead, still suspended at its end, so Finish can read its error.
  promise_type& p = h.promise();
  if (p.parent) {
    p.entry->active = p.parent;
    return p.parent;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.parent = awaiting;
  child.entry = awaiting.promise().entry;
  // From here the scheduler looks at the child's wait, not the parent's, until the child ends.
  child.entry->active = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineWait& w = h.promise().wait;
  w = wait;
  w.cancelledOut = &cancelled;
}

double ScaledNow() {
  return Engine::Current().time().time;
}
double RealNow() {
  return Engine::Current().clock().Now();
}

}  // namespace detail

void WorkerDelayAwaiter::await_suspend(Routine::Handle h) {
  Engine& eng = Engine::Current();
  RoutineWait& w = h.promise().wait;
  w = RoutineWait{};
  w.kind = RoutineWait::Kind::Posted;
  uint64_t id = h.promise().entry->id;
  bool* out = &reached;
  RoutineScheduler& sched = eng.routines();
  eng.workerTimer().Start(eng.clock().Now() + milliseconds / 1000.0, token,
                          [&sched, id, out](bool ok) {
                            // Stopping the routine destroys the frame that `out` points into, so
                            // the id is checked before the write.
                            if (!sched.IsRunning(RoutineHandle{id})) return;
                            *out = ok;
                            sched.ResumePosted(id);
                          });
}

namespace {

RoutineEntry* NewEntry() {
  return new (RoutinePool::Take(sizeof(RoutineEntry))) RoutineEntry;
}
void DeleteEntry(RoutineEntry* e) {
  e->~RoutineEntry();
  RoutinePool::Give(e, sizeof(RoutineEntry));
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  // Every frame first: their locals' destructors may still look at the entries.
  for (RoutineEntry* e : entries_)
    if (e->root) e->root.destroy();
  for (RoutineEntry* e : entries_) DeleteEntry(e);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::string_view name) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineEntry& e = *entries_.emplace_back(NewEntry());
  e.id = nextId_++;
  e.owner = owner;
  e.name = names_.Intern(name);
  e.root = e.active = h;
  h.promise().entry = &e;
  Resume(e);
  // A routine that never waits has already finished here, but its entry stays until Compact, so
  // the id can still be read.
  return RoutineHandle{e.id};
}

void RoutineScheduler::Resume(RoutineEntry& e) {
  // Saved because a running routine may start another, which nests this call.
  RoutineEntry* outer = running_;
  running_ = &e;
  e.executing = true;
  e.active.promise().wait = RoutineWait{};
  e.active.resume();
  e.executing = false;
  running_ = outer;
  if (e.stopped || e.root.done()) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
  if (!e.root) return;
  // await_resume rethrows a nested routine's error in its parent, so an error found on the root
  // was caught by none of them.
  if (e.root.done() && e.root.promise().error) {
    try {
      std::rethrow_exception(e.root.promise().error);
    } catch (const std::exception& ex) {
      Log::Errorf("Routine {} ended by an error: {}", e.name.empty() ? "(unnamed)" : e.name,
                  ex.what());
    } catch (...) {
      Log::Errorf("Routine {} ended by an error", e.name.empty() ? "(unnamed)" : e.name);
    }
  }
  e.root.destroy();
  e.root = e.active = {};
  e.stopped = true;
  dirty_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    dirty_ = true;
    // A routine that stops itself must not have its frame destroyed while it executes; Resume
    // finishes it once it suspends.
    if (!e->executing) Finish(*e);
  }
}

void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->owner == owner && e->name == name && !e->stopped) Stop(RoutineHandle{e->id});
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner && !e->stopped) Stop(RoutineHandle{e->id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::IsDue(RoutineWait& w) const {
  const TimeState& t = engine_.time();
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::FixedStep:
    case RoutineWait::Kind::Posted:
      return false;
    case RoutineWait::Kind::ScaledUntil:
      return t.time >= w.until;
    case RoutineWait::Kind::RealUntil:
      // Tested before the clock, so a cancel and an expiry seen in the same frame count as
      // cancelled. For example, a 1500 ms delay begun at 10.0 has `until` 11.5 and ends in the
      // first frame at or past that.
      if (w.token.IsCancellationRequested()) {
        if (w.cancelledOut) *w.cancelledOut = true;
        return true;
      }
      return engine_.clock().Now() >= w.until;
    case RoutineWait::Kind::Condition:
      return w.condition();
  }
  return false;
}

void RoutineScheduler::ResumeFrame() {
  // Routines started during this pass lie beyond the count and wait for the next one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.stopped || !e.active) continue;
    if (IsDue(e.active.promise().wait)) Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumeFixed() {
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.stopped || !e.active) continue;
    if (e.active.promise().wait.kind == RoutineWait::Kind::FixedStep) Resume(e);
  }
  Compact();
}

void RoutineScheduler::ResumePosted(uint64_t id) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.id == id && !e.stopped && e.active.promise().wait.kind == RoutineWait::Kind::Posted) {
      Resume(e);
      break;
    }
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // While a routine runs, callers up the stack hold references to entries, so nothing is freed;
  // dirty_ stays set for a later call.
  if (!dirty_ || running_) return;
  dirty_ = false;
  auto kept = entries_.begin();
  // Slides the survivors down in start order: with B ended, A B C becomes A C.
  for (RoutineEntry* e : entries_) {
    if (e->stopped && !e->root)
      DeleteEntry(e);
    else
      *kept++ = e;
  }
  entries_.erase(kept, entries_.end());
}

RoutineHandle Routines::Run(Routine routine, std::string_view name) {
  return Engine::Current().routines().Start(std::move(routine), nullptr, name);
}

}  // namespace engine
