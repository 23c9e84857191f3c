#pragma once

#include "platform/render/Color.h"

namespace render {

/// `a` moved toward `b` by `t` (0..1), alpha included.
constexpr Color Mix(Color a, Color b, float t) {
  auto m = [t](uint8_t x, uint8_t y) {
    float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    return static_cast<uint8_t>(v + 0.5f);
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

/// Toward black (`t` > 0) keeping alpha.
constexpr Color Darker(Color c, float t) {
  return Mix(c, Color{0, 0, 0, c.a}, t);
}

/// Toward white keeping alpha.
constexpr Color Lighter(Color c, float t) {
  return Mix(c, Color{255, 255, 255, c.a}, t);
}

}  // namespace render
