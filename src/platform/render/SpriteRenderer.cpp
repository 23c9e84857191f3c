/*
 * Draws a component's list of vector shapes on the canvas. While enabled, the component is
 * registered with the engine's DrawList; Draw tints each shape and passes every repeat to
 * DrawShape. Points go through the object's transform and then the renderer's world mapping, while
 * radii and widths are scaled separately by ToPixels.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteShapeCodec.h"

namespace render {
namespace {
using engine::Vec2;

// Adding 127 rounds to the nearest value: 100 * 129 gives 13027 / 255 = 51, where plain division
// would give 50. 255 leaves the other factor unchanged.
uint8_t Multiply(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>((a * b + 127) / 255);
}

Color Tint(Color a, Color b) {
  return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}
}  // namespace

void SpriteRenderer::Describe(content::TypeBuilder<SpriteRenderer>& t) {
  t.Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("shapes", &SpriteRenderer::shapes);
}

void SpriteRenderer::OnEnable() {
  gameObject().engine()->System<DrawList>().Add(this);
}

void SpriteRenderer::OnDisable() {
  gameObject().engine()->System<DrawList>().Remove(this);
}

void SpriteRenderer::Draw(Renderer& r) {
  if (color.a == 0) return;
  for (const SpriteShape& s : shapes) {
    Color c = Tint(s.color, color);
    // Copy `i` is offset by `step * i` in local units, so a step of (2, 0) with three repeats
    // draws at 0, 2 and 4. A repeat of zero or less draws nothing.
    for (int i = 0; i < s.repeat; ++i) DrawShape(r, s, s.step * static_cast<float>(i), c);
  }
}

Vec2 SpriteRenderer::ToScreen(const Renderer& r, Vec2 local) const {
  return r.WorldToScreen(transform().TransformPoint(local));
}

float SpriteRenderer::ToPixels(const Renderer& r, float length) const {
  // The absolute value keeps lengths positive on a mirrored object. Only the x scale counts, so
  // circles stay round under uneven scaling.
  return r.WorldToPixels(length * std::fabs(transform().lossyScale().x));
}

void SpriteRenderer::DrawShape(Renderer& r, const SpriteShape& s, Vec2 shift, Color c) const {
  switch (s.kind) {
    case SpriteShape::Kind::Polygon: {
      screen_.clear();
      for (Vec2 p : s.points) screen_.push_back(ToScreen(r, p + shift));
      r.FillPolygon(screen_, c);
      break;
    }
    case SpriteShape::Kind::Rect: {
      Vec2 half = s.size * 0.5f;
      Vec2 corners[4] = {
          {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
      // The corner turns about the rect's own centre before the centre and shift are added; the
      // object's transform comes last.
      for (Vec2& p : corners) p = ToScreen(r, s.center + shift + p.Rotated(s.angle));
      r.FillPolygon(corners, c);
      break;
    }
    case SpriteShape::Kind::Circle:
      r.FillCircle(ToScreen(r, s.center + shift), ToPixels(r, s.radius), c);
      break;
    case SpriteShape::Kind::Ring:
      r.DrawCircle(ToScreen(r, s.center + shift), ToPixels(r, s.radius), c, ToPixels(r, s.width));
      break;
    case SpriteShape::Kind::Line: {
      float w = ToPixels(r, s.width);
      // Writing `i + 1 < size` keeps an empty list from wrapping the unsigned size below zero.
      for (size_t i = 0; i + 1 < s.points.size(); ++i) {
        Vec2 a = ToScreen(r, s.points[i] + shift);
        Vec2 b = ToScreen(r, s.points[i + 1] + shift);
        r.DrawLine(a, b, c, w);
        // Round joints so thick bends do not show notches.
        if (i > 0) r.FillCircle(a, w * 0.5f, c);
      }
      break;
    }
  }
}

}  // namespace render
