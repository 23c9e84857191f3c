#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/render/Color.h"

namespace ui {

/// A colour with float channels in [0, 1], so fades can tween the alpha in
/// place (`tween::DOFade(image->color.a, ...)`).
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t v, float alpha = 1) {
    return {static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f,
            alpha};
  }
  /// "#RRGGBB" or "#RRGGBBAA"; nothing when the text is not one of those.
  static std::optional<Color> Parse(std::string_view text);
  /// The 8-bit colour with the alpha multiplied by `alphaScale`.
  render::Color ToRender(float alphaScale = 1) const;
  /// Each channel multiplied by `k` (alpha kept), for shades of one colour.
  constexpr Color Shaded(float k) const { return {Clamp(r * k), Clamp(g * k), Clamp(b * k), a}; }
  /// Mixed towards white by `k` (0..1), alpha kept.
  constexpr Color Lightened(float k) const {
    return {r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a};
  }
  constexpr bool operator==(const Color&) const = default;

 private:
  static constexpr float Clamp(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
};

}  // namespace ui
