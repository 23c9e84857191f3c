#pragma once

#include <cstddef>

#include "BareWorld.h"
#include "app/GameLevel.h"
#include "app/Replay.h"
#include "platform/engine/ObjectRef.h"

namespace bench {

/// A map with the full rider driving it as its shipped solution does (through
/// every challenge; holding right dies at the first hazard of most maps), one
/// physics step per frame: the scene of the rider-frame benchmark on the
/// desktop and in the browser. A run may end apart from the recording (the
/// solution was played at another frame rate); it is then played again.
struct DrivingLevel : apptest::GameLevel {
  explicit DrivingLevel(int map);
  /// Plays the map again in place, with a new rider, and lets it get going.
  void Restart();
  /// The run is over: the rider died or reached the finish.
  bool Over() const;
  /// Runs started so far; a new run puts every mover back at its start.
  long runs = 1;

 private:
  /// A new player of the solution, whose steps count from the next rider on.
  void Drive();
  app::Replay solution_;
  engine::ObjectRef player_;
};

/// Frame and bare-step times and allocations, summed over the measured frames.
/// Time is the thread's CPU time where the platform has it (the browser has
/// only a wall clock), read around blocks of frames so reading the clock
/// costs nothing worth counting.
struct FrameTally {
  static constexpr int kBlock = 10;
  double frameTime = 0, bareTime = 0;
  size_t allocations = 0;
  long frames = 0;
  long run = 0;  // the run of the last block

  /// A block of game frames, then as many steps of the bare copy of its
  /// world, which starts from the state the game's first frame started
  /// from (its movers at the speed they had over the last block of the same
  /// run). A block in which a run ends (a death or the finish, which start
  /// the result screen's timers) belongs with the restart and is not counted.
  void Measure(DrivingLevel& level, BareWorld& bare);

  double FrameUs() const;
  double BareStepUs() const;
  double FrameOverBare() const;
  double AllocationsPerFrame() const;
};

/// Plays both worlds a while first, and several whole runs to their end
/// (restarting as needed), so Box2D's block pools and our lists have grown to
/// the level's size before measuring.
void WarmUp(DrivingLevel& level, BareWorld& bare);

}  // namespace bench
