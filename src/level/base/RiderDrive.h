#pragma once

class Movement;

/// What the level objects that take over the rider's drive reach: the
/// current rider's drive and the jump button of the driving controls. Each
/// is skipped when the scene has none.
struct RiderDrive {
  /// The current rider's drive, or null.
  static Movement* Current();
  /// Gives the jump button back (true) or takes it away (false).
  static void SetJumpEnabled(bool enabled);
};
