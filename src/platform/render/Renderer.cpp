/*
 * Turns shapes, text and textures into SDL draw calls. Lines, circles, polygons and meshes become
 * triangles that all pass through Geometry, while rectangles are filled directly and text is drawn
 * as a tinted texture from the cache. The renderer's blend mode is shared state: blending is on
 * between calls, and a call that switches it off for an opaque shape must switch it on again.
 * Circles and polygons are built in the same member buffers, so each has to refill them before
 * drawing.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/render/TextCache.h"
#include "platform/render/Triangulate.h"

namespace render {
namespace {
using engine::Vec2;

SDL_Vertex Vertex(Vec2 p, Color c) {
  return SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0, 0}};
}

bool Opaque(const SDL_Vertex& v) {
  return v.color.a == 255;
}

// Larger circles get more sides, within 12 to 64: a radius of 10 gives 8 and is raised to 12, 50
// gives 40, and 100 gives 80 and is cut to 64.
int CircleSegments(float radius) {
  return std::max(12, std::min(64, static_cast<int>(radius * 0.8f)));
}
}  // namespace

std::vector<std::string> DefaultFontPaths() {
  std::vector<std::string> out;
  // Goes first without ending the search, so the font found below still supplies glyphs this one
  // lacks.
  if (const char* env = std::getenv("GAME_FONT"); env && *env) out.emplace_back(env);
  // The page packs its own cut of the game's font; the desktop has the whole of it.
  for (const char* p : {kPackedFont, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"})
    if (std::filesystem::exists(p)) {
      // A .ttc file holds several faces, and the suffix tells FontSet to open face 2; a
      // single-face file needs none.
      out.emplace_back(std::string(p) + (std::string_view(p).ends_with(".ttc") ? "#2" : ""));
      break;
    }
  // Only where that font is missing.
  constexpr const char* kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
  if (out.empty() && std::filesystem::exists(kFallback)) out.emplace_back(kFallback);
  return out;
}

Renderer::Renderer(SDL_Renderer* sdl, std::vector<std::string> fonts)
    : sdl_(sdl), text_(std::make_unique<TextCache>(sdl, std::move(fonts))) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

void Renderer::Geometry(std::span<const SDL_Vertex> v, std::span<const int> idx, bool opaque) {
  // The software renderer blends each triangle through a scratch surface it
  // makes for it; opaque ones need none of that. Blending stays the default.
  if (opaque) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(sdl_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
  if (opaque) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::Clear(Color c) {
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

void Renderer::FillRect(const Rect& r, Color c) {
  // An opaque fill covers what is under it, so blending would be wasted work. It is restored below
  // because translucent fills depend on it.
  if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(sdl_, &fr);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawRect(const Rect& r, Color c, float t) {
  FillRect({r.x, r.y, r.w, t}, c);
  FillRect({r.x, r.y + r.h - t, r.w, t}, c);
  // The side strips start below the top strip and end above the bottom one. With a height of 10
  // and t of 1 they are 8 tall, so no corner is painted twice, which would show in a translucent
  // colour.
  FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
  FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, Color c, float thickness) {
  Vec2 d = b - a;
  float len = d.Length();
  // Too short to have a direction, and dividing by a zero length below would give no usable
  // normal.
  if (len < 1e-4f) return;
  // Perpendicular to the line and half the thickness long, so adding and subtracting it at both
  // ends gives the four corners.
  Vec2 n = Vec2{-d.y, d.x} * (thickness * 0.5f / len);
  SDL_Vertex v[4] = {Vertex(a + n, c), Vertex(b + n, c), Vertex(b - n, c), Vertex(a - n, c)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  Geometry(v, idx, c.a == 255);
}

void Renderer::FillCircle(Vec2 center, float radius, Color c) {
  int n = CircleSegments(radius);
  fan_.clear();
  fanIndices_.clear();
  fan_.push_back(Vertex(center, c));
  // Runs to n inclusive, so the rim's first point is repeated at the end and closes the circle.
  // Vertex 0 is the centre and rim point i sits at index i + 1, so each triangle joins the centre
  // to the previous and the current rim point.
  for (int i = 0; i <= n; ++i) {
    float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    fan_.push_back(Vertex(center + Vec2{std::cos(a), std::sin(a)} * radius, c));
    if (i > 0) fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
  }
  Geometry(fan_, fanIndices_, c.a == 255);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color c, float thickness) {
  int n = CircleSegments(radius);
  Vec2 prev = center + Vec2{radius, 0};
  for (int i = 1; i <= n; ++i) {
    float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    Vec2 p = center + Vec2{std::cos(a), std::sin(a)} * radius;
    // Each side is a separate thick line, so the stroke lies half inside and half outside the
    // radius.
    DrawLine(prev, p, c, thickness);
    prev = p;
  }
}

void Renderer::FillPolygon(std::span<const Vec2> points, Color c) {
  Triangulate(points, fanIndices_, ears_);
  if (fanIndices_.empty()) return;
  fan_.clear();
  // Pushed in the order of the points, since the triangle indices refer to positions in that list.
  for (Vec2 p : points) fan_.push_back(Vertex(p, c));
  Geometry(fan_, fanIndices_, c.a == 255);
}

void Renderer::FillMesh(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  // Runs of opaque triangles go without blending, the rest with it.
  auto opaque = [&](size_t t) {
    for (size_t k = t; k < t + 3; ++k)
      if (!Opaque(vertices[static_cast<size_t>(indices[k])])) return false;
    return true;
  };
  size_t start = 0;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    size_t next = t + 3;
    // The run grows while the next triangle matches its first one in opacity. Two opaque triangles
    // followed by a translucent one make two calls, with indices 0 to 5 and then 6 to 8. Order is
    // kept, so later triangles still land on top. The last whole triangle fails the size test,
    // which flushes the final run.
    if (next + 2 < indices.size() && opaque(next) == opaque(start)) continue;
    Geometry(vertices, indices.subspan(start, next - start), opaque(start));
    start = next;
  }
}

void Renderer::FillRotatedRect(Vec2 center, float w, float h, float degrees, Color c) {
  // Screen y points down, so an anticlockwise turn on screen is a negative angle.
  Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  for (Vec2& p : corners) p = center + p.Rotated(-degrees);
  FillPolygon(corners, c);
}

float Renderer::TextWidth(std::string_view text, int pixelSize) {
  return static_cast<float>(text_->fonts().Width(text, pixelSize));
}

Vec2 Renderer::MeasureText(std::string_view text, int pixelSize) {
  TextCache::Entry e = text_->Get(text, pixelSize);
  return {static_cast<float>(e.w), static_cast<float>(e.h)};
}

void Renderer::DrawText(std::string_view text, Vec2 pos, int pixelSize, Color c, Align align) {
  TextCache::Entry e = text_->Get(text, pixelSize);
  if (!e.texture) return;
  float x = pos.x;
  if (align == Align::Center) x -= static_cast<float>(e.w) / 2;
  if (align == Align::Right) x -= static_cast<float>(e.w);
  // The cache is asked by text and size alone; the colour arrives here as the texture's tint.
  DrawTexture(e.texture, {x, pos.y, static_cast<float>(e.w), static_cast<float>(e.h)}, 0, c);
}

void Renderer::DrawTexture(SDL_Texture* tex, const Rect& dst, float degrees, Color tint) {
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, tint.a);
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  // SDL turns clockwise for positive angles, so the sign is flipped to keep degrees anticlockwise.
  // The null centre means the middle of the target rectangle.
  SDL_RenderCopyExF(sdl_, tex, nullptr, &d, -degrees, nullptr, SDL_FLIP_NONE);
}

void Renderer::SetClip(const Rect& r) {
  // SDL clips to whole pixels, so fractions are dropped from position and size separately: 10.7
  // becomes 10.
  SDL_Rect cr{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
              static_cast<int>(r.h)};
  SDL_RenderSetClipRect(sdl_, &cr);
}

void Renderer::ResetClip() {
  SDL_RenderSetClipRect(sdl_, nullptr);
}

}  // namespace render
