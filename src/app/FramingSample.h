#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Renderer.h"

namespace app {

/// What the player sees of a run at one moment, in screen pixels: the
/// rider, the road under it and ahead of it (`RoadAhead`), and
/// what covers the view (the controls, the banner and the top buttons),
/// with the covers that the rider or that road run into.
struct FramingSample {
  double t = 0;
  render::Rect screen;
  render::Rect rider;
  std::optional<render::Rect> ground;
  /// Each cover with its kind: "controls", "banner", "buttons" or "hint"
  /// (the tutorial's, while it shows).
  std::vector<std::pair<std::string, render::Rect>> blocked;
  /// The kinds of cover hit, once each, in the order of `blocked`.
  std::vector<std::string> overlaps;

  /// The current rider as the camera shows it now; nothing while there is no
  /// rider, no camera or no level overlay.
  static std::optional<FramingSample> Take(double t);
  /// One line of the framing report.
  nlohmann::json ToJson() const;
  /// The rider's height as a share of the screen's.
  float RiderShare() const { return screen.h > 0 ? rider.h / screen.h : 0; }
};

/// Whether two rectangles share any area.
bool Overlap(const render::Rect& a, const render::Rect& b);

}  // namespace app
