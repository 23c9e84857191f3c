#pragma once

/// The rating prompt. Its stored flag also unlocks interstitials and ad breaks:
/// none is shown before the player has reached the rating level once.
class PanelRating {
 public:
  /// Whether the prompt is shown; game time stands still while it is.
  static inline bool IsShow = false;
  /// "PanelRating_IsCallShowRate": the rating condition has been met once.
  static bool IsCallShowRate();
  static void SetIsCallShowRate(bool value);
};
