#pragma once

#include <vector>

#include "level/scenery/GroundShape.h"
#include "level/scenery/LevelTheme.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldView.h"

/// The finish of one ground shape: its colours and surface, from the map's
/// theme unless the map gives the shape colours of its own (a made thing: a
/// finish pad, a wall, a pit bed). A made thing that stands alone is built
/// of blocks through; one that is part of the earth is a slab of blocks
/// laid on the theme's earth.
struct GroundStyle {
  render::Color earth, deep, grit;
  LipKind lip = LipKind::Grass;
  render::Color lipColor, lipShade;
  /// World units from the surface down to the lip's lower edge.
  float lipDepth = 1.4f;
  bool blocks = false;
  /// The slab under the surface of a made thing in the earth (0: none).
  render::Color slab;
  float slabDepth = 0;

  /// `fill` and `top` of alpha 0 take the theme's; `inEarth`: the shape is
  /// part of the earth.
  static GroundStyle Of(const LevelTheme& theme, render::Color fill, render::Color top,
                        float lipDepth, bool inEarth);
};

/// A small mark of texture in the fill (a pebble, a mortar line), world units.
struct GroundMark {
  engine::Vec2 center;
  engine::Vec2 size;
  render::Color color;
};

/// The texture of a shape, laid once: pebbles in earth, mortar in blocks,
/// down to a fixed depth under its top.
std::vector<GroundMark> LayMarks(const GroundShape& shape, const GroundStyle& style);

/// Adds a shape's look for this frame to `mesh`: the shaded fill, the marks
/// in view and the lip on every surface edge.
class GroundPainter {
 public:
  GroundPainter(render::Mesh& mesh, std::vector<engine::Vec2>& screen,
                const render::WorldView& view, const GroundStyle& style)
      : mesh_(mesh), screen_(screen), view_(view), style_(style) {}

  void Fill(const GroundShape& shape);
  void Marks(const std::vector<GroundMark>& marks);
  void Lip(const GroundSurface& s);

 private:
  void Seams(const GroundSurface& s, float every, float width, render::Color color);
  void Tufts(const GroundSurface& s);
  void Bumps(const GroundSurface& s);
  engine::Vec2 Px(engine::Vec2 world) const { return view_.ToScreen(world); }
  float Len(float world) const { return world * view_.pixelsPerUnit; }

  render::Mesh& mesh_;
  std::vector<engine::Vec2>& screen_;  // scratch for the fill's canvas points
  const render::WorldView& view_;
  const GroundStyle& style_;
};
