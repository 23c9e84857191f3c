/*
 * Builds a parallax backdrop out of flat shapes in one mesh. Sky, Clouds, Layers and then Chasm
 * must be called in that order, since later shapes cover earlier ones. Nothing is stored between
 * frames: each cloud, hill, tower and tree comes from hashing a cell number or a scrolled
 * position, so the same view gives the same picture. A layer's `depth` scales the camera's travel,
 * so small values look distant. The mesh, theme and view are held by reference and must outlive
 * the painter.
 */
#include "level/scenery/SceneryPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/ColorMath.h"

namespace {
using engine::Vec2;
using render::Color;
using render::Mix;

// Where the horizon sits on the canvas when the camera is level with the road.
constexpr float kHorizon = 0.46f;

// Turns an integer into a repeatable value from 0 to 1, both ends included. The mixing is
// unsigned, so negative cell numbers left of the origin wrap harmlessly.
float Hash(int i) {
  auto x = static_cast<uint32_t>(i) * 0x9E3779B1u;
  x ^= x >> 15;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  return static_cast<float>(x & 0xFFFFu) / 65535.0f;
}

// Smooth value noise of period `p`: one bump per period.
float Noise(float u, float p) {
  // With u = 390 and p = 260, t is 1.5, which lands halfway between Hash(1) and Hash(2). Rounding
  // down rather than towards zero keeps f in 0 to 1 for negative u too.
  float t = u / p;
  float i = std::floor(t);
  float f = t - i;
  // An ease that is flat at both ends, so neighbouring bumps join without a kink.
  float s = f * f * (3 - 2 * f);
  int k = static_cast<int>(i);
  return Hash(k) + (Hash(k + 1) - Hash(k)) * s;
}

// The weights add up to 1, so the crest stays between 0.3 h and h.
float Hills(float u, float h) {
  return h * (0.3f + 0.5f * Noise(u, 260) + 0.2f * Noise(u + 71, 90));
}

// Each 230-pixel cell holds at most one flat-topped block over low, rolling ground.
float Mesas(float u, float h) {
  constexpr float kCell = 230;
  int cell = static_cast<int>(std::floor(u / kCell));
  float t = u / kCell - static_cast<float>(cell);
  float base = h * (0.12f + 0.12f * Noise(u, 70));
  // About one cell in four stays low, which breaks up the row.
  if (Hash(cell * 3 + 1) < 0.25f) return base;
  float top = h * (0.6f + 0.4f * Hash(cell * 5 + 2));
  float a = 0.1f + 0.2f * Hash(cell * 7 + 3);
  float b = a + 0.35f + 0.25f * Hash(cell * 11 + 4);
  // Sides climb over 0.06 of a cell: with a = 0.2, t = 0.23 is halfway up. As a is at least 0.1
  // and b at most 0.9, the block is back at the base before the cell ends, so neighbouring cells
  // meet without a step.
  float rise = std::clamp(std::min((t - a) / 0.06f, (b - t) / 0.06f), 0.0f, 1.0f);
  return base + (top - base) * rise;
}

// One triangular summit per cell: zero at the cell's edges, highest in the middle, between half of
// h and h. `seed` gives each row of summits its own heights.
float Peak(float u, float cell, float h, int seed) {
  int c = static_cast<int>(std::floor(u / cell));
  float t = u / cell - static_cast<float>(c);
  return h * (0.5f + 0.5f * Hash(c * 13 + seed)) * (1 - std::fabs(2 * t - 1));
}

// The higher of two overlapping rows with different cell widths, so summits do not repeat evenly;
// the 0.15 h minimum fills the valleys between them.
float Peaks(float u, float h) {
  return std::max({h * 0.15f, Peak(u, 190, h, 1), Peak(u + 95, 140, h * 0.75f, 2)});
}
}  // namespace

// Canvas y grows downward, so a rising camera pushes layers down, near ones more. With height 960,
// drop 0, riseY 100 and depth 0.2 the base is 441.6 + 20 = 461.6.
float SceneryPainter::BaseY(const SceneryLayer& layer) const {
  return view_.height * kHorizon + layer.drop + view_.riseY * layer.depth;
}

void SceneryPainter::Sky() {
  float horizon = view_.height * kHorizon + view_.riseY * 0.05f;
  float w = view_.width, h = view_.height;
  // A camera far below the road lifts the horizon off the canvas, and then there is no gradient to
  // draw.
  if (horizon > 0) mesh_.Gradient({0, 0}, {w, horizon}, theme_.skyTop, theme_.skyHorizon);
  // Below the horizon only as far as the scenery may leave open.
  float top = std::max(horizon, 0.0f), floor = std::min(h, BaseY(theme_.far));
  mesh_.Rect({0, top}, {w, floor - top}, theme_.skyHorizon);
  Vec2 sun{w * 0.76f, h * 0.13f + view_.riseY * 0.02f};
  // The halo mixed with the sky behind it rather than blended: far cheaper.
  mesh_.Disc(sun, 64, Mix(Mix(theme_.skyTop, theme_.skyHorizon, 0.3f), theme_.sun, 0.2f), 24);
  mesh_.Disc(sun, 40, theme_.sun, 24);
  // The moon is the same disc with a sky-coloured one laid over its upper right, leaving a
  // crescent.
  if (theme_.moon)
    mesh_.Disc(sun + Vec2{14, -10}, 34, Mix(theme_.skyTop, theme_.skyHorizon, 0.2f), 24);
}

