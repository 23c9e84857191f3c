#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"

namespace render {

class Renderer;

/// Triangles and rectangles gathered in canvas pixels and drawn in the order
/// they were added, in as few calls as that order allows. Rectangles are
/// filled directly, far cheaper than triangles on the software renderer, so
/// large areas should be rectangles. Keep one per drawable and `Clear` it
/// each frame, so a steady frame does not allocate.
class Mesh {
 public:
  void Clear();
  void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color color);
  /// A quad with corners a, b, c, d in order around it, one colour each.
  void Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, Color ca, Color cb,
            Color cc, Color cd);
  void Quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, Color color) {
    Quad(a, b, c, d, color, color, color, color);
  }
  /// A simple polygon filled as rectangles, row by row where its sides
  /// slope and in one piece where they stand straight: the cheap way to
  /// fill a large shape. Only the part on a canvas of `size` is filled.
  void Spans(std::span<const engine::Vec2> points, Color color, engine::Vec2 size);
  /// An axis-aligned rectangle from its top-left corner.
  void Rect(engine::Vec2 topLeft, engine::Vec2 size, Color color);
  /// A rectangle shading from `top` to `bottom` colour, in bands of `band` pixels.
  void Gradient(engine::Vec2 topLeft, engine::Vec2 size, Color top, Color bottom, float band = 4);
  /// A disc of `segments` sides.
  void Disc(engine::Vec2 center, float radius, Color color, int segments = 16);
  void Draw(Renderer& r) const;

 private:
  struct Fill {
    SDL_FRect rect;
    Color color;
    size_t after;  // drawn once this many indices are
  };
  void Add(engine::Vec2 p, Color c);
  /// The sorted x where row `y` crosses the polygon's edges.
  void Crossings(std::span<const engine::Vec2> points, float y, float width);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Fill> fills_;
  std::vector<float> crossings_, open_;
  std::vector<float> openTop_;
};

}  // namespace render
