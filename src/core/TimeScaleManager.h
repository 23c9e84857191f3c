#pragma once

#include "platform/content/Registered.h"

/// Stops game time while the result screen, the pause pop-up, the rating
/// prompt or the no-connection notice is shown; re-applied every frame.
class TimeScaleManager : public content::Registered<TimeScaleManager> {
 public:
  /// The time scale the screens' flags call for now.
  static float WantedTimeScale();

  void Update() override;
};
