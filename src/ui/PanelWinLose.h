#pragma once

/// Whether the result screen is shown; game time stands still while it is. The screen
/// itself comes with its own screen work, which keeps this flag.
class PanelWinLose {
 public:
  static inline bool IsShow = false;
};
