/*
 * Draws filled convex shapes as triangle fans. Each fill function pushes a centre vertex and then
 * the outline in order, already mapped to the canvas, and `FanAndDraw` adds the indices and hands
 * the mesh to the renderer. All of them share one scratch mesh, so a shape has to be drawn before
 * the next one is begun.
 */
#include "platform/ui/Shapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui::shapes {
namespace {
using engine::Vec2;

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Reused between calls: drawing a steady screen allocates nothing.
Mesh& Scratch() {
  // Clearing keeps the vectors' capacity. It also empties the mesh any earlier caller still refers
  // to.
  static Mesh mesh;
  mesh.vertices.clear();
  mesh.indices.clear();
  return mesh;
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

void Push(Mesh& m, const ToCanvas& map, Vec2 local, Color c) {
  Vec2 p = map(local);
  render::Color rc = c.ToRender();
  m.vertices.push_back({SDL_FPoint{p.x, p.y}, SDL_Color{rc.r, rc.g, rc.b, rc.a}, SDL_FPoint{0, 0}});
}

// Triangles from the first vertex (the centre) to every edge of the outline.
void FanAndDraw(render::Renderer& r, Mesh& m, bool closed) {
  int n = static_cast<int>(m.vertices.size());
  // Five vertices give (0,1,2), (0,2,3) and (0,3,4); a closed outline adds (0,4,1).
  for (int i = 1; i + 1 < n; ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
  if (closed && n > 2) m.indices.insert(m.indices.end(), {0, n - 1, 1});
  if (m.indices.empty()) return;
  // An opaque shape needs no blending, which the software renderer does
  // through a surface it makes for each triangle.
  bool opaque = std::all_of(m.vertices.begin(), m.vertices.end(),
                            [](const SDL_Vertex& v) { return v.color.a == 255; });
  r.Geometry(m.vertices, m.indices, opaque);
}

// Radius 20 gives 10 segments; below 8 it stays at 3, and from 32 up at 16.
int ArcSegments(float radius) {
  return std::clamp(static_cast<int>(radius * 0.5f), 3, 16);
}
}  // namespace

void FillRoundedRect(render::Renderer& r, const ToCanvas& map, const render::Rect& local,
                     float radius, Color top, Color bottom) {
  if (local.w <= 0 || local.h <= 0) return;
  // At most half the shorter side, so that corner centres never cross: radius 30 on a 100 by 40
  // panel becomes 20.
  float rad = std::clamp(radius, 0.0f, std::min(local.w, local.h) * 0.5f);
  Mesh& m = Scratch();
  auto colorAt = [&](float y) { return Mix(top, bottom, (y - local.y) / local.h); };
  Vec2 center{local.x + local.w / 2, local.y + local.h / 2};
  Push(m, map, center, colorAt(center.y));
  // Corner centres clockwise on screen from the top-right, with their start angles.
  struct Corner {
    Vec2 c;
    float start;
  };
  // With y pointing down, growing angles turn clockwise and -pi/2 points up. Each arc ends where a
  // straight edge to the next corner's first point begins.
  Corner corners[4] = {{{local.x + local.w - rad, local.y + rad}, -std::numbers::pi_v<float> / 2},
                       {{local.x + local.w - rad, local.y + local.h - rad}, 0},
                       {{local.x + rad, local.y + local.h - rad}, std::numbers::pi_v<float> / 2},
                       {{local.x + rad, local.y + rad}, std::numbers::pi_v<float>}};
  // A radius of half a pixel or less gets one vertex per corner, and the zero is tested below
  // before dividing by it.
  int seg = rad > 0.5f ? ArcSegments(rad) : 0;
  for (const Corner& k : corners) {
    for (int i = 0; i <= seg; ++i) {
      float a = k.start + (std::numbers::pi_v<float> / 2) *
                              (seg ? static_cast<float>(i) / static_cast<float>(seg) : 0);
      Vec2 p = k.c + Vec2{std::cos(a), std::sin(a)} * rad;
      Push(m, map, p, colorAt(p.y));
    }
  }
  FanAndDraw(r, m, true);
}

void FillEllipse(render::Renderer& r, const ToCanvas& map, const render::Rect& local, Color top,
                 Color bottom) {
  if (local.w <= 0 || local.h <= 0) return;
  Mesh& m = Scratch();
  Vec2 center{local.x + local.w / 2, local.y + local.h / 2};
  Vec2 radii{local.w / 2, local.h / 2};
  Push(m, map, center, Mix(top, bottom, 0.5f));
  // The larger radius sets the smoothness: 50 gives 40 points. The loop stops short of the full
  // turn because the closed fan joins the last point to the first.
  int n = std::clamp(static_cast<int>(std::max(radii.x, radii.y) * 0.8f), 16, 64);
  for (int i = 0; i < n; ++i) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    Vec2 p = center + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y};
    Push(m, map, p, Mix(top, bottom, (p.y - local.y) / local.h));
  }
  FanAndDraw(r, m, true);
}

void FillPie(render::Renderer& r, const ToCanvas& map, const render::Rect& local, float fraction,
             Color c) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= 0 || local.w <= 0 || local.h <= 0) return;
  Mesh& m = Scratch();
  Vec2 center{local.x + local.w / 2, local.y + local.h / 2};
  Vec2 radii{local.w / 2, local.h / 2};
  Push(m, map, center, c);
  // A quarter slice takes 16 steps, so 17 outline points with both ends included. Thin slices
  // still get two steps.
  int n = std::max(2, static_cast<int>(64 * fraction));
  for (int i = 0; i <= n; ++i) {
    float a = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * fraction *
                                                   static_cast<float>(i) / static_cast<float>(n);
    Push(m, map, center + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y}, c);
  }
  // Left open, as a closing triangle would run across the part not covered. For a full turn the
  // last point already falls on the first.
  FanAndDraw(r, m, false);
}

void FillConvex(render::Renderer& r, const ToCanvas& map, const Vec2* points, int count, Color c) {
  if (count < 3) return;
  Mesh& m = Scratch();
  // The average of a convex polygon's corners lies inside it, so the fan's triangles do not
  // overlap.
  Vec2 center{};
  for (int i = 0; i < count; ++i) center += points[i];
  Push(m, map, center / static_cast<float>(count), c);
  for (int i = 0; i < count; ++i) Push(m, map, points[i], c);
  FanAndDraw(r, m, true);
}

}  // namespace ui::shapes
