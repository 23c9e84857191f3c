#pragma once

#include <cstddef>

#include "app/GameLevel.h"

namespace bench {

/// What one frame of the driving level cost.
struct FrameCost {
  double frameSeconds = 0;  // the game's frame
  double bareSeconds = 0;   // bare Box2D stepping the same world once
  size_t allocations = 0;   // heap allocations of the game's frame

  FrameCost& operator+=(const FrameCost& c) {
    frameSeconds += c.frameSeconds;
    bareSeconds += c.bareSeconds;
    allocations += c.allocations;
    return *this;
  }
};

/// Map 1 with the full rider holding right, one physics step per frame: the
/// scene of the rider-frame benchmark on the desktop and in the browser.
struct DrivingLevel : apptest::GameLevel {
  DrivingLevel();
  /// Plays one frame and then steps bare Box2D once, timing both.
  FrameCost TimeFrame();
  /// True once the rider has crashed; `Restart` puts it back at the start.
  bool Crashed() const { return rider()->IsDie(); }
  void Restart();
};

}  // namespace bench
