#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/StringTable.h"
#include "platform/ui/Graphic.h"

namespace ui {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text label in the element's rectangle: UTF-8, one line per '\n', in the
/// game's font. Scaling the element scales the letters. A label drawn from
/// the string table keeps its `key` and `args` and follows a change of
/// language, unless code has written another text over it since.
class Text : public engine::ComponentOf<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  /// The string-table id `text` comes from; empty for a text without words.
  std::string key;
  std::vector<content::TextArg> args;
  /// Other texts code may put here (an id and its widest arguments), which
  /// the asset check lays out as well.
  std::vector<std::pair<std::string, std::vector<content::TextArg>>> fits;
  int fontSize = 32;
  /// Above 0: a text too wide for the rectangle is drawn smaller, down to
  /// this size.
  int minFontSize = 0;
  render::Align alignment = render::Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Letters are ringed in this colour when `outlineWidth` > 0.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  /// Shows string-table text `id` with `values` in its places.
  void SetKey(std::string id, std::vector<content::TextArg> values = {});
  /// The text as drawn now: one drawn from the table is resolved again
  /// after a change of language.
  const std::string& Shown();
  /// The pixel size the text is drawn at: `fontSize` scaled, made smaller
  /// (not below `minFontSize`) while the widest line is wider than the
  /// rectangle, as measured by `widthAt`.
  template <class Measure>
  int FittedSize(int px, float boxWidth, Measure widthAt) const {
    int least = minFontSize > 0 ? std::min(px, ScaledMin(px)) : px;
    while (px > least && widthAt(px) > boxWidth) --px;
    return px;
  }

  void DrawGraphic(render::Renderer& r, float alpha) override;

 private:
  int ScaledMin(int px) const { return minFontSize * px / std::max(1, fontSize); }
  void DrawLine(render::Renderer& r, std::string_view line, engine::Vec2 pos, int px, float alpha);
  int Fitted(render::Renderer& r, const std::string& shown, int px, float boxWidth);
  struct Fit {
    std::string text;
    int px = 0;
    float width = 0;
    int fitted = 0;
  };
  std::string resolved_;
  uint32_t generation_ = 0;
  Fit fit_;
};

/// True when `s` holds a letter of some script (digits, signs, arrows and
/// punctuation are not): a text with words needs translating, so a screen
/// must take it from the string tables.
bool HasWords(std::string_view s);

}  // namespace ui
