#pragma once

#include <string>

#include "app/ActiveRider.h"
#include "app/Replay.h"
#include "platform/engine/Component.h"

namespace app {

/// Writes the keys held on every physics step of the run, and the world's
/// hash at its end, to a replay file when the run ends. Add it before the
/// rider exists.
class ReplayRecorder : public engine::ComponentOf<ReplayRecorder> {
 public:
  std::string path;
  Replay replay;

  void FixedUpdate() override;
  void OnApplicationQuit() override;

 private:
  ActiveRider rider_;
  bool saved_ = false;
};

}  // namespace app
