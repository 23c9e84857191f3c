#pragma once

#include "app/Replay.h"
#include "app/ReplayFeed.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace app {

/// A UI script's `drive`: feeds a replay to the rider of the run in play as
/// `--replay` does, its steps counted from the moment that rider is active
/// (or from the moment the drive starts, on a rider already under way; with
/// no run going, as after a result, the next run's). It lets go of the keys
/// and removes itself when that rider goes away or another one takes over.
class ScriptDrive : public engine::ComponentOf<ScriptDrive> {
 public:
  Replay replay;

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool SameRider() const;
  static bool RunGoing();
  void Stop();

  ReplayFeed feed_;
  engine::ObjectRef driven_;
  bool started_ = false;
};

}  // namespace app
