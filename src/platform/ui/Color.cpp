/*
 * Converts colours from hex text to float channels and from those to 8-bit ones.
 */
#include "platform/ui/Color.h"

#include <charconv>

namespace ui {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  uint32_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  if (text.size() == 7) return Rgb(v);
  // "#FF000080" reads as 0xFF000080: the shift leaves 0xFF0000 for Rgb, and the low byte 0x80
  // gives alpha 128/255, about 0.5.
  return Rgb(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
}

render::Color Color::ToRender(float alphaScale) const {
  auto byte = [](float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Adding 0.5 rounds to nearest: 0.5 gives 128, not 127.
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
  };
  return {byte(r), byte(g), byte(b), byte(a * alphaScale)};
}

}  // namespace ui
