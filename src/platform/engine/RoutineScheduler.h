#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/NameTable.h"
#include "platform/engine/Routine.h"

namespace engine {

class Engine;

/// One started routine: its outermost and innermost coroutine frames.
struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::string_view name;  // interned by the scheduler
  Routine::Handle root;
  Routine::Handle active;
  bool stopped = false;
  bool executing = false;
};

/// Runs the engine's routines on the main thread. Owned by the engine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Starts `routine` (owner may be null) and runs it up to its first wait.
  RoutineHandle Start(Routine routine, Component* owner, std::string_view name);
  void Stop(RoutineHandle handle);
  void StopNamed(const Component* owner, std::string_view name);
  void StopAllOf(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  /// Resumes the routines waiting for a frame, a time or a condition.
  void ResumeFrame();
  /// Resumes the routines waiting for the physics step that just ran.
  void ResumeFixed();
  /// Resumes the routine whose worker wait has posted its result.
  void ResumePosted(uint64_t id);
  Engine& engine() const { return engine_; }

 private:
  bool IsDue(RoutineWait& wait) const;
  void Resume(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  void Compact();

  Engine& engine_;
  NameTable names_;
  // Live entries in start order; each comes from the routine pool and goes
  // back there once compacted away.
  std::vector<RoutineEntry*> entries_;
  uint64_t nextId_ = 1;
  RoutineEntry* running_ = nullptr;
  bool dirty_ = false;
};

/// Unowned routines, the game's asynchronous methods: they run until they end.
class Routines {
 public:
  static RoutineHandle Run(Routine routine, std::string_view name = {});
};

}  // namespace engine
