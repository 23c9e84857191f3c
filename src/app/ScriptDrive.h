#pragma once

#include "app/ActiveRider.h"
#include "app/Replay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace app {

/// A UI script's `drive`: holds the keys of a replay for the current rider,
/// its steps counted from the moment it starts (or from the moment a rider
/// of a run in play becomes active, if there is none yet: after a result, the
/// next run's). It lets go of the keys and removes itself when that rider
/// goes away or another one takes over.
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

  ActiveRider rider_;
  engine::ObjectRef driven_;
  bool started_ = false;
};

}  // namespace app
