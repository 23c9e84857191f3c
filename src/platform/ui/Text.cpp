/*
 * Draws text labels and keeps those from the string table current. DrawGraphic gets the string
 * from Shown, scales the font size, shrinks it through Fitted if allowed, and places the block of
 * lines, which DrawLine then draws one at a time over their outline. Two results are kept between
 * frames: the last resolved string with its table generation, and the last fitted size with the
 * inputs it was measured for.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/content/Strings.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf8.h"

namespace ui {
namespace {

// `isalpha` accepts only values that fit an unsigned char, so it is asked about ASCII alone. Above
// that, broad Unicode ranges decide: Latin without the signs for times and divide, Greek onwards,
// kana and Chinese characters, and Hangul.
bool IsLetter(uint32_t c) {
  if (c < 0x80) return std::isalpha(static_cast<int>(c)) != 0;
  return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x1FFF) ||
         (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}
constexpr float kLineSpacing = 1.15f;

// An empty string counts as one line, and a final '\n' adds an empty one. The loop in DrawGraphic
// steps through lines the same way, so the block's height matches what is drawn.
int LineCount(std::string_view s) {
  int n = 1;
  for (char c : s) n += c == '\n';
  return n;
}

std::string Resolve(const std::string& key, const std::vector<content::TextArg>& args) {
  return content::Strings::FormatList(key, args);
}

// The width of the widest line of `text` at `px`.
float WidestLine(render::Renderer& r, std::string_view text, int px) {
  float widest = 0;
  while (true) {
    size_t nl = text.find('\n');
    // On the last line `nl` is npos, and `substr` then takes everything that remains.
    widest = std::max(widest, r.TextWidth(text.substr(0, nl), px));
    if (nl == std::string_view::npos) return widest;
    text.remove_prefix(nl + 1);
  }
}
}  // namespace

void Text::SetKey(std::string id, std::vector<content::TextArg> values) {
  key = std::move(id);
  args = std::move(values);
  // Both strings get the same value, so Shown can later tell whether code has changed `text`.
  text = resolved_ = Resolve(key, args);
  generation_ = content::Strings::Generation();
}

const std::string& Text::Shown() {
  if (key.empty() || generation_ == content::Strings::Generation()) return text;
  // Noted even when code's own text is kept, so the comparison below runs once per change of the
  // table, not on every draw.
  generation_ = content::Strings::Generation();
  // Code that wrote its own text over the table's keeps it.
  if (text == resolved_) text = resolved_ = Resolve(key, args);
  return text;
}

// FittedSize may measure the text once for every pixel it goes down, which is too much work to
// repeat on each draw.
int Text::Fitted(render::Renderer& r, const std::string& shown, int px, float boxWidth) {
  // Measured again only when the text, its size or its room changes.
  if (shown != fit_.text || px != fit_.px || boxWidth != fit_.width)
    fit_ = {shown, px, boxWidth,
            FittedSize(px, boxWidth, [&](int size) { return WidestLine(r, shown, size); })};
  return fit_.fitted;
}

void Text::DrawLine(render::Renderer& r, std::string_view line, engine::Vec2 pos, int px,
                    float alpha) {
  if (line.empty()) return;
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // The outline width is given at `fontSize` and shrinks or grows with the letters: 4 at size 32
    // becomes 2 when drawn at 16 pixels.
    float w = outlineWidth * static_cast<float>(px) / static_cast<float>(fontSize);
    // Multiplied by the text's own alpha too, so fading the letters fades their ring.
    render::Color o = outlineColor.ToRender(alpha * color.a);
    constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                   {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    // Eight shifted copies make the ring and must come before the letters that cover their middle.
    // The diagonals use 0.7 on each axis, so they lie about as far out as the straight ones.
    for (auto& d : kDirs) r.DrawText(line, pos + engine::Vec2{d[0], d[1]} * w, px, o, alignment);
  }
  r.DrawText(line, pos, px, color.ToRender(alpha), alignment);
}

void Text::DrawGraphic(render::Renderer& r, float alpha) {
  RectTransform* rt = rectTransform();
  const std::string& shown = Shown();
  if (!rt || shown.empty() || color.a * alpha <= 0) return;
  // The absolute value keeps the size positive for an element flipped by a negative scale.
  float scale = std::fabs(transform().lossyScale().y);
  int px = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  if (px < 1) return;
  render::Rect b = rt->CanvasBounds();
  // The lower limit scales along: `fontSize` 32 and `minFontSize` 16 at 64 pixels allow shrinking
  // to 32. The line height below must be worked out after this, from the final size.
  if (minFontSize > 0) px = Fitted(r, shown, px, b.w);
  float lineH = static_cast<float>(px) * kLineSpacing;
  float total = lineH * static_cast<float>(LineCount(shown));
  float y = verticalAlign == VerticalAlign::Top      ? b.y
            : verticalAlign == VerticalAlign::Bottom ? b.y + b.h - total
                                                     : b.y + (b.h - total) / 2;
  // This is the point the lines are aligned to, not their left edge; `alignment` goes to DrawText
  // with it.
  float x = alignment == render::Align::Left    ? b.x
            : alignment == render::Align::Right ? b.x + b.w
                                                : b.x + b.w / 2;
  std::string_view rest = shown;
  while (true) {
    size_t nl = rest.find('\n');
    // Measures a fixed sample with a capital and a descender instead of the line itself, so lines
    // sit evenly whatever letters they hold.
    DrawLine(r, rest.substr(0, nl), {x, y + (lineH - r.MeasureText("Ag", px).y) / 2}, px, alpha);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
    y += lineH;
  }
}

bool HasWords(std::string_view s) {
  // No increment here: NextCodePoint moves `i` past the character it reads, which may take several
  // bytes.
  for (size_t i = 0; i < s.size();)
    if (IsLetter(engine::NextCodePoint(s, i))) return true;
  return false;
}

}  // namespace ui
