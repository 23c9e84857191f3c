#pragma once

#include "app/ActiveRider.h"
#include "app/Replay.h"
#include "platform/engine/Component.h"

namespace app {

/// Holds the arrow and space keys as a replay says, step by step, so the
/// replay drives the rider through the same paths as the keyboard. Add it
/// before the rider exists, so it sees each step before the rider does.
class ReplayPlayer : public engine::ComponentOf<ReplayPlayer> {
 public:
  Replay replay;

  void FixedUpdate() override;
  /// After the frame's steps: directions for the coming step; jump goes
  /// down after the step it is recorded on, as a key pressed during it would.
  void LateUpdate() override;
  /// Steps played so far.
  long steps() const { return rider_.steps(); }

 private:
  ActiveRider rider_;
};

}  // namespace app
