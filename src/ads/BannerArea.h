#pragma once

/// How much of the screen's bottom edge the ads take, so screens can keep
/// their controls above it.
struct BannerArea {
  /// The room the bottom banner takes whenever one may be shown, in canvas
  /// pixels: the mediation banner and the native banner are both this tall.
  /// Known before any banner loads, so screens lay out above it from the
  /// start; 0 when ads are removed or banners are switched off.
  static float SlotHeight();
  /// What the ads cover right now: the banner while shown, and the native
  /// banner and overlay zones while active; 0 when none covers the bottom.
  static float BottomInset();
};
