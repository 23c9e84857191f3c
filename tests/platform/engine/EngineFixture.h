#pragma once

#include "platform/engine/Engine.h"
#include "platform/systems/StandardSystems.h"

namespace enginetest {

/// An engine on a virtual clock and date, stepped at 60 frames per second.
struct VirtualEngine {
  engine::VirtualClock clock;
  engine::VirtualDateTimeSource date{clock, 1'767'225'600'000, 0};  // 2026-01-01 00:00 UTC
  engine::Engine engine{clock, date, systems::StandardSystems()};

  /// Advances the clock by `dt` real seconds and runs one frame.
  void Frame(double dt = 1.0 / 60.0) {
    clock.Advance(dt);
    engine.Tick();
  }
  /// Runs frames at 60 per second for `seconds`.
  void Run(double seconds) {
    int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
  }
};

}  // namespace enginetest
