#pragma once

/// Whether the pause pop-up is shown; game time stands still while it is. Lower folders read it
/// here; the screen class `PanelPause` inherits it, so `PanelPause::IsShow` is this flag.
struct PanelPauseState {
  static inline bool IsShow = false;
};
