#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace app {

class RunRecorder;

/// Passes the run just ended on when the result screen's share button asks:
/// its replay goes to the page, which makes a link of it (the system's share
/// sheet where there is one, else the clipboard). Only where runs can be
/// passed on (`host::CanShareRuns`); elsewhere the button stays hidden.
class RunShare : public engine::ComponentOf<RunShare> {
 public:
  /// The recorder whose last run is passed on (on the same object).
  engine::Ref<RunRecorder> recorder;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Share();
};

}  // namespace app