void SceneryPainter::Clouds() {
  constexpr float kSpan = 1400, kDepth = 0.04f;
  // Clouds repeat every 1400 canvas pixels, which is 35000 pixels of camera travel.
  float shift = std::fmod(view_.scrollX * kDepth, kSpan);
  // Opaque, so overlapping puffs show no seams.
  Color c = Mix(theme_.cloud, theme_.skyHorizon, 0.2f);
  for (int i = 0; i < 7; ++i) {
    // `shift` has the sign of scrollX, so a span is added to keep the second remainder from going
    // negative. The widest cloud reaches 146 pixels right of x, so at -160, where it wraps, it is
    // wholly off the canvas.
    float x = std::fmod(kSpan * Hash(i * 17 + 5) - shift + kSpan, kSpan) - 160;
    if (x > view_.width + 160) continue;
    float y = view_.height * (0.06f + 0.26f * Hash(i * 29 + 9)) + view_.riseY * kDepth;
    float s = 0.7f + 0.6f * Hash(i * 31 + 3);
    mesh_.Disc({x, y}, 34 * s, c);
    mesh_.Disc({x + 38 * s, y - 14 * s}, 42 * s, c);
    mesh_.Disc({x + 82 * s, y}, 30 * s, c);
    // Closes the gap between the outer puffs, under the middle one.
    mesh_.Rect({x, y}, {82 * s, 30 * s}, c);
  }
}

// Walks the canvas in columns, each starting at the point where the last one ended so the crest
// has no breaks. The loop tests the previous x, so the last column reaches or passes the right
// edge.
template <class Crest>
void SceneryPainter::Band(const SceneryLayer& layer, float step, float floor, Crest crest) {
  float base = BaseY(layer);
  float shift = view_.scrollX * layer.depth;
  float prevX = 0, prevY = base - crest(shift);
  for (float x = step; prevX < view_.width; x += step) {
    float y = base - crest(x + shift);
    // The slope as a thin quad, the body under it as a rectangle.
    float low = std::max(prevY, y);
    mesh_.Quad({prevX, prevY}, {x, y}, {x, low}, {prevX, low}, layer.color);
    // Starts half a pixel up, overlapping the slope so that no seam shows between them.
    mesh_.Rect({prevX, low - 0.5f}, {step, floor - low + 0.5f}, layer.color);
    prevX = x;
    prevY = y;
  }
}

void SceneryPainter::Layers() {
  // Each crest stays above its layer's base, so the near layer hides whatever the far one would
  // paint below that line.
  Layer(theme_.far, std::min(view_.height, BaseY(theme_.near)));
  Layer(theme_.near, view_.height + 1);
}

void SceneryPainter::Layer(const SceneryLayer& layer, float floor) {
  // With base 1100, height 100 and a 960 canvas, the top would be at 1000, so nothing is drawn.
  if (BaseY(layer) - layer.height > view_.height) return;
  float h = layer.height;
  switch (layer.kind) {
    case SkylineKind::Hills:
      Band(layer, 12, floor, [h](float u) { return Hills(u, h); });
      if (layer.depth > 0.2f) Trees(layer);
      break;
    case SkylineKind::Mesas:
      Band(layer, 6, floor, [h](float u) { return Mesas(u, h); });
      break;
    case SkylineKind::Peaks:
      Band(layer, 10, floor, [h](float u) { return Peaks(u, h); });
      // Must follow the band, as the snow is painted over it.
      SnowCaps(layer);
      break;
    case SkylineKind::Towers:
      Towers(layer, floor);
      break;
    case SkylineKind::Pines:
      Pines(layer, floor);
      break;
  }
}

// Sizes are hashed from the cell number, so a tower keeps its shape while it scrolls. Towers are
// at least 0.3 of the layer's height and so always clear the street strip at 0.12.
void SceneryPainter::Towers(const SceneryLayer& layer, float floor) {
  constexpr float kCell = 52;
  float base = BaseY(layer);
  float shift = view_.scrollX * layer.depth;
  float street = base - layer.height * 0.12f;
  mesh_.Rect({0, street}, {view_.width, floor - street}, layer.color);
  int first = static_cast<int>(std::floor(shift / kCell));
  for (int c = first; static_cast<float>(c) * kCell - shift < view_.width; ++c) {
    float x = static_cast<float>(c) * kCell - shift + 4 * Hash(c * 3);
    float w = kCell * (0.7f + 0.25f * Hash(c * 5 + 1));
    float top = base - layer.height * (0.3f + 0.7f * Hash(c * 7 + 2));
    mesh_.Rect({x, top}, {w, street - top}, layer.color);
    // Windows: a few lit ones on the near layer, all faintly on the far one.
    for (float wy = top + 8; wy < base - 8; wy += 14)
      for (float wx = x + 6; wx < x + w - 8; wx += 11) {
        float lit = Hash(static_cast<int>(wx * 7 + wy * 13) + c);
        if (layer.depth > 0.2f && lit < 0.7f) continue;
        mesh_.Rect({wx, wy}, {5, 7}, layer.detail.Faded(layer.depth > 0.2f ? 0.9f : 0.35f));
      }
  }
}

