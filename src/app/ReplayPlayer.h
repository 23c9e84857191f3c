#pragma once

#include "app/Replay.h"
#include "app/ReplayFeed.h"
#include "platform/engine/Component.h"

namespace app {

/// Holds the arrow and space keys as a replay says, step by step, so the
/// replay drives the rider through the same paths as the keyboard.
class ReplayPlayer : public engine::ComponentOf<ReplayPlayer> {
 public:
  Replay replay;

  void FixedUpdate() override;
  void LateUpdate() override;
  /// Steps played so far.
  long steps() const { return feed_.steps(); }

 private:
  ReplayFeed feed_;
};

}  // namespace app
