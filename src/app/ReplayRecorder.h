#pragma once

#include <string>

#include "app/ActiveRider.h"
#include "app/LevelOutcome.h"
#include "app/Replay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace app {

/// Writes the keys of the run, the world's hash at its end and the run's
/// length (as its outcome tells it) to a replay file when the run ends: the directions held on
/// every physics step, and each jump on the step after which the rider took it, so that playing the
/// file back jumps at the same moment. Add it before the rider exists.
class ReplayRecorder : public engine::ComponentOf<ReplayRecorder> {
 public:
  std::string path;
  Replay replay;
  engine::Ref<LevelOutcome> outcome;

  void FixedUpdate() override;
  /// The rider jumps in its own late update, after the frame's steps, on a
  /// space press; that press belongs to the last step run.
  void LateUpdate() override;
  void OnApplicationQuit() override;

 private:
  ActiveRider rider_;
  bool saved_ = false;
};

}  // namespace app
