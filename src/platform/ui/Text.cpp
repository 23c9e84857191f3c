/*
 * Lays out a label line by line and draws it at the pixel size it has on the canvas. DrawGraphic
 * scales the font size, finds the top of the whole block from the vertical alignment, then walks
 * the text and passes each line to DrawLine, which paints the outline under the letters.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace ui {
namespace {
constexpr float kLineSpacing = 1.15f;

// Counts as DrawGraphic splits: "a\n" is two lines, the second empty but still taking up height.
int LineCount(std::string_view s) {
  int n = 1;
  for (char c : s) n += c == '\n';
  return n;
}
}  // namespace

void Text::DrawLine(render::Renderer& r, std::string_view line, engine::Vec2 pos, int px,
                    float alpha) {
  if (line.empty()) return;
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // The outline grows with the letters: width 2 at font size 32 becomes 3 when drawn at 48
    // pixels. The division is sound because DrawGraphic stops at px < 1, which a font size of 0
    // gives.
    float w = outlineWidth * static_cast<float>(px) / static_cast<float>(fontSize);
    render::Color o = outlineColor.ToRender(alpha * color.a);
    constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                   {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (auto& d : kDirs) r.DrawText(line, pos + engine::Vec2{d[0], d[1]} * w, px, o, alignment);
  }
  r.DrawText(line, pos, px, color.ToRender(alpha), alignment);
}

void Text::DrawGraphic(render::Renderer& r, float alpha) {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty() || color.a * alpha <= 0) return;
  float scale = std::fabs(transform().lossyScale().y);
  int px = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  if (px < 1) return;
  render::Rect b = rt->CanvasBounds();
  float lineH = static_cast<float>(px) * kLineSpacing;
  float total = lineH * static_cast<float>(LineCount(text));
  // Middle example: two lines at 20 pixels take 46, so in a box 100 high the block starts 27 down.
  float y = verticalAlign == VerticalAlign::Top      ? b.y
            : verticalAlign == VerticalAlign::Bottom ? b.y + b.h - total
                                                     : b.y + (b.h - total) / 2;
  float x = alignment == render::Align::Left    ? b.x
            : alignment == render::Align::Right ? b.x + b.w
                                                : b.x + b.w / 2;
  std::string_view rest = text;
  while (true) {
    size_t nl = rest.find('\n');
    // Measuring the fixed "Ag" instead of the line keeps the spacing even, whatever letters a line
    // holds.
    DrawLine(r, rest.substr(0, nl), {x, y + (lineH - r.MeasureText("Ag", px).y) / 2}, px, alpha);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
    y += lineH;
  }
}

}  // namespace ui
