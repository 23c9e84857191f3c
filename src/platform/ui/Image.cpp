/*
 * Paints an image back to front: outline, darker lower edge, then the body, which is the sprite or
 * a gradient shape. A horizontal or vertical fill paints the whole picture under a narrowed clip,
 * so its shape is cut rather than squeezed. A radial fill returns early with a plain pie, without
 * sprite, outline or edge.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <optional>

#include "platform/ui/ClipScope.h"

namespace ui {
namespace {
Color Faded(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

render::Rect Grow(const render::Rect& r, float d) {
  return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
}
}  // namespace

void Image::DrawBody(render::Renderer& r, const ToCanvas& map, const render::Rect& local, Color c) {
  if (sprite) return sprite->Draw(r, map, local, c);
  Color top = c.Lightened(gradient);
  if (ellipse) return shapes::FillEllipse(r, map, local, top, c);
  shapes::FillRoundedRect(r, map, local, cornerRadius, top, c);
}

render::Rect Image::FillClip(const RectTransform& rt) const {
  float k = std::clamp(fillAmount, 0.0f, 1.0f);
  render::Rect b = rt.CanvasBounds();
  if (fillMethod == FillMethod::Horizontal) return {b.x, b.y, b.w * k, b.h};
  // Canvas y grows downwards, so the top edge moves: with y 100, h 200 and k 0.25, the strip
  // starts at 250 and is 50 high.
  return {b.x, b.y + b.h * (1 - k), b.w, b.h * k};
}

void Image::DrawGraphic(render::Renderer& r, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Color c = Faded(color, alpha);
  if (c.a <= 0) return;
  render::Rect local = rt->rect();
  ToCanvas map = Mapper();
  if (fillMethod == FillMethod::Radial360) return shapes::FillPie(r, map, local, fillAmount, c);
  std::optional<ClipScope> clip;
  if (fillMethod != FillMethod::None) {
    clip.emplace(r, FillClip(*rt));
    if (!clip->visible()) return;
  }
  if (!sprite && outlineWidth > 0 && outlineColor.a > 0) {
    Color o = Faded(outlineColor, alpha);
    render::Rect outer = Grow(local, outlineWidth);
    // Lets the outline enclose the lower edge as well: height 50, outline 2 and shade 6 give 50 +
    // 4 + 6 = 60.
    outer.h += shade;
    if (ellipse)
      shapes::FillEllipse(r, map, outer, o, o);
    else
      shapes::FillRoundedRect(r, map, outer, cornerRadius + outlineWidth, o, o);
  }
  if (!sprite && shade > 0) {
    render::Rect under = local;
    under.y += shade;
    Color dark = c.Shaded(0.68f);
    if (ellipse)
      shapes::FillEllipse(r, map, under, dark, dark);
    else
      shapes::FillRoundedRect(r, map, under, cornerRadius, dark, dark);
  }
  DrawBody(r, map, local, c);
}

}  // namespace ui
