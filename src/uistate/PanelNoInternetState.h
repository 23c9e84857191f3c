#pragma once

/// Whether the no-connection notice is shown; game time stands still while it is. Lower folders read it
/// here; the screen class `PanelNoInternet` inherits it, so `PanelNoInternet::IsShow` is this flag.
struct PanelNoInternetState {
  static inline bool IsShow = false;
};
