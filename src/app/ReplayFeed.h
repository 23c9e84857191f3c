#pragma once

#include "app/ActiveRider.h"
#include "app/Replay.h"

namespace engine {
class Input;
}

namespace app {

/// Holds a replay's keys on the current rider's physics steps, counted from
/// the moment the rider is active: the one feed of `--replay` and of a UI
/// script's `drive`, so both play a file the same way.
class ReplayFeed {
 public:
  /// Once per physics step.
  void CountStep() { rider_.CountStep(); }
  /// After the frame's steps: directions for the coming step; jump goes
  /// down after the step it is recorded on, as a key pressed during it would.
  void Hold(const Replay& replay, engine::Input& input) const;
  /// Lets go of every key the feed holds.
  static void LetGo(engine::Input& input);
  /// Steps played so far.
  long steps() const { return rider_.steps(); }

 private:
  ActiveRider rider_;
};

}  // namespace app
