#pragma once

/// Whether the pause pop-up is shown; game time stands still while it is. The screen
/// itself comes with its own screen work, which keeps this flag.
class PanelPause {
 public:
  static inline bool IsShow = false;
};
