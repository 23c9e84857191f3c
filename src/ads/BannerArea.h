#pragma once

/// How much of the screen's bottom edge the ads take, so screens can keep
/// their controls above it: the mediation banner while shown, and the native
/// banner and overlay zones while active.
struct BannerArea {
  /// In canvas pixels; 0 when no ad covers the bottom.
  static float BottomInset();
};
