#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/render/Color.h"

namespace content {

/// A colour as "#RRGGBB", Tiled's "#AARRGGBB", or [r, g, b] / [r, g, b, a]
/// with channels 0..255.
template <>
struct FieldCodec<render::Color> {
  static std::string TypeName() { return "colour"; }
  static std::string Read(const nlohmann::json& j, render::Color& out, FieldContext&);
};

}  // namespace content
