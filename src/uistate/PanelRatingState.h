#pragma once

/// The rating prompt's state that lower folders read; the screen class
/// `PanelRating` inherits it. Its stored flag also unlocks interstitials and
/// ad breaks: none is shown before the player has reached the rating level once.
struct PanelRatingState {
  /// Whether the prompt is shown; game time stands still while it is.
  static inline bool IsShow = false;
  /// "PanelRating_IsCallShowRate": the rating condition has been met once.
  static bool IsCallShowRate();
  static void SetIsCallShowRate(bool value);
};
