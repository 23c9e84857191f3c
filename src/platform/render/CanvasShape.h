#pragma once

namespace render {

/// The canvas's size in canvas pixels, shaped as the screen it shows on: at
/// least 540 across and 960 down, the side the screen has more of longer (a
/// 9:16 phone 540×960, 9:21 540×1260, a wide window wider). Screens lay out
/// by their anchors on it and the world view fills it, so nothing is
/// letterboxed.
class CanvasShape {
 public:
  static constexpr int kShortSide = 540;
  static constexpr int kLongSide = 960;
  /// The longest side a canvas takes, as 9:21 has it (a screen longer still
  /// is letterboxed along it).
  static constexpr int kLongest = kShortSide * 21 / 9;

  static int width() { return width_; }
  static int height() { return height_; }
  /// Shapes the canvas for a screen of `pixelsW` by `pixelsH` device
  /// pixels; true when that changed it. A size that is not positive keeps it.
  static bool FitTo(int pixelsW, int pixelsH);
  /// Back to the 540×960 of a 9:16 phone.
  static void Reset() { FitTo(kShortSide, kLongSide); }

 private:
  static inline int width_ = kShortSide;
  static inline int height_ = kLongSide;
};

}  // namespace render
