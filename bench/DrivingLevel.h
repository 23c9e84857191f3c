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
/// Built, it has played one frame: the first run's first frame, where every
/// object's start hook runs, is the only frame a measurement leaves out.
struct DrivingLevel : apptest::GameLevel {
  explicit DrivingLevel(int map);
  /// Plays the map again in place with a new rider, as the player does from
  /// the pause after a death or from the result screen after the finish
  /// (whose opening waits are played first, outside any run).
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

/// Frame and bare-step times, contacts and the game's allocations, summed
/// over every frame measured. Both times are the thread's CPU time where the
/// platform has it (the browser has only a wall clock, for both), read around
/// blocks of frames so reading the clock costs nothing worth counting.
struct FrameTally {
  static constexpr int kBlock = 10;
  double frameTime = 0, bareTime = 0;
  size_t allocations = 0;
  long frames = 0;
  long gameContacts = 0, bareContacts = 0;
  long run = 0;  // the run of the last block

  /// A block of game frames, then as many steps of the bare copy of its
  /// world, which starts from the state the game's first frame started
  /// from (its movers at the speed they had over the last block of the same
  /// run). Every block counts, the ones in which a run ends (a death, a
  /// break-off, the finish) and the frames after that end alike.
  void Measure(DrivingLevel& level, BareWorld& bare);

  double FrameUs() const;
  double BareStepUs() const;
  double FrameOverBare() const;
  double AllocationsPerFrame() const;
  /// The bare copy's contacts over the game's, from the same state at the
  /// start of each block: about 1 when the copy finds what the game finds.
  double ContactsOverGame() const;
};

}  // namespace bench
