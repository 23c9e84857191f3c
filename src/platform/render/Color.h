#pragma once

#include <cstdint>

namespace render {

/// An 8-bit RGBA colour.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  /// From 0xRRGGBB or 0xRRGGBBAA (`hasAlpha`).
  static constexpr Color Hex(uint32_t v, bool hasAlpha = false) {
    if (!hasAlpha) v = (v << 8) | 0xFF;
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  }
  /// The same colour with its alpha multiplied by `k` (0..1).
  constexpr Color Faded(float k) const {
    float f = k < 0 ? 0 : (k > 1 ? 1 : k);
    return {r, g, b, static_cast<uint8_t>(static_cast<float>(a) * f + 0.5f)};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace render
