#pragma once

/// Whether the no-connection notice is shown; game time stands still while it is. The screen
/// itself comes with its own screen work, which keeps this flag.
class PanelNoInternet {
 public:
  static inline bool IsShow = false;
};
