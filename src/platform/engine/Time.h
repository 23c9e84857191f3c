#pragma once

namespace engine {

/// The current engine's time, as the game reads it.
class Time {
 public:
  /// Scaled frame time; inside a physics-step hook it is the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  /// Scaled seconds since start (the physics time inside a physics-step hook).
  static double TimeSinceStart();
  static double UnscaledTime();
  /// Real seconds since start, read from the clock at the call.
  static double RealtimeSinceStartup();
  static long FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