void SceneryPainter::Pines(const SceneryLayer& layer, float floor) {
  constexpr float kCell = 26;
  Band(layer, 14, floor,
       [h = layer.height](float u) { return h * (0.2f + 0.12f * Noise(u, 120)); });
  float base = BaseY(layer);
  float shift = view_.scrollX * layer.depth;
  // Starts a cell early, because a tree is shifted and has width, so one rooted off the left edge
  // can still show.
  int first = static_cast<int>(std::floor(shift / kCell)) - 1;
  for (int c = first; static_cast<float>(c) * kCell - shift < view_.width + kCell; ++c) {
    float x = static_cast<float>(c) * kCell - shift + 10 * Hash(c * 3 + 7);
    // Repeats the band's crest formula so trees follow the ground; change both together. The extra
    // 6 sinks the foot into the slope.
    float foot = base - layer.height * (0.2f + 0.12f * Noise(x + shift, 120)) + 6;
    float tall = layer.height * (0.45f + 0.55f * Hash(c * 19 + 4));
    float half = tall * 0.22f;
    mesh_.Triangle({x - half, foot}, {x + half, foot}, {x, foot - tall}, layer.color);
    // At 0.72 of its height the tree is 0.28 of `half` wide on each side; the cap's 0.35 makes the
    // snow overhang a little.
    if (layer.detail != layer.color && theme_.lip == LipKind::Snow)
      mesh_.Triangle({x - half * 0.35f, foot - tall * 0.72f},
                     {x + half * 0.35f, foot - tall * 0.72f}, {x, foot - tall}, layer.detail);
  }
}

void SceneryPainter::Trees(const SceneryLayer& layer) {
  constexpr float kCell = 70;
  float base = BaseY(layer);
  float shift = view_.scrollX * layer.depth;
  int first = static_cast<int>(std::floor(shift / kCell)) - 1;
  for (int c = first; static_cast<float>(c) * kCell - shift < view_.width + kCell; ++c) {
    // Leaves a little under half of the cells empty.
    if (Hash(c * 23 + 1) < 0.45f) continue;
    float x = static_cast<float>(c) * kCell - shift + 30 * Hash(c * 3 + 2);
    // Uses the same Hills call as the band, so a tree stands on the drawn slope, sunk by 4.
    float foot = base - Hills(x + shift, layer.height) + 4;
    float r = 11 + 9 * Hash(c * 41 + 6);
    mesh_.Rect({x - 2, foot - r * 1.6f}, {4, r * 1.6f}, layer.detail);
    // The crown's lower edge is 0.9 r above the foot and the trunk reaches 1.6 r, so they overlap.
    mesh_.Disc({x, foot - r * 1.9f}, r, layer.detail, 14);
  }
}

// Fills between the crest and a wavy snow line. With base 500 and height 200 the line is at 376: a
// wobble of 4 and a crest at 340 give snow from 340 to 380, while a crest at 400 gets none.
void SceneryPainter::SnowCaps(const SceneryLayer& layer) {
  float base = BaseY(layer);
  float shift = view_.scrollX * layer.depth;
  float line = base - layer.height * 0.62f;
  float h = layer.height;
  // Equal to the step of the Peaks band, so the snow's upper edge matches the silhouette.
  constexpr float kStep = 10;
  for (float x = 0; x < view_.width; x += kStep) {
    float y0 = base - Peaks(x + shift, h), y1 = base - Peaks(x + kStep + shift, h);
    float wob = 6 * Noise(x + shift, 30);
    float b0 = std::max(y0, line + wob), b1 = std::max(y1, line + wob);
    if (y0 < b0 || y1 < b1)
      mesh_.Quad({x, y0}, {x + kStep, y1}, {x + kStep, b1}, {x, b0}, layer.detail);
  }
}

void SceneryPainter::Chasm(float left, float right, float top, float fade) {
  if (right < 0 || left > view_.width || top >= view_.height) return;
  float dark = top + fade;
  Color clear = theme_.earthDeep.Faded(0), deep = theme_.earthDeep;
  // Both ends use the same earth colour, so only its strength changes: with top 600 and fade 200
  // it is full from 800 down.
  mesh_.Quad({left, top}, {right, top}, {right, dark}, {left, dark}, clear, clear, deep, deep);
  // Past the last row: the rasteriser leaves a bottom edge open.
  if (dark < view_.height) mesh_.Rect({left, dark}, {right - left, view_.height - dark + 2}, deep);
}
