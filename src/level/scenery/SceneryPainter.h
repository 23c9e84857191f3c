#pragma once

#include "level/scenery/LevelTheme.h"
#include "platform/render/Mesh.h"

/// Where the backdrop is seen from this frame: the camera's travel in
/// canvas pixels at a fixed reference scale (so zooming does not slide the
/// scenery), and the canvas size.
struct SceneryView {
  /// Camera x, in reference pixels.
  float scrollX = 0;
  /// Camera height above the map's road, in reference pixels.
  float riseY = 0;
  float width = 540;
  float height = 960;
};

/// Paints the far world of a theme into a mesh, back to front: the sky and
/// its sun or moon, clouds, and each scenery layer down to the canvas bottom.
class SceneryPainter {
 public:
  SceneryPainter(render::Mesh& mesh, const LevelTheme& theme, const SceneryView& view)
      : mesh_(mesh), theme_(theme), view_(view) {}

  void Sky();
  void Clouds();
  /// The far layer, then the near one over it.
  void Layers();
  /// Darkness down a gap in the ground from `left` to `right` (canvas
  /// pixels) under rims at `top`: the scenery fades into the theme's deep
  /// earth `fade` pixels down, so a bottomless gap never shows sky.
  void Chasm(float left, float right, float top, float fade);

 private:
  /// The canvas y of a layer's base.
  float BaseY(const SceneryLayer& layer) const;
  /// One layer, filled down to `floor` (below that the next layer covers it).
  void Layer(const SceneryLayer& layer, float floor);
  /// A silhouette band from `crest(u)` down to `floor`.
  template <class Crest>
  void Band(const SceneryLayer& layer, float step, float floor, Crest crest);
  void Towers(const SceneryLayer& layer, float floor);
  void Pines(const SceneryLayer& layer, float floor);
  void Trees(const SceneryLayer& layer);
  void SnowCaps(const SceneryLayer& layer);

  render::Mesh& mesh_;
  const LevelTheme& theme_;
  const SceneryView& view_;
};
