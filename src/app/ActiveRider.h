#pragma once

/// Counts the physics steps run while the current rider is active: the
/// clock of replays and of the run's outcome.
class ActiveRider {
 public:
  /// True when there is a current rider and it is active in the scene.
  static bool IsActive();
  /// Call once per physics step; returns the index of this step (or -1 when
  /// the rider is not active and the step does not count).
  long CountStep();
  /// Steps counted so far, which is the index of the next one.
  long steps() const { return steps_; }

 private:
  long steps_ = 0;
};
