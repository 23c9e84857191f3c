#pragma once

#include <optional>
#include <vector>

#include "platform/render/Renderer.h"

class PanelGamePlay;

/// What covers the level while it is played, in canvas pixels: the driving
/// controls, the buttons along the top, the tutorial's hint under them while
/// it shows, and the banner's room at the bottom.
/// The camera keeps the road clear of all of it.
struct PlayCover {
  std::vector<render::Rect> controls;
  std::vector<render::Rect> buttons;
  std::optional<render::Rect> hint;
  std::optional<render::Rect> banner;
  /// The canvas the rectangles lie on.
  render::Rect canvas;

  /// The cover of the level overlay as it is drawn now; nothing while it is
  /// not shown.
  static std::optional<PlayCover> OfGamePlay();
  /// Refills this with the cover of `panel` as drawn now, keeping the lists'
  /// room (for a caller asking every frame).
  void Fill(const PanelGamePlay& panel);
  /// Canvas pixels covered from the top (the buttons and the hint) and from
  /// the bottom: the band between them is clear from edge to edge.
  float TopInset() const;
  float BottomInset() const;
};
