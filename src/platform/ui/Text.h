#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text label in the element's rectangle: UTF-8, one line per '\n', in the
/// game's fonts (Latin letters in DejaVu Sans Bold, Chinese in Droid Sans
/// Fallback). Scaling the element scales the letters.
class Text : public engine::ComponentOf<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 32;
  render::Align alignment = render::Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Letters are ringed in this colour when `outlineWidth` > 0.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  void DrawGraphic(render::Renderer& r, float alpha) override;

 private:
  void DrawLine(render::Renderer& r, std::string_view line, engine::Vec2 pos, int px, float alpha);
};

}  // namespace ui
