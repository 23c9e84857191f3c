#pragma once

/// Whether the result screen is shown; game time stands still while it is. Lower folders read it
/// here; the screen class `PanelWinLose` inherits it, so `PanelWinLose::IsShow` is this flag.
struct PanelWinLoseState {
  static inline bool IsShow = false;
};
