#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/WorldView.h"

namespace render {

class TextCache;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(engine::Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

enum class Align { Left, Center, Right };

/// Draws on the 540×960 portrait canvas through an SDL renderer. Positions are
/// canvas pixels, y down; `World*` calls take world units through the current
/// world view. The same calls draw the window and offscreen screenshots.
class Renderer {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  /// Wraps `sdl` (not owned). Text uses `fonts`, first match per glyph.
  Renderer(SDL_Renderer* sdl, std::vector<std::string> fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  void Clear(Color c);
  void FillRect(const Rect& r, Color c);
  void DrawRect(const Rect& r, Color c, float thickness = 1);
  void DrawLine(engine::Vec2 a, engine::Vec2 b, Color c, float thickness = 1);
  void FillCircle(engine::Vec2 center, float radius, Color c);
  void DrawCircle(engine::Vec2 center, float radius, Color c, float thickness = 1);
  /// A simple polygon (convex or not, no self-crossing), in either winding.
  void FillPolygon(std::span<const engine::Vec2> points, Color c);
  /// Triangles over `vertices` (canvas pixels, a colour each, shaded across
  /// each triangle), three `indices` each.
  void FillMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
  /// A rectangle of size (w, h) centred on `center`, rotated `degrees` anticlockwise
  /// on screen.
  void FillRotatedRect(engine::Vec2 center, float w, float h, float degrees, Color c);
  /// UTF-8 text with its top at `pos.y`; `pos.x` is the left, centre or right edge.
  void DrawText(std::string_view text, engine::Vec2 pos, int pixelSize, Color c,
                Align align = Align::Left);
  /// Width and height the text would take.
  engine::Vec2 MeasureText(std::string_view text, int pixelSize);
  /// The width alone, measured without drawing.
  float TextWidth(std::string_view text, int pixelSize);
  /// Draws a texture into `dst`, rotated `degrees` about its centre, tinted.
  void DrawTexture(SDL_Texture* tex, const Rect& dst, float degrees, Color tint);

  void SetWorldView(const WorldView& v) { view_ = v; }
  const WorldView& worldView() const { return view_; }
  engine::Vec2 WorldToScreen(engine::Vec2 w) const { return view_.ToScreen(w); }
  float WorldToPixels(float length) const { return length * view_.pixelsPerUnit; }

  /// Clips drawing to `r` until `ResetClip`.
  void SetClip(const Rect& r);
  void ResetClip();

  /// Triangles over `v`, blended onto the canvas unless `opaque`.
  void Geometry(std::span<const SDL_Vertex> v, std::span<const int> idx, bool opaque);

 private:
  SDL_Renderer* sdl_;
  std::unique_ptr<TextCache> text_;
  WorldView view_;
  // Room the shapes are built in, kept so drawing allocates nothing.
  std::vector<SDL_Vertex> fan_;
  std::vector<int> fanIndices_;
  std::vector<int> ears_;
};

/// Where the browser page packs the game's font, cut down to the glyphs
/// its string tables use.
inline constexpr const char* kPackedFont = "/fonts/game-font.otf";

/// The fonts the game's texts use, in order: $GAME_FONT if set, then Noto
/// Sans CJK SC Bold (one family for Chinese and Latin letters, the page's
/// packed cut of it or the system's), Droid Sans Fallback only without it.
std::vector<std::string> DefaultFontPaths();

}  // namespace render
