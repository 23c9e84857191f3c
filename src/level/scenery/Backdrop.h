#pragma once

#include <vector>

#include "level/scenery/GroundView.h"
#include "platform/content/Registered.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

/// Draws the sky and the parallax scenery behind the current map, in that
/// map's theme (see `ThemeOfMap`), darkening down the map's bottomless gaps.
/// Drawing only: it reads the camera's view and the current map, and
/// changes nothing in the world.
class Backdrop : public content::Registered<Backdrop>, public render::Drawable {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// Surveys the current map's gaps (whenever a map is spawned).
  void Survey();
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(render::DrawLayer::Background); }

 private:
  render::Mesh mesh_;
  std::vector<GroundGap> gaps_;
  bool surveyed_ = false;
};
